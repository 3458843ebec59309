#pragma once

#include <span>

#include "engine/fft_vector.h"
#include "engine/results.h"

/// How a new block joins the averages.
struct Weights {
    /// For the plain mean of that many blocks and the new one.
    explicit Weights(uint32_t blocksSoFar = 0);

    Q31 nAlpha;  ///< of the new block
    Q31 nBeta;   ///< of the average so far
    /// Of a new histogram, before the sum is scaled by nBeta. Not used for the first block.
    Q31 nPdfWeight;
};

/// Adds one channel's histogram to its density. Each sample fills step bins.
void accumulateDensity(std::span<Q31> density, std::span<const Q31> samples, int step,
                       const Weights& weights, bool isFirstBlock);

/// Turns a block into spectra and correlations, and averages them. Allocates nothing.
class BlockProcessor {
public:
    /// All three are of one order, and stay in place during the yields of run(). The two vectors
    /// are work space.
    BlockProcessor(LastBlock& lastBlock, Averages& results, FftVector& workA, FftVector& workB,
                   Q31 alpha);

    void run();

private:
    /// One bin of the spectra of two real signals.
    struct BinPair {
        FixedComplex first;
        FixedComplex second;
    };

    void runWithoutCorrelation();
    void runWithCorrelation();

    BinPair separate(const FftVector& packed, int bin) const;
    void combine(FftVector& packed, int bin, BinPair spectra) const;
    void averageSpectra(int bin, FixedComplex x, FixedComplex y);
    void averageCorrelations();
    void average(Q31& mean, Q31 value) const;

    LastBlock& block;
    Averages& averages;
    FftVector& fftA;
    FftVector& fftB;
    Q31 nAlpha;
    int nLength;
    int nHalfLength;
    /// The bits by which the samples are scaled down for the forward transforms.
    int nHeadroom;
};
