#pragma once

#include <vector>

#include "engine/butterflies.h"
#include "engine/twiddle_table.h"

/// N = 2^order complex values, zero at first, that transform themselves in place.
///
/// The transforms yield every 128 steps and once at their end, and the vector has to outlive those
/// yields. A step is a butterfly, the move to the next group, or an index of the bit reversal.
class FftVector {
public:
    /// The order is 1 to MAX_FFT_ORDER.
    explicit FftVector(int order) : pData(1 << order), twiddle(order), nOrder(order) {}

    int length() const { return static_cast<int>(pData.size()); }
    int order() const { return nOrder; }
    /// Shared with every other vector of this order.
    const TwiddleTable& twiddles() const { return twiddle; }
    FixedComplex& operator[](int i) { return pData[i]; }
    const FixedComplex& operator[](int i) const { return pData[i]; }

    /// The discrete Fourier transform over N. Nothing wraps as long as the magnitude of every
    /// element is within full scale.
    FftVector& forward(ButterflyKernel kernel = fastestButterflies());
    /// The inverse transform, without the factor 1 / N: it undoes forward().
    FftVector& inverse(ButterflyKernel kernel = fastestButterflies());

    /// Element by element. The other vector is at least as long.
    FftVector& operator+=(const FftVector& other);
    FftVector& operator-=(const FftVector& other);
    FftVector& operator*=(const FftVector& other);
    FftVector operator+(const FftVector& other) const { return FftVector(*this) += other; }
    FftVector operator-(const FftVector& other) const { return FftVector(*this) -= other; }
    FftVector operator*(const FftVector& other) const { return FftVector(*this) *= other; }
    FftVector conjugated() const;

    /// As many elements as the shorter vector has: its first ones, or those on both sides of
    /// index 0, where negative indices count from the end.
    void copyFrom(const FftVector& source);
    void copyTo(FftVector& target) const { target.copyFrom(*this); }
    void copyCentredFrom(const FftVector& source);
    void copyCentredTo(FftVector& target) const { target.copyCentredFrom(*this); }

    /// Both move element i to i + places. What rotate() brings round, shift() replaces by zeros.
    void rotate(int places);
    void shift(int places);

private:
    void transform(FftDirection direction, ButterflyKernel kernel);
    void reverseBits();

    std::vector<FixedComplex> pData;
    TwiddleTable twiddle;
    int nOrder;
};
