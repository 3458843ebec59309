#include "engine/block_processor.h"

#include <algorithm>
#include <bit>

namespace {

/// 45/64 of full scale. Two samples up to this size make a complex number within full scale.
constexpr Q31 LOUDEST_WITHOUT_HEADROOM = 45 << 25;

bool isLoud(std::span<const Q31> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return lowest < -LOUDEST_WITHOUT_HEADROOM || highest > LOUDEST_WITHOUT_HEADROOM;
}

Q31 power(FixedComplex value) {
    return q31Add(q31Multiply(value.nRe, value.nRe), q31Multiply(value.nIm, value.nIm));
}

FixedComplex timesJ(FixedComplex value) {
    return {q31Subtract(0, value.nIm), value.nRe};
}

}  // namespace

Weights::Weights(uint32_t blocksSoFar)
    : nAlpha(static_cast<Q31>(Q31_ONE / (int64_t{blocksSoFar} + 1))),
      nBeta(Q31_ONE - nAlpha),
      nPdfWeight(static_cast<Q31>(Q31_ONE / std::max<int64_t>(blocksSoFar, 1))) {}

void accumulateDensity(std::span<Q31> density, std::span<const Q31> samples, int step,
                       const Weights& weights, bool isFirstBlock) {
    const int length = static_cast<int>(density.size());
    const int bitsBelowBin = 32 - std::countr_zero(density.size());
    const Q31 unit = Q31_ONE / 2 / length;
    const Q31 share = isFirstBlock ? unit : q31Multiply(weights.nPdfWeight, unit);
    for (const Q31 sample : samples) {
        const int first = (sample >> bitsBelowBin) + length / 2;
        const int last = std::min(first + step, length);
        for (int bin = first; bin < last; ++bin) density[bin] = q31Add(density[bin], share);
    }
    if (isFirstBlock) return;
    for (Q31& bin : density) bin = q31Multiply(weights.nBeta, bin);
}

BlockProcessor::BlockProcessor(LastBlock& lastBlock, Averages& results, FftVector& workA,
                               FftVector& workB, Q31 alpha)
    : block(lastBlock),
      averages(results),
      fftA(workA),
      fftB(workB),
      nAlpha(alpha),
      nLength(workA.length()),
      nHalfLength(nLength / 2),
      nHeadroom(isLoud(block.pSamplesA) || isLoud(block.pSamplesB) ? 1 : 0) {}

void BlockProcessor::run() {
    if (averages.hasCorrelation()) {
        runWithCorrelation();
    } else {
        runWithoutCorrelation();
    }
}

/// One transform carries both channels.
void BlockProcessor::runWithoutCorrelation() {
    for (int n = 0; n < nLength; ++n) {
        fftA[n] = FixedComplex{block.pSamplesA[n], block.pSamplesB[n]}.shiftRight(nHeadroom);
    }
    fftA.forward();
    for (int bin = 0; bin <= nHalfLength; ++bin) {
        const auto [x, y] = separate(fftA, bin);
        averageSpectra(bin, x, y);
    }
}

/// Each transform carries a channel together with its first half, padded with zeros. Correlating
/// that half with the whole gives the lags up to H without running round the block's end.
void BlockProcessor::runWithCorrelation() {
    for (int n = 0; n < nLength; ++n) {
        const Q31 a = block.pSamplesA[n] >> nHeadroom;
        const Q31 b = block.pSamplesB[n] >> nHeadroom;
        fftA[n] = {a, n < nHalfLength ? a : 0};
        fftB[n] = {b, n < nHalfLength ? b : 0};
    }
    fftA.forward();
    fftB.forward();
    for (int bin = 0; bin <= nHalfLength; ++bin) {
        const auto [x, xHalf] = separate(fftA, bin);
        const auto [y, yHalf] = separate(fftB, bin);
        averageSpectra(bin, x, y);
        combine(fftA, bin, {x * xHalf.conj(), y * yHalf.conj()});
        combine(fftB, bin, {y * xHalf.conj(), x * yHalf.conj()});
    }
    // No headroom is needed here: no correlation over half a block exceeds a half.
    fftA.inverse();
    fftB.inverse();
    averageCorrelations();
}

/// From the transform of first + j second, and back at the samples' own scale.
BlockProcessor::BinPair BlockProcessor::separate(const FftVector& packed, int bin) const {
    if (bin == 0 || bin == nHalfLength) {
        return {{packed[bin].nRe << nHeadroom, 0}, {packed[bin].nIm << nHeadroom, 0}};
    }
    const FixedComplex sum = (packed[bin] + packed[nLength - bin]).shiftRight(1 - nHeadroom);
    const FixedComplex difference = (packed[bin] - packed[nLength - bin]).shiftRight(1 - nHeadroom);
    return {{sum.nRe, difference.nIm}, FixedComplex{sum.nIm, difference.nRe}.conj()};
}

/// Makes the bin and its mirror image those of the transform of first + j second.
void BlockProcessor::combine(FftVector& packed, int bin, BinPair spectra) const {
    packed[(nLength - bin) % nLength] = spectra.first.conj() + timesJ(spectra.second.conj());
    packed[bin] = spectra.first + timesJ(spectra.second);
}

void BlockProcessor::averageSpectra(int bin, FixedComplex x, FixedComplex y) {
    block.pInstPowerA[bin] = power(x);
    block.pInstPowerB[bin] = power(y);
    average(averages.pPowerA[bin], block.pInstPowerA[bin]);
    average(averages.pPowerB[bin], block.pInstPowerB[bin]);
    const FixedComplex cross = y * x.conj();
    average(averages.pCrossSpectrum[bin].nRe, cross.nRe);
    average(averages.pCrossSpectrum[bin].nIm, cross.nIm);
}

/// Element l of fftA holds the two autocorrelations at lag l, and that of fftB the
/// cross-correlation at l and at -l.
void BlockProcessor::averageCorrelations() {
    for (int lag = 0; lag <= nHalfLength; ++lag) {
        average(averages.pAutoCorrA[lag], fftA[lag].nRe);
        average(averages.pAutoCorrB[lag], fftA[lag].nIm);
        average(averages.pCrossCorr[nHalfLength - lag], fftB[lag].nIm);
    }
    for (int lag = 1; lag < nHalfLength; ++lag) {
        average(averages.pCrossCorr[nHalfLength + lag], fftB[lag].nRe);
    }
}

void BlockProcessor::average(Q31& mean, Q31 value) const {
    // The difference needs 33 bits when the cross spectrum of loud blocks changes its sign.
    mean = q31Add(mean, q31Round(nAlpha * (int64_t{value} - mean)));
}
