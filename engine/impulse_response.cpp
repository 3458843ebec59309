#include "engine/impulse_response.h"

#include <algorithm>
#include <cmath>

#include "engine/analyser.h"

namespace {

/// What the largest part is scaled to. At half of full scale no magnitude can exceed full scale.
constexpr double LARGEST_PART = 0x1p30;

float largestPart(const Analyser& analyser) {
    double largest = 0;
    for (int bin = 0; bin <= analyser.halfLength(); ++bin) {
        const Complex value = analyser.transferFunction(bin);
        largest = std::max({largest, std::abs(value.real()), std::abs(value.imag())});
    }
    return static_cast<float>(largest);
}

/// The conjugate of the transfer function, over all N bins. Its forward transform is the inverse
/// transform of the transfer function, with the factor 1 / N that keeps it in range.
FftVector conjugateSpectrum(const Analyser& analyser, float scale) {
    FftVector spectrum(analyser.fftOrder());
    const int half = analyser.halfLength();
    for (int bin = 0; bin <= half; ++bin) {
        const Complex value = analyser.transferFunction(bin) * scale;
        const FixedComplex fixed{static_cast<Q31>(value.real()),
                                 bin % half == 0 ? 0 : static_cast<Q31>(value.imag())};
        spectrum[bin] = fixed.conj();
        spectrum[(spectrum.length() - bin) % spectrum.length()] = fixed;
    }
    return spectrum;
}

}  // namespace

ImpulseResponse::ImpulseResponse(const Analyser* analyser) {
    if (analyser) compute(*analyser);
}

void ImpulseResponse::compute(const Analyser& analyser) {
    fTimeStep = analyser.sampleTime(1);
    pValues.assign(analyser.fftLength(), 0);
    const float largest = largestPart(analyser);
    if (largest == 0) return;

    const auto scale = static_cast<float>(LARGEST_PART / largest);
    const float unit = 1 / scale;
    FftVector response = conjugateSpectrum(analyser, scale);
    response.forward().rotate(length() / 2 - 1);
    for (int i = 0; i < length(); ++i) {
        pValues[i] = static_cast<float>(static_cast<long double>(response[i].nRe) * unit);
    }
}
