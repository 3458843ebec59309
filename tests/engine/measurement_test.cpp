// What the analyser makes of known signals.
#include <complex>
#include <numbers>

#include "engine/impulse_response.h"
#include "tests/engine/engine_fixture.h"

namespace {

using Values = std::vector<double>;
using Spectrum = std::vector<std::complex<double>>;

/// Bins 0 to N / 2 of the discrete Fourier transform, by its definition.
Spectrum transform(const Values& signal) {
    const size_t length = signal.size();
    // The roots are worked out once and picked by the remainder of k times n, as they repeat after
    // a full turn.
    Spectrum roots(length), bins(length / 2 + 1);
    for (size_t n = 0; n < length; ++n)
        roots[n] = std::polar(1.0, -2 * std::numbers::pi * n / length);
    for (size_t k = 0; k < bins.size(); ++k) {
        for (size_t n = 0; n < length; ++n) bins[k] += signal[n] * roots[k * n % length];
    }
    return bins;
}

/// The mean product of the first half of x with y that many samples later.
double correlation(const Values& x, const Values& y, int lag) {
    // A negative lag is the same product with the signals swapped, which keeps the index n + lag
    // from falling below zero.
    if (lag < 0) return correlation(y, x, -lag);
    double sum = 0;
    // Only half the samples are summed, so n + lag stays inside y for lags up to half the length.
    for (size_t n = 0; n < x.size() / 2; ++n) sum += x[n] * y[n + lag];
    return sum / (x.size() / 2);
}

class Measurement : public EngineFixture {
protected:
    Values volts(const TestChannel& channel, double vref) const {
        Values values(analyser.fftLength());
        for (int i = 0; i < analyser.fftLength(); ++i) {
            // Scales a 32-bit sample to a fraction of full scale and then to volts: 2 to the 30th
            // with a reference of 2 gives 1 volt.
            values[i] = testSample(signals, channel, analyser.fftLength(), 0, i) * 0x1p-31 * vref;
        }
        return values;
    }

    /// The largest error relative to the largest expected value.
    static double error(int count, const auto& actual, const auto& expected) {
        double worst = 0, peak = 0;
        for (int i = 0; i < count; ++i) {
            const auto value = expected(i);
            // The measured value is converted to the type of the expected one, so the same code
            // serves real and complex results.
            worst = std::max(worst, std::abs(decltype(value)(actual(i)) - value));
            peak = std::max(peak, std::abs(value));
        }
        // The expected values must not all be zero, or there is no peak to divide by.
        return worst / peak;
    }

    auto result(float (Analyser::*accessor)(int) const) const {
        return std::bind_front(accessor, &analyser);
    }

    void expectSpectraOf(const Spectrum& x, const Spectrum& y) {
        const int bins = analyser.halfLength() + 1;
        // Makes a one-sided power density out of squared magnitudes. The same factor of 2 applies
        // to the first and the last bin.
        const double scale = 2 / (analyser.fftLength() * signals.fSamplingFrequency);
        const auto psdA = [&](int k) { return norm(x[k]) * scale; };
        const auto psdB = [&](int k) { return norm(y[k]) * scale; };
        const auto cross = [&](int k) {
            return std::complex(analyser.crossSpectrum(k).real(), analyser.crossSpectrum(k).imag());
        };
        EXPECT_LT(error(bins, result(&Analyser::psdA), psdA), 1e-5);
        EXPECT_LT(error(bins, result(&Analyser::psdB), psdB), 1e-5);
        // With a single block the latest spectrum and the average are the same, so callers must
        // have measured just one.
        EXPECT_LT(error(bins, result(&Analyser::instPsdA), psdA), 1e-5);
        EXPECT_LT(error(bins, result(&Analyser::instPsdB), psdB), 1e-5);
        // The conjugate is on A, so the phase is that of B against A. Swapping the two would turn
        // its sign.
        EXPECT_LT(error(bins, cross, [&](int k) { return y[k] * conj(x[k]) * scale; }), 1e-5);
    }

    void expectCorrelationsOf(const Values& a, const Values& b) {
        const int length = analyser.fftLength(), half = analyser.halfLength();
        // The indexes of the two kinds differ by one: at order 9 no lag lies at 255 in the
        // autocorrelations but at 256 in the cross-correlation.
        const auto autoA = [&](int i) { return correlation(a, a, i - (half - 1)); };
        const auto autoB = [&](int i) { return correlation(b, b, i - (half - 1)); };
        const auto cross = [&](int i) { return correlation(a, b, i - half); };
        EXPECT_LT(error(length, result(&Analyser::autoCorrA), autoA), 1e-5);
        EXPECT_LT(error(length, result(&Analyser::autoCorrB), autoB), 1e-5);
        EXPECT_LT(error(length, result(&Analyser::crossCorr), cross), 1e-5);
    }

    double meanCoherence() const {
        double sum = 0;
        // Leaves out bin 0, so the mean is over as many bins as it is divided by.
        for (int bin = 1; bin <= analyser.halfLength(); ++bin) sum += analyser.coherence(bin);
        return sum / analyser.halfLength();
    }
};

TEST_F(Measurement, QuietAndLoudBlocksAgreeWithFloatingPoint) {
    const TestChannel cases[] = {
        {.shape = TestShape::Noise, .fAmplitude = 0.6},
        {.shape = TestShape::Noise, .fAmplitude = 0.999},
        {.shape = TestShape::Square, .fAmplitude = 0.7, .nCycles = 6},
        {.shape = TestShape::Square, .fAmplitude = 0.72, .nCycles = 6},
        {.shape = TestShape::Square, .fAmplitude = 0.999, .nCycles = 2},
        {.shape = TestShape::Square, .fAmplitude = 0.999, .nCycles = 512},
        {.shape = TestShape::Sine, .fAmplitude = 0.75, .nCycles = 37},
        {.shape = TestShape::Sine, .fAmplitude = 0.999, .nCycles = 128},
        {.shape = TestShape::Constant, .fAmplitude = -0.999},
    };
    // The transform by definition takes time with the square of the length, so a short block is
    // used.
    analyser.setFftOrder(9);
    // Different reference voltages show up any mix-up of the channels, and the delay of 3 samples
    // gives the cross spectrum a phase to check.
    signals.fVrefA = 2;
    signals.fVrefB = 0.25;
    for (const TestChannel& channel : cases) {
        SCOPED_TRACE(&channel - cases);
        signals.a = signals.b = channel;
        signals.b.nDelay = 3;
        const Values a = volts(signals.a, signals.fVrefA), b = volts(signals.b, signals.fVrefB);
        const Spectrum x = transform(a), y = transform(b);
        // The spectra have to be right with the correlation off as well as on. The last round
        // leaves it on, which the check after the loop needs.
        for (const bool withCorrelation : {false, true}) {
            analyser.setCorEnabled(withCorrelation);
            measure(1);
            expectSpectraOf(x, y);
        }
        expectCorrelationsOf(a, b);
        EXPECT_EQ(analyser.timeA(5), a[5]);
        EXPECT_EQ(analyser.timeB(5), b[5]);
    }
}

/// The digests (FNV-1a) are those of a separate calculation in unbounded integers.
TEST_F(Measurement, SessionFilesAreTheSameToTheBitInEveryBuild) {
    const struct {
        int nOrder, nBits;
        bool bPdf, bCorrelation, bExponential;
        size_t nSize;
        uint64_t nDigest;
    } cases[] = {
        {10, 16, true, true, false, 24688, 0x0A9A298B640698FE},
        {9, 16, false, false, true, 4200, 0x079451D2F4775CCB},
        {11, 8, true, false, true, 32872, 0x4CD8FA778A772984},
        {12, 16, false, true, true, 65648, 0x4B826BECF385F693},
    };
    signals.a = {.fAmplitude = 0.7, .nSeed = 1};
    signals.b = {.fAmplitude = 0.7, .nSeed = 2};
    for (const auto& row : cases) {
        signals.nBits = row.nBits;
        analyser.setFftOrder(row.nOrder);
        analyser.setPdfEnabled(row.bPdf);
        analyser.setCorEnabled(row.bCorrelation);
        analyser.setExpAvgEnabled(row.bExponential);
        // A linear run of period 4 and an exponential one that is stopped after four blocks see
        // the same number of blocks.
        analyser.avgPeriod() = row.bExponential ? 2 : 4;
        ASSERT_TRUE(analyser.start());
        finishRunAfter(4);

        const std::string file = savedSession();
        uint64_t digest = 0xCBF29CE484222325;
        // Bytes are taken as unsigned, since a negative char would spread its sign over the upper
        // bits of the digest.
        for (const unsigned char byte : file) digest = (digest ^ byte) * 0x100000001B3;
        EXPECT_EQ(file.size(), row.nSize);
        EXPECT_EQ(digest, row.nDigest) << "order " << row.nOrder;
    }
}

TEST_F(Measurement, LinearAverageIsTheMeanAndExponentialAverageForgets) {
    signals.a = {.shape = TestShape::Sine, .fAmplitude = 0.5, .nCycles = 64};
    // Density times bin width gives power, and this sine has a whole number of cycles and falls
    // into bin 64 alone.
    const auto power = [&] { return analyser.psdA(64) * analyser.binFrequency(1); };
    constexpr double FULL = 0.5 * 0.5 / 2;
    // Silences blocks 1 and 3, which leaves three loud ones out of five: 0.125 times 3 / 5 is
    // 0.075.
    signals.fOddBlockGain = 0;
    measure(5);
    EXPECT_NEAR(power(), FULL * 3 / 5, 1e-5);
    EXPECT_EQ(analyser.binFrequency(64), 2756.25);

    signals.fOddBlockGain = 1;
    measure(3);
    // Has to follow measure(), which switches exponential averaging off. The period of 3 set there
    // remains in force.
    analyser.setExpAvgEnabled(true);
    signals.a.fAmplitude = 0;
    ASSERT_TRUE(analyser.resume());
    finishRunAfter(5);
    // With a period of 3 each silent block keeps 3 / 4 of the old average. After five of them
    // 0.237 of the power is left, and the count stays at the period.
    EXPECT_NEAR(power(), FULL * std::pow(3.0 / 4, 5), 1e-5);
    EXPECT_EQ(analyser.framesAccumulated(), 3u);
}

TEST_F(Measurement, PeriodOfZeroKeepsOnlyTheLastBlock) {
    signals.a = {.shape = TestShape::Sine, .fAmplitude = 0.5, .nCycles = 64};
    signals.fOddBlockGain = 0;
    // Even a period of zero takes one block before the linear run ends.
    measure(0);
    EXPECT_EQ(analyser.framesAccumulated(), 1u);

    analyser.setExpAvgEnabled(true);
    ASSERT_TRUE(analyser.start());
    finishRunAfter(2);
    EXPECT_EQ(analyser.framesAccumulated(), 0u);
    // The second block is silent and replaces the loud first one completely, since with a period
    // of zero nothing of the old average is kept.
    EXPECT_EQ(analyser.psdA(64), 0);
}

TEST_F(Measurement, GraphIsAttachedOnceAndRefreshedAfterEveryBlock) {
    Watcher graph;
    int refreshes = 0;
    graph.onRefresh = [&] { ++refreshes; };
    EXPECT_TRUE(analyser.attachGraph(&graph));
    // A graph that is already attached is refused, so it cannot be refreshed twice for one block.
    EXPECT_FALSE(analyser.attachGraph(&graph));
    measure(3);
    EXPECT_EQ(refreshes, 3);
    // The graph is a local variable while the analyser belongs to the fixture, so it must be taken
    // off before the test ends.
    EXPECT_TRUE(analyser.detachGraph(&graph));
    EXPECT_FALSE(analyser.detachGraph(&graph));
}

TEST_F(Measurement, LoudCrossSpectraOfOppositeSignAverageOut) {
    signals.a = signals.b = {.shape = TestShape::Constant, .fAmplitude = 0.9};
    measure(3);
    const double same = analyser.crossSpectrum(0).real();
    signals.b.fAmplitude = -0.9;
    // The period counts the blocks that a resumed run adds, so one block of opposite sign joins
    // the three before it. The sum of 3 - 1 over 4 blocks leaves half the value.
    analyser.avgPeriod() = 1;
    ASSERT_TRUE(analyser.resume());
    finishRun();
    EXPECT_NEAR(analyser.crossSpectrum(0).real() / same, (3.0 - 1) / 4, 1e-6);
}

TEST_F(Measurement, DensityIntegratesToOneAndLiesWhereTheSignalIs) {
    signals.fVrefB = 4;
    // A quarter of the 4 volt reference, so the density of B must have its mean at -1 volt.
    signals.b = {.shape = TestShape::Constant, .fAmplitude = -0.25};
    for (const int bits : {16, 8}) {
        signals.nBits = bits;
        measure(4);
        double areaA = 0, areaB = 0, meanB = 0;
        for (int i = 0; i < analyser.fftLength(); ++i) {
            // Cell 1 lies one cell width above zero, so its voltage serves as the width, and
            // density times width is the share of samples in a cell.
            const double share = analyser.pdfB(i) * analyser.pdfVoltsB(1);
            areaA += analyser.pdfA(i) * analyser.pdfVoltsA(1);
            areaB += share;
            // The voltage scale starts at 0 and has its middle at the reference, so 4 is taken off
            // to get the signed voltage.
            meanB += share * (analyser.pdfVoltsB(i) - 4);
        }
        EXPECT_NEAR(areaA, 1, 1e-4) << bits;
        EXPECT_NEAR(areaB, 1, 1e-4) << bits;
        EXPECT_NEAR(meanB, -1, 0.02) << bits;
    }
}

TEST_F(Measurement, CoherenceTellsAFilterFromUnrelatedNoise) {
    // Before any block has been measured the coherence is 0 and not the result of dividing zero by
    // zero.
    EXPECT_EQ(analyser.coherence(10), 0);
    // B is now a filtered copy of the same noise, which makes it fully predictable from A.
    signals.b.taps = {0.8, 0.4};
    measure(16);
    EXPECT_GT(meanCoherence(), 0.99);
    EXPECT_NEAR(analyser.coherentPower(100) / analyser.psdB(100), 1, 0.01);
    signals.b.nSeed = 2;
    measure(16);
    // Unrelated noise does not average to zero: over 16 blocks a mean coherence of about 1 / 16
    // remains.
    EXPECT_NEAR(meanCoherence(), 1.0 / 16, 0.01);
}

TEST_F(Measurement, ImpulseResponseIsTheFiltersTapsAtTheirDelay) {
    // Both empty cases can be asked without harm: no analyser gives no points, and an analyser
    // without data gives zeros.
    EXPECT_EQ(ImpulseResponse(nullptr).length(), 0);
    EXPECT_EQ(ImpulseResponse(&analyser).value(511), 0);

    signals.a.shape = signals.b.shape = TestShape::PeriodicNoise;
    // The last filter is at its strongest in the top bin.
    for (const std::array<double, 4> taps :
         {std::array{1.0, 0., 0., 0.}, {0.5, -0.3, 0, 0.2}, {0.5, -0.5, 0, 0}}) {
        // The largest delay puts the fourth tap at index 511 + 509 + 3 = 1023, the last of the
        // response, and the negative one reaches below the middle.
        for (const int delay : {-40, 0, 1, 2, 3, 64, 100, 128, 255, 509}) {
            signals.b.taps = taps;
            signals.b.nDelay = delay;
            measure(1);
            const ImpulseResponse response(&analyser);
            const auto expected = [&](int i) {
                const int tap = i - 511 - delay;
                return tap >= 0 && tap < 4 ? taps[tap] : 0;
            };
            const auto actual = [&](int i) { return response.value(i); };
            EXPECT_LT(error(1024, actual, expected), 1e-3) << delay;
            // Time is counted from 0 and not from the middle index: 441 samples at 44100 a second
            // are 0.01 seconds.
            EXPECT_FLOAT_EQ(response.time(441), 0.01f);
        }
    }
}

TEST_F(Measurement, BlockWithinFiveCodesOfFullScaleIsShownButNotAveraged) {
    // The highest codes are 32767 and 127, so 32762 and 122 are the last ones accepted. The
    // negative limits have the same size.
    const struct {
        int nBits, nCode;
        bool bAccepted;
    } cases[] = {{16, 32762, true}, {16, 32763, false}, {16, -32762, true}, {16, -32763, false},
                 {8, 122, true},    {8, 123, false},    {8, -122, true},    {8, -123, false}};
    for (const auto [bits, code, accepted] : cases) {
        // One channel is enough to reject the block, whichever it is, while the other keeps its
        // default signal.
        for (const bool onA : {true, false}) {
            signals = {};
            signals.nBits = bits;
            // Divides the code by 2 to the power of bits - 1, so at 16 bits 32762 becomes 32762 /
            // 32768 of full scale.
            const double level = std::ldexp(code, 1 - bits);
            (onA ? signals.a : signals.b) = {.shape = TestShape::Constant, .fAmplitude = level};
            ASSERT_TRUE(analyser.start());
            finishRunAfter(1);
            EXPECT_EQ(analyser.framesAccumulated() == 1, accepted) << code;
            EXPECT_EQ(analyser.psdA(0) > 0, accepted) << code;
            // The time signal is there for a rejected block as well, up to its last sample,
            // although the spectrum above stays at zero.
            EXPECT_EQ(onA ? analyser.timeA(1023) : analyser.timeB(1023), level);
        }
    }
}

}  // namespace
