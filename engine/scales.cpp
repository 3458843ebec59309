#include "engine/scales.h"

namespace {

constexpr long double FULL_SCALE = 0x1p31L;
/// In converter codes, at each end of the range.
constexpr uint32_t OVERLOAD_MARGIN = 5;

/// Defined for every count, since a driver or a file may name any resolution.
uint32_t shiftLeft(uint32_t value, int bits) {
    return value << (bits & 31);
}

}  // namespace

Scales::Scales(const DriverParameters& parameters, int order) {
    const int bits = parameters.nAdcBits;
    nPdfStep = order > bits ? 1 << (order - bits) : 1;
    nUpperLimit = static_cast<Q31>(shiftLeft(shiftLeft(1, bits - 1) - OVERLOAD_MARGIN, 32 - bits));
    nLowerLimit = q31Subtract(0, nUpperLimit);

    // Worked out in extended precision, and rounded once.
    const long double a = parameters.fVrefA;
    const long double b = parameters.fVrefB;
    const long double rate = parameters.fSamplingFrequency;
    const long double length = 1 << order;
    const auto rounded = [](long double value) { return static_cast<float>(value); };

    fTimeScaleA = rounded(a / FULL_SCALE);
    fTimeScaleB = rounded(b / FULL_SCALE);
    fAutoCorrScaleA = rounded(a * 2 * a / FULL_SCALE);
    fAutoCorrScaleB = rounded(b * 2 * b / FULL_SCALE);
    fCrossCorrScale = rounded(a * 2 * b / FULL_SCALE);
    fPsdScaleA = rounded(a * 2 * a * length / (rate * FULL_SCALE));
    fPsdScaleB = rounded(b * 2 * b * length / (rate * FULL_SCALE));
    fCrossPsdScale = rounded(a * 2 * b * length / (rate * FULL_SCALE));
    fPdfScaleA = rounded(length / (a * FULL_SCALE * nPdfStep));
    fPdfScaleB = rounded(length / (b * FULL_SCALE * nPdfStep));
    fSamplePeriod = rounded(1 / rate);
    fBinWidth = rounded(rate / length);
    fPdfBinWidthA = rounded(a * 2 / length);
    fPdfBinWidthB = rounded(b * 2 / length);
}
