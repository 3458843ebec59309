/*
 * Transforms a vector in place: a kernel computes the stages, with spans from N / 2 down to 1, and
 * a bit reversal then puts the results in order. The work is cut into runs so that other tasks get
 * their turn, paced by the shared Task::nYieldCounter. The element-wise arithmetic, copies and
 * rotations do not yield.
 */
#include "engine/fft_vector.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/task.h"

namespace {

constexpr uint32_t STEPS_PER_YIELD = 128;

// Builds each entry from that of i / 2, moved down one bit, with the lowest bit of i put on top.
// With 3 bits, i = 6 (110) takes entry 3, which is 6, halves it to 3 and adds no top bit: 011. The
// entries have room for orders up to 16.
constexpr auto REVERSED_BITS = [] {
    std::array<uint16_t, 1 << MAX_FFT_ORDER> reversed{};
    for (size_t i = 1; i < reversed.size(); ++i) {
        reversed[i] = static_cast<uint16_t>(reversed[i / 2] / 2 | i % 2 << (MAX_FFT_ORDER - 1));
    }
    return reversed;
}();

/// Has work(first, last) take the steps in runs. The yields come exactly where a call of
/// Task::yieldEvery after each single step would put them.
void inCountedRuns(int steps, const auto& work) {
    for (int first = 0; first < steps;) {
        // Steps up to and including the one that meets a multiple of 128. At counter 126 that is 2
        // + 1 = 3 steps, for 126, 127 and 128.
        const int untilYield = static_cast<int>(-Task::nYieldCounter % STEPS_PER_YIELD) + 1;
        const int count = std::min(untilYield, steps - first);
        work(first, first + count);
        first += count;
        // The last step of the run is left for yieldEvery to count.
        Task::nYieldCounter += count - 1;
        Task::yieldEvery(STEPS_PER_YIELD);
    }
}

}  // namespace

FftVector& FftVector::forward(ButterflyKernel kernel) {
    transform(FftDirection::Forward, kernel);
    return *this;
}

FftVector& FftVector::inverse(ButterflyKernel kernel) {
    transform(FftDirection::Inverse, kernel);
    return *this;
}

void FftVector::transform(FftDirection direction, ButterflyKernel kernel) {
    for (int span = length() / 2, groups = 1; span > 0; span /= 2, groups *= 2) {
        const FftStage stage{pData.data(), twiddle.table(), span, groups, direction};
        const int stepsPerGroup = span + 1;
        inCountedRuns(groups * stepsPerGroup, [&](int first, int last) {
            // Turns step numbers into butterfly numbers by leaving out the group moves. With span
            // 4 a group has 5 steps, so steps 3 up to 7 become butterflies 3 up to 6, and step 4
            // alone gives an empty range.
            kernel(stage, first - first / stepsPerGroup, last - last / stepsPerGroup);
        });
    }
    reverseBits();
    ++Task::nYieldCounter;
    Task::yield();
}

void FftVector::reverseBits() {
    const int unusedBits = MAX_FFT_ORDER - nOrder;
    inCountedRuns(length(), [&](int first, int last) {
        for (int i = first; i < last; ++i) {
            // The table reverses the full width, so a shorter index ends up at the top and has to
            // come down.
            const int j = REVERSED_BITS[i] >> unusedBits;
            // Swaps each pair once; a second swap at the other index would undo it.
            if (j > i) std::swap(pData[i], pData[j]);
        }
    });
}

FftVector& FftVector::operator+=(const FftVector& other) {
    std::ranges::transform(pData, other.pData, pData.begin(), std::plus());
    return *this;
}

FftVector& FftVector::operator-=(const FftVector& other) {
    std::ranges::transform(pData, other.pData, pData.begin(), std::minus());
    return *this;
}

FftVector& FftVector::operator*=(const FftVector& other) {
    std::ranges::transform(pData, other.pData, pData.begin(), std::multiplies());
    return *this;
}

FftVector FftVector::conjugated() const {
    FftVector result(nOrder);
    std::ranges::transform(pData, result.pData.begin(), &FixedComplex::conj);
    return result;
}

void FftVector::copyFrom(const FftVector& source) {
    std::copy_n(source.pData.begin(), std::min(length(), source.length()), pData.begin());
}

void FftVector::copyCentredFrom(const FftVector& source) {
    const int half = std::min(length(), source.length()) / 2;
    std::copy_n(source.pData.begin(), half, pData.begin());
    // Counts back from both ends: from length 8 to length 4 it copies indices -1 and -2.
    std::copy_n(source.pData.rbegin(), half, pData.rbegin());
}

void FftVector::rotate(int places) {
    // The mask works because the length is a power of two, and it makes negative places positive:
    // at length 8, -3 becomes 5, and element 3 moves to 0.
    std::rotate(pData.begin(), pData.end() - (places & (length() - 1)), pData.end());
}

void FftVector::shift(int places) {
    // Keeps the fill within the vector. A shift by the whole length or more rotates by nothing and
    // then clears every element.
    const int moved = std::clamp(places, -length(), length());
    rotate(moved);
    std::fill_n(moved > 0 ? pData.begin() : pData.end() + moved, std::abs(moved), FixedComplex());
}
