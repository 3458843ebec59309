// What one unit of each result is worth, and the weights of the averages.
#include <gtest/gtest.h>

#include <climits>

#include "engine/block_processor.h"
#include "engine/scales.h"

namespace {

// With fVrefA = 2 the time scale doubles, the autocorrelation scale grows fourfold, and the
// density scale halves because its bins are twice as wide. The cross terms take 2 * 0.5 = 1 and
// keep their voltage factor. Going from order 10 to 12 multiplies fPsdScaleA by 4, apart from the
// division by the rate.
TEST(Scales, FollowFromTheDriverAndTheOrder) {
    const struct {
        DriverParameters parameters;
        int nOrder;
        float fTimeScaleA, fAutoCorrScaleA, fCrossCorrScale, fPsdScaleA, fCrossPsdScale;
        float fPdfScaleA, fPdfBinWidthA, fSamplePeriod, fBinWidth;
    } cases[] = {
        // No driver: 2^-31, 2^-30, 2^-30, 2^-20, 2^-20, 2^-21, 2^-9, 1, 2^-10.
        {{},
         10,
         4.656613e-10f,
         9.313226e-10f,
         9.313226e-10f,
         9.536743e-07f,
         9.536743e-07f,
         4.768372e-07f,
         0.001953125f,
         1,
         0.0009765625f},
        {{.fSamplingFrequency = 44100, .fVrefA = 2, .fVrefB = 0.5f},
         10,
         0x1p-30f,
         0x1p-28f,
         0x1p-30f,
         0x1p-18f / 44100,
         0x1p-20f / 44100,
         0x1p-22f,
         0.00390625f,
         2.2675737e-05f,
         43.06640625f},
        {{.fSamplingFrequency = 8000},
         12,
         0x1p-31f,
         0x1p-30f,
         0x1p-30f,
         0x1p-18f / 8000,
         0x1p-18f / 8000,
         0x1p-19f,
         0x1p-11f,
         0.000125f,
         1.953125f},
    };
    for (const auto& row : cases) {
        // The trace is the row's index, which holds only while row is a reference into cases.
        SCOPED_TRACE(&row - cases);
        const Scales scales(row.parameters, row.nOrder);
        EXPECT_FLOAT_EQ(scales.fTimeScaleA, row.fTimeScaleA);
        EXPECT_FLOAT_EQ(scales.fTimeScaleB, row.parameters.fVrefB * 0x1p-31f);
        EXPECT_FLOAT_EQ(scales.fAutoCorrScaleA, row.fAutoCorrScaleA);
        EXPECT_FLOAT_EQ(scales.fCrossCorrScale, row.fCrossCorrScale);
        EXPECT_FLOAT_EQ(scales.fPsdScaleA, row.fPsdScaleA);
        EXPECT_FLOAT_EQ(scales.fCrossPsdScale, row.fCrossPsdScale);
        EXPECT_FLOAT_EQ(scales.fPdfScaleA, row.fPdfScaleA);
        EXPECT_FLOAT_EQ(scales.fPdfBinWidthA, row.fPdfBinWidthA);
        EXPECT_FLOAT_EQ(scales.fSamplePeriod, row.fSamplePeriod);
        EXPECT_FLOAT_EQ(scales.fBinWidth, row.fBinWidth);
    }
}

/// A block is refused when a sample comes within five codes of either end of the converter.
TEST(Scales, LimitsAndDensityStepsFollowFromTheConverter) {
    // One code is 1 << (32 - nBits), so 16 bits give 0x80000000 - 5 * 0x10000 = 0x7FFB0000. At
    // order 10 an 8-bit converter has 256 codes for 1024 density bins, hence a step of 4.
    const struct {
        uint16_t nBits;
        Q31 nUpperLimit, nLowerLimit;
        int nPdfStep;
    } cases[] = {
        {16, 0x7FFB0000, Q31(0x80050000), 1},
        {8, 0x7B000000, Q31(0x85000000), 4},
        {24, 0x7FFFFB00, Q31(0x80000500), 1},
        {32, 0x7FFFFFFB, Q31(0x80000005), 1},
        // What a driver reports before it has a mode: every shift is taken modulo 32.
        {0, 0x7FFFFFFB, Q31(0x80000005), 1 << 10},
    };
    for (const auto [bits, upper, lower, step] : cases) {
        const Scales scales({.nAdcBits = bits}, 10);
        EXPECT_EQ(scales.nUpperLimit, upper) << bits;
        EXPECT_EQ(scales.nLowerLimit, lower) << bits;
        EXPECT_EQ(scales.nPdfStep, step) << bits;
        EXPECT_FLOAT_EQ(scales.fPdfScaleA, 0x1p-21f / step) << bits;
    }
}

// nAlpha weighs the new block by INT_MAX / (n + 1) and nBeta takes the rest, so the two add up to
// INT_MAX in each row: for n = 32, 2147483647 / 33 = 65075262. nPdfWeight divides by n itself,
// giving 67108863, and has to cope with n = 0. In the last row n + 1 does not fit in 32 bits and
// must not wrap to zero.
TEST(Weights, MakeThePlainMeanOfTheBlocksSoFarAndTheNewOne) {
    const struct {
        uint32_t nBlocksSoFar;
        Q31 nAlpha, nBeta, nPdfWeight;
    } cases[] = {
        {0, INT_MAX, 0, INT_MAX},
        {1, 1073741823, 1073741824, INT_MAX},
        {32, 65075262, INT_MAX - 65075262, 67108863},
        {UINT32_MAX, 0, INT_MAX, 0},
    };
    for (const auto [blocks, alpha, beta, pdfWeight] : cases) {
        const Weights weights(blocks);
        EXPECT_EQ(weights.nAlpha, alpha) << blocks;
        EXPECT_EQ(weights.nBeta, beta) << blocks;
        EXPECT_EQ(weights.nPdfWeight, pdfWeight) << blocks;
    }
}

}  // namespace
