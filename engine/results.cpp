/*
 * Sizes every array of results from the FFT order and fills it with zeros; the optional groups
 * become empty vectors when they are switched off.
 */
#include "engine/results.h"

namespace {

int binCount(int order) {
    // Bins 0 to H inclusive, hence the extra one: order 9 gives 256 + 1 = 257.
    return (1 << (order - 1)) + 1;
}

}  // namespace

LastBlock::LastBlock(int order)
    : pSamplesA(1 << order),
      pSamplesB(1 << order),
      pInstPowerA(binCount(order)),
      pInstPowerB(binCount(order)) {}

Averages::Averages(int order, bool pdf, bool correlation)
    : nOrder(order),
      pPowerA(binCount(order)),
      pPowerB(binCount(order)),
      pCrossSpectrum(binCount(order)) {
    allocPdfBuffers(pdf);
    allocCorBuffers(correlation);
}

void Averages::allocPdfBuffers(bool enabled) {
    // A new vector is assigned rather than resized, so old sums never survive.
    pPdfA = std::vector<Q31>(enabled ? 1 << nOrder : 0);
    pPdfB = std::vector<Q31>(pPdfA.size());
}

void Averages::allocCorBuffers(bool enabled) {
    pAutoCorrA = std::vector<Q31>(enabled ? binCount(nOrder) : 0);
    pAutoCorrB = std::vector<Q31>(pAutoCorrA.size());
    pCrossCorr = std::vector<Q31>(enabled ? 1 << nOrder : 0);
}
