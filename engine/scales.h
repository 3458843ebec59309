#pragma once

#include "engine/driver_parameters.h"
#include "engine/fixed_point.h"

/// All that follows from the driver's parameters and the FFT order. A scale is what one Q31 unit
/// of a result is worth.
struct Scales {
    Scales(const DriverParameters& parameters, int order);

    /// Whether the sample is so close to full scale that the converter may have clipped.
    bool isOverloaded(Q31 sample) const { return sample <= nLowerLimit || sample >= nUpperLimit; }

    float fTimeScaleA, fTimeScaleB;                           ///< V
    float fAutoCorrScaleA, fAutoCorrScaleB, fCrossCorrScale;  ///< V^2
    float fPsdScaleA, fPsdScaleB, fCrossPsdScale;             ///< V^2/Hz, one-sided
    float fPdfScaleA, fPdfScaleB;                             ///< 1/V

    float fSamplePeriod;                 ///< s
    float fBinWidth;                     ///< Hz
    float fPdfBinWidthA, fPdfBinWidthB;  ///< V

    /// The density bins that one converter code covers.
    int nPdfStep;
    Q31 nLowerLimit, nUpperLimit;
};
