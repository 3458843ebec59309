// An input driver for tests: it delivers known signals at once, and fails on request.
//
// A test steers it from inside the process through LoadedTestDriver, or from outside through the
// section [Trel Test Input] of the options file, whose keys are named below. A key that is missing
// leaves its setting as it is. This header needs no Windows, so that any test can work out which
// samples the driver delivers. They are the same in every build.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

/// Paths for builtFile. The variants lack DrvFreeControlBlock or the display name, or have a name
/// of 250 characters: "Long name " 25 times.
constexpr char TEST_DRIVER[] = "tests/driver/test_driver.dll";
constexpr char TEST_DRIVER_INCOMPLETE[] = "tests/driver/test_driver_incomplete.dll";
constexpr char TEST_DRIVER_NAMELESS[] = "tests/driver/test_driver_nameless.dll";
constexpr char TEST_DRIVER_LONG_NAME[] = "tests/driver/test_driver_long_name.dll";

constexpr char TEST_DRIVER_NAME[] = "Trel test driver";
constexpr char TEST_DRIVER_SECTION[] = "Trel Test Input";

constexpr int NEVER = -1;

/// The options file holds the numbers. Noise is white and evenly distributed.
enum class TestShape { Noise = 0, PeriodicNoise = 1, Sine = 2, Square = 3, Constant = 4 };

/// One channel. Its keys end in A or B: "ShapeA", "DelayB". Channels with the same shape and seed
/// carry the same signal, so a delay or taps on B make it a delayed or filtered copy of A.
struct TestChannel {
    TestShape shape = TestShape::Noise;  ///< Shape
    double fAmplitude = 0.5;             ///< Amplitude: the peak, as a fraction of full scale
    int nCycles = 64;                    ///< Cycles of a sine or square wave in nPeriod samples
    int nSeed = 1;                       ///< Seed: different seeds give unrelated noise
    int nDelay = 0;                      ///< Delay, in samples
    std::array<double, 4> taps = {1};    ///< Tap0 to Tap3: a FIR filter
};

/// Blocks are numbered from nFirstBlock on, anew at every DrvOpen, and follow without gaps.
struct TestDriverSettings {
    TestChannel a, b;
    int nPeriod = 1024;            ///< Period, in samples, of every shape but Noise
    int nFirstBlock = 0;           ///< FirstBlock
    double fOddBlockGain = 1;      ///< OddBlockGain: scales both channels in blocks 1, 3, 5...
    int nOverloadedBlock = NEVER;  ///< OverloadedBlock: B's sample 1 is at full scale there

    int nBits = 16;                     ///< Bits
    double fSamplingFrequency = 44100;  ///< SamplingFrequency
    double fOversampling = 1;           ///< Oversampling
    double fVrefA = 1;                  ///< VrefA
    double fVrefB = 1;                  ///< VrefB

    int nPollsPerBlock = 0;        ///< PollsPerBlock: so often DrvDone first answers FALSE
    int nStuckBlock = NEVER;       ///< StuckBlock: this block and all later ones are never done
    int nConfigureAnswer = 1;      ///< ConfigureAnswer: DrvConfigure shows no dialog
    int nOpenAnswer = 1;           ///< OpenAnswer, unless NoOpen
    bool bNoBuffers = false;       ///< NoBuffers
    bool bNoOpen = false;          ///< NoOpen
    bool bNoStart = false;         ///< NoStart
    bool bNoControlBlock = false;  ///< No key: the options are read into a control block.
};

/// How often each function was called, and the latest arguments.
struct TestDriverCalls {
    int nAbout = 0, nConfigure = 0, nCreateBuffers = 0, nOpen = 0, nClose = 0, nStart = 0;
    int nAbort = 0, nDone = 0, nIdle = 0, nWriteIni = 0, nReadIni = 0, nAlloc = 0, nFree = 0;
    int nSampleSize = 0, bCanChange = 0, x = 0, y = 0;
};

/// One for each loaded DLL, whatever the number of control blocks.
struct TestDriverState {
    TestDriverSettings settings;
    TestDriverCalls calls;
};

/// Noise in [-1, 1) as a hash of the time, so that any sample can be had on its own.
inline double testNoise(int seed, int64_t time) {
    uint64_t bits = (static_cast<uint64_t>(time) + (static_cast<uint64_t>(seed) << 40) + 1) *
                    0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<int32_t>(bits >> 32) * 0x1p-31;
}

/// The channel's shape at unit amplitude, before its delay and filter.
inline double testShape(const TestChannel& channel, int period, int64_t time) {
    const int64_t timeInPeriod = (time % period + period) % period;
    const double phase = static_cast<double>(timeInPeriod * channel.nCycles % period) / period;
    switch (channel.shape) {
        case TestShape::Noise: return testNoise(channel.nSeed, time);
        case TestShape::PeriodicNoise: return testNoise(channel.nSeed, timeInPeriod);
        // Rounded, because the last bits of sin differ between libraries.
        case TestShape::Sine:
            return std::round(std::sin(2 * std::numbers::pi * phase) * 0x1p30) * 0x1p-30;
        case TestShape::Square: return phase < 0.5 ? 1 : -1;
        default: return 1;
    }
}

/// What DrvChA (for settings.a) or DrvChB (settings.b) answers in blocks of that length.
inline int32_t testSample(const TestDriverSettings& settings, const TestChannel& channel,
                          int length, int block, int index) {
    int64_t time = int64_t{block} * length + index - channel.nDelay;
    double value = 0;
    for (const double tap : channel.taps) {
        if (tap != 0) value += tap * testShape(channel, settings.nPeriod, time);
        --time;
    }
    value *= channel.fAmplitude * (block % 2 ? settings.fOddBlockGain : 1);
    if (block == settings.nOverloadedBlock && &channel == &settings.b && index == 1) value = 1;

    const double codes = std::ldexp(1, settings.nBits - 1);
    const double code = std::clamp(std::round(value * codes), -codes, codes - 1);
    return static_cast<int32_t>(code / codes * 0x1p31);
}
