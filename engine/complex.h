/*
 * Carries a real and an imaginary part in double precision; scaling yields a new value and leaves
 * the operand as it was.
 */
#pragma once

/// A complex result in physical units.
class Complex {
public:
    constexpr Complex() = default;
    constexpr Complex(double re, double im) : dRe(re), dIm(im) {}

    constexpr double real() const { return dRe; }
    constexpr double imag() const { return dIm; }

    constexpr Complex operator*(double factor) const { return {dRe * factor, dIm * factor}; }
    constexpr Complex operator/(double divisor) const { return {dRe / divisor, dIm / divisor}; }

private:
    double dRe = 0;
    double dIm = 0;
};
