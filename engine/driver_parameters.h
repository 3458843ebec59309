#pragma once

#include <cmath>
#include <cstdint>

/// What a driver says about its samples. The defaults are those of an analyser without a driver.
struct DriverParameters {
    float fOversampling = 1;
    float fSamplingFrequency = 1;  ///< Hz
    float fVrefA = 1;              ///< volts at full scale
    float fVrefB = 1;
    uint16_t nAdcBits = 16;

    /// Whether results can be scaled by them. The analyser never holds any others.
    bool isUsable() const {
        const auto usable = [](float value) { return std::isfinite(value) && value > 0; };
        return usable(fOversampling) && usable(fSamplingFrequency) && usable(fVrefA) &&
               usable(fVrefB);
    }
};
