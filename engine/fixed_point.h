// The engine's number format. Sums and differences wrap; nothing saturates.
#pragma once

#include <cstdint>

/// A fraction of full scale, from -1 to just under 1, in units of 2^-31.
using Q31 = int32_t;

constexpr Q31 Q31_ONE = 0x7fffffff;

constexpr Q31 q31Add(Q31 a, Q31 b) {
    return static_cast<Q31>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr Q31 q31Subtract(Q31 a, Q31 b) {
    return static_cast<Q31>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

/// The product of two Q31 values as one of them: rounded to nearest, with ties upward.
constexpr Q31 q31Round(int64_t product) {
    return static_cast<Q31>((product + (1 << 30)) >> 31);
}

/// The rounded Q31 product. (-1) x (-1) wraps to -1.
constexpr Q31 q31Multiply(Q31 a, Q31 b) {
    return q31Round(int64_t{a} * b);
}

/// A complex number of two Q31 parts. Each partial product is rounded on its own.
struct FixedComplex {
    Q31 nRe = 0;
    Q31 nIm = 0;

    constexpr FixedComplex conj() const { return {nRe, q31Subtract(0, nIm)}; }
    /// Rounds down. The count is taken modulo 32.
    constexpr FixedComplex shiftRight(int bits) const {
        return {nRe >> (bits & 31), nIm >> (bits & 31)};
    }
    static constexpr FixedComplex scaled(Q31 factor, FixedComplex c) {
        return {q31Multiply(factor, c.nRe), q31Multiply(factor, c.nIm)};
    }
    static constexpr FixedComplex scaled(FixedComplex c, Q31 factor) { return scaled(factor, c); }

    constexpr FixedComplex operator+(FixedComplex b) const {
        return {q31Add(nRe, b.nRe), q31Add(nIm, b.nIm)};
    }
    constexpr FixedComplex operator-(FixedComplex b) const {
        return {q31Subtract(nRe, b.nRe), q31Subtract(nIm, b.nIm)};
    }
    constexpr FixedComplex operator*(FixedComplex b) const {
        return {q31Subtract(q31Multiply(nRe, b.nRe), q31Multiply(nIm, b.nIm)),
                q31Add(q31Multiply(nIm, b.nRe), q31Multiply(nRe, b.nIm))};
    }

    constexpr FixedComplex& operator+=(FixedComplex b) { return *this = *this + b; }
    constexpr FixedComplex& operator-=(FixedComplex b) { return *this = *this - b; }
    constexpr FixedComplex& operator*=(FixedComplex b) { return *this = *this * b; }
    constexpr FixedComplex& operator*=(Q31 factor) { return *this = scaled(factor, *this); }

    bool operator==(const FixedComplex&) const = default;
};
