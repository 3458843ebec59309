// The arithmetic of one stage of a radix-2 transform by decimation in frequency.
#pragma once

#include "engine/fixed_point.h"

enum class FftDirection { Forward, Inverse };

/// The elements lie in groups of 2 x nSpan, and a butterfly joins an element of a group's lower
/// half to the one nSpan above it. Butterflies are numbered from 0 through all the groups.
struct FftStage {
    FixedComplex* pData;
    const FixedComplex* pTwiddles;
    int nSpan;
    /// From the twiddle of one butterfly to that of the next.
    int nStride;
    FftDirection direction;

    int placeInGroup(int butterfly) const { return butterfly & (nSpan - 1); }
    FixedComplex* lowerElement(int butterfly) const {
        return pData + 2 * butterfly - placeInGroup(butterfly);
    }
    /// The forward transform halves every input.
    int inputShift() const { return direction == FftDirection::Forward ? 1 : 0; }
};

/// Computes the butterflies from first up to, but without, last. All kernels give the same bits.
using ButterflyKernel = void (*)(FftStage stage, int first, int last);

void portableButterflies(FftStage stage, int first, int last);

/// The quickest kernel that this processor can run.
ButterflyKernel fastestButterflies();
