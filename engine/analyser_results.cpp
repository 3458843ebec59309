// The results in physical units.
#include <algorithm>
#include <cstdlib>

#include "engine/analyser.h"

namespace {

template <class Value>
Value at(const std::vector<Value>& values, int64_t index) {
    // The comparison is signed, so a negative index fails it; an empty vector fails it for every
    // index.
    return index >= 0 && index < std::ssize(values) ? values[static_cast<size_t>(index)] : Value();
}

/// Multiplies in extended precision and rounds once.
float scaled(long double value, float scale) {
    return static_cast<float>(value * scale);
}

/// Only a damaged file holds a negative power.
Q31 powerAt(const std::vector<Q31>& powers, int bin) {
    // A power of -1 would make the divisor in transferFunction() zero.
    return std::max(at(powers, bin), 0);
}

Complex complexAt(const std::vector<FixedComplex>& values, int bin) {
    const FixedComplex value = at(values, bin);
    return Complex(value.nRe, value.nIm);
}

/// An autocorrelation is even, so only lags 0 to H are kept.
Q31 mirroredAt(const std::vector<Q31>& lags, int index) {
    // With H = 4 there are five lags, and lag zero is at index 3: index 0 reads lag 3 and index 7
    // reads lag 4. Index -1 would fold onto lag 4, hence its own test.
    const int64_t indexOfLagZero = std::ssize(lags) - 2;
    return index < 0 ? 0 : at(lags, std::abs(index - indexOfLagZero));
}

}  // namespace

float Analyser::psdA(int bin) const {
    return scaled(at(averages.pPowerA, bin), scales.fPsdScaleA);
}

float Analyser::psdB(int bin) const {
    return scaled(at(averages.pPowerB, bin), scales.fPsdScaleB);
}

float Analyser::instPsdA(int bin) const {
    return scaled(at(block.pInstPowerA, bin), scales.fPsdScaleA);
}

float Analyser::instPsdB(int bin) const {
    return scaled(at(block.pInstPowerB, bin), scales.fPsdScaleB);
}

Complex Analyser::crossSpectrum(int bin) const {
    return complexAt(averages.pCrossSpectrum, bin) * scales.fCrossPsdScale;
}

// The quotient is formed from the stored numbers, without the volt scales: a cross value of 500
// over a power of 999 gives 0.5.
Complex Analyser::transferFunction(int bin) const {
    // One unit more keeps a bin without power from dividing by zero.
    return complexAt(averages.pCrossSpectrum, bin) / (powerAt(averages.pPowerA, bin) + 1.0);
}

float Analyser::coherence(int bin) const {
    const auto powers = static_cast<float>(int64_t{powerAt(averages.pPowerA, bin)} *
                                           powerAt(averages.pPowerB, bin));
    if (powers == 0) return 0;
    const FixedComplex cross = at(averages.pCrossSpectrum, bin);
    const long double re = static_cast<float>(cross.nRe);
    const long double im = static_cast<float>(cross.nIm);
    // Rounding of small averages can push the ratio past its limit: powers of 1 and 1 with a cross
    // value of 1 + 1j give 2, which is cut to 1.
    return std::min(static_cast<float>((re * re + im * im) / powers), 1.0f);
}

float Analyser::coherentPower(int bin) const {
    return coherence(bin) * psdB(bin);
}

// acquire() stores the samples before it rejects an overloaded block, so these may belong to a
// block that is in none of the averages.
float Analyser::timeA(int i) const {
    return scaled(at(block.pSamplesA, i), scales.fTimeScaleA);
}

float Analyser::timeB(int i) const {
    return scaled(at(block.pSamplesB, i), scales.fTimeScaleB);
}

float Analyser::autoCorrA(int i) const {
    return scaled(mirroredAt(averages.pAutoCorrA, i), scales.fAutoCorrScaleA);
}

float Analyser::autoCorrB(int i) const {
    return scaled(mirroredAt(averages.pAutoCorrB, i), scales.fAutoCorrScaleB);
}

// Both signs of the lag are stored, so nothing is mirrored: with N = 8, index 4 is lag 0 and index
// 7 is lag 3.
float Analyser::crossCorr(int i) const {
    return scaled(at(averages.pCrossCorr, i), scales.fCrossCorrScale);
}

float Analyser::pdfA(int i) const {
    return scaled(at(averages.pPdfA, i), scales.fPdfScaleA);
}

float Analyser::pdfB(int i) const {
    return scaled(at(averages.pPdfB, i), scales.fPdfScaleB);
}

float Analyser::binFrequency(uint32_t i) const {
    return scaled(i, scales.fBinWidth);
}

float Analyser::sampleTime(uint32_t i) const {
    return scaled(i, scales.fSamplePeriod);
}

// Counts up from the bottom of the range; accumulateDensity() starts a sample of zero at the
// middle index, half the density's length.
float Analyser::pdfVoltsA(uint32_t i) const {
    return scaled(i, scales.fPdfBinWidthA);
}

float Analyser::pdfVoltsB(uint32_t i) const {
    return scaled(i, scales.fPdfBinWidthB);
}
