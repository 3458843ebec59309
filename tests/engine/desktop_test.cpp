// The engine with the real sound device and the real screen.
#include <complex>
#include <future>
#include <numbers>

#include "core/ini_file.h"
#include "framework/app.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/playback.h"
#include "tests/support/remote.h"

namespace {

using RealEngine = EngineFixture;

/// A low-pass filter that is 3 dB down at a quarter of the sampling frequency, after two samples
/// of delay.
constexpr std::array<double, 4> FILTER = {0, 0, 0.5, 0.5};

// Each tap n is turned back by n times the angle per sample, and the sum is the gain at that
// frequency. At a quarter of the sampling frequency the two taps of 0.5 stand 90 degrees apart, so
// the magnitude is 0.5 times the root of 2, about 0.707.
std::complex<double> filterResponse(double cyclesPerSample) {
    std::complex<double> response;
    for (size_t n = 0; n < FILTER.size(); ++n) {
        response += std::polar(FILTER[n], -2 * std::numbers::pi * cyclesPerSample * n);
    }
    return response;
}

TEST_F(RealEngine, MeasuresAFilterThroughTheSoundCard) {
    signals.b.taps = FILTER;
    std::vector<StereoFrame> noise(10 * Playback::RATE);
    for (int i = 0; i < std::ssize(noise); ++i) {
        // testSample() delivers 32-bit samples, and the shift keeps the upper 16 bits, which fit a
        // sound card frame.
        noise[i] = {static_cast<int16_t>(testSample(signals, signals.a, 0, 0, i) >> 16),
                    static_cast<int16_t>(testSample(signals, signals.b, 0, 0, i) >> 16)};
    }
    const Playback playback(std::move(noise));

    const TempFolder folder;
    IniFile ini(folder / "options.ini", "Trel");
    const std::string mminput = builtFile("bin/mminput.dll");
    writeFile(ini.file(), "[Hardware]\nFFTOrder=11\n[Drivers]\nDrv0=" + mminput + "\nDefault=" +
                              mminput + "\n[Trel Multimedia Input]\nWaveFormatIndex=11\n");
    analyser.readIni(ini);
    // The fixture has already selected the test driver, so without this check the figures might
    // not come from the sound card.
    ASSERT_EQ(analyser.driverManager().currentEntry()->path(), mminput);
    measure(64);

    double decibels = 0, degrees = 0;
    // With order 11 the bins run from 1 to 512, a quarter of the sampling frequency. Further up
    // the filter falls to zero at half the sampling frequency, where the division below would blow
    // up.
    for (int bin = 1; bin <= analyser.fftLength() / 4; ++bin) {
        const Complex measured = analyser.transferFunction(bin);
        // A perfect measurement gives a ratio of 1. Its magnitude holds the gain error and its
        // argument the phase error.
        const auto ratio = std::complex(measured.real(), measured.imag()) /
                           filterResponse(analyser.binFrequency(bin) / Playback::RATE);
        decibels = std::max(decibels, std::abs(20 * std::log10(abs(ratio))));
        degrees = std::max(degrees, std::abs(arg(ratio)) * 180 / std::numbers::pi);
    }
    std::printf("The pass band is off by up to %.2f dB and %.2f degrees.\n", decibels, degrees);
    EXPECT_LT(decibels, 0.3);
    EXPECT_LT(degrees, 2);
}

TEST_F(RealEngine, TellsTheUserOfARefusedSession) {
    zApp app;
    // Another thread has to answer, because a message box holds up the thread that opened it until
    // a button is pressed.
    auto text = std::async(std::launch::async, answerMessageBox, GetCurrentProcessId(), IDOK);
    EXPECT_FALSE(openSession("not a session"));
    EXPECT_EQ(text.get(), "This file is not a valid TRX file.");
}

}  // namespace
