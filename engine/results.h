// The analyser's results as it holds them. N is the block length and H is half of it; X and Y are
// the transforms of channels A and B over N.
#pragma once

#include <vector>

#include "engine/fixed_point.h"

constexpr int MIN_FFT_ORDER = 9;

struct LastBlock {
    explicit LastBlock(int order);

    /// N samples, also of a block that was rejected.
    std::vector<Q31> pSamplesA, pSamplesB;
    /// |X|^2 and |Y|^2 in bins 0 to H, of the last block that was accepted.
    std::vector<Q31> pInstPowerA, pInstPowerB;
};

/// What a run accumulates and a session file keeps.
struct Averages {
    /// All zero.
    Averages(int order, bool pdf, bool correlation);

    bool hasPdf() const { return !pPdfA.empty(); }
    bool hasCorrelation() const { return !pCrossCorr.empty(); }

    /// Replace that group of arrays by zeros, or by empty ones.
    void allocPdfBuffers(bool enabled);
    void allocCorBuffers(bool enabled);

    int nOrder;
    /// |X|^2, |Y|^2 and Y conj(X) in bins 0 to H.
    std::vector<Q31> pPowerA, pPowerB;
    std::vector<FixedComplex> pCrossSpectrum;
    /// The products of a block's first half with the block at lags 0 to H, summed, over N.
    std::vector<Q31> pAutoCorrA, pAutoCorrB;
    /// Likewise at lags -H to H - 1. At a positive lag B is later than A.
    std::vector<Q31> pCrossCorr;
    /// N bins from -1 to 1, which add up to a half for each bin of a converter code.
    std::vector<Q31> pPdfA, pPdfB;
};
