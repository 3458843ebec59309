#pragma once

#include <utility>

#include "core/task.h"
#include "engine/fft_vector.h"

/// The transform at its simplest: one index, and a counted yield after every step. FftVector has
/// to match it in every bit and every yield, and to beat it in speed.
template <FftDirection DIRECTION>
void plainTransform(FftVector& x) {
    constexpr bool FORWARD = DIRECTION == FftDirection::Forward;
    const TwiddleTable twiddles(x.order());
    const FixedComplex* w = twiddles.table();
    const int length = x.length();

    for (int span = length / 2, stride = 1; span > 0; span /= 2, stride *= 2) {
        for (int j = 0, k = 0; j != length; ++j) {
            if (j & span) {
                k = 0;
                j += span - 1;
            } else {
                const FixedComplex a = x[j].shiftRight(FORWARD);
                const FixedComplex b = x[j + span].shiftRight(FORWARD);
                x[j] = a + b;
                x[j + span] = k == 0 ? a - b : (a - b) * (FORWARD ? w[k] : w[k].conj());
                k += stride;
            }
            Task::yieldEvery(128);
        }
    }
    for (int i = 0, j = 0; i < length; ++i) {
        if (j > i) std::swap(x[i], x[j]);
        int m = length / 2;
        for (; m >= 1 && j >= m; m /= 2) j -= m;
        j += m;
        Task::yieldEvery(128);
    }
    ++Task::nYieldCounter;
    Task::yield();
}
