#pragma once

#include <cstdint>
#include <vector>

class Analyser;

/// The impulse response of the measured system, from the analyser's transfer function: N values,
/// one sample period apart, with time 0 at index N / 2 - 1.
class ImpulseResponse {
public:
    /// Computes, and so yields. Empty for a null analyser.
    explicit ImpulseResponse(const Analyser* analyser);

    /// Yields, but only once it has finished with the analyser, which may then change or go:
    /// length() is the N of before.
    void compute(const Analyser& analyser);

    int length() const { return static_cast<int>(pValues.size()); }
    float value(int i) const { return pValues[i]; }
    /// That many sample periods, in seconds.
    float time(uint32_t i) const {
        return static_cast<float>(static_cast<long double>(i) * fTimeStep);
    }

private:
    std::vector<float> pValues;
    float fTimeStep = 0;
};
