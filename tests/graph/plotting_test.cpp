// What a graph window works out without a window.
#include <cmath>
#include <limits>

#include "graph/cursors/nearest_point.h"
#include "graph/kinds/graph_kinds.h"
#include "graph/series/data_series.h"
#include "graph/series/display_format.h"
#include "graph/window/clipping.h"
#include "graph/window/extents.h"
#include "graph/window/page_layout.h"
#include "tests/engine/engine_fixture.h"

namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// Sized by xs alone, so ys must not be longer than xs. Left out, ys leaves the heights as the
// constructor made them.
XYSeries seriesOf(const std::vector<float>& xs, const std::vector<float>& ys = {}) {
    XYSeries series(xs.size());
    for (uint32_t i = 0; i < xs.size(); ++i) series.x(i) = xs[i];
    for (uint32_t i = 0; i < ys.size(); ++i) series.y(i) = ys[i];
    return series;
}

TEST(Clipping, ASegmentIsCutAtTheLimitsWhicheverWayItRuns) {
    // In the first case y climbs 40 from -10, so it meets 0 a quarter of the way (x = 10, z = 6)
    // and 10 halfway (x = 20, z = 4). Segments that lie on a limit remain; a coordinate that is
    // not finite rejects the whole segment.
    const struct {
        Vector3 a, b;
        bool bRemains;
        Vector3 clippedA = {}, clippedB = {};
    } cases[] = {
        {{0, -10, 8}, {40, 30, 0}, true, {10, 0, 6}, {20, 10, 4}},
        {{0, 5}, {10, 25}, true, {0, 5}, {2.5f, 10}},
        {{1, 0}, {2, 10}, true, {1, 0}, {2, 10}},
        {{1, 10}, {2, 10}, true, {1, 10}, {2, 10}},
        {{1, 11}, {2, 12}, false},
        {{1, -1}, {2, -1}, false},
        {{1, 5}, {2, NOT_A_NUMBER}, false},
        {{1, 5}, {INFINITE, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const bool reversed : {false, true}) {
            Vector3 a = c.a;
            Vector3 b = c.b;
            // The ends are cut in place, so a and b keep their own results even when they are
            // passed the other way round.
            ASSERT_EQ(clipToRange(reversed ? b : a, reversed ? a : b, Vector3::Y, 0, 10),
                      c.bRemains);
            EXPECT_TRUE(!c.bRemains || (a == c.clippedA && b == c.clippedB));
        }
    }
}

TEST(Extents, OnlyFinitePointsCountAndOnlyPermittedLimitsMove) {
    EXPECT_FALSE(extentsOf(XYSeries()));
    // The points at x = 2 and x = 4 drop out because their y is not finite, which leaves x from 1
    // to 5 and y from -2 to 9.
    const WorldBox data = *extentsOf(seriesOf({1, 2, 3, 4, 5}, {9, NOT_A_NUMBER, -2, INFINITE, 1}));
    EXPECT_EQ(data.vMin, (Vector3{1, -2, 0}));
    EXPECT_EQ(data.vMax, (Vector3{5, 9, 0}));

    // x may move both ways, so 0..3 becomes 1..5. y may only grow: its lower limit drops to -2,
    // but 20 stays although the data end at 9. z has no permission and keeps -1..1.
    const WorldBox box = permittedBox({{0, 0, -1}, {3, 20, 1}}, data, GROW_X | SHRINK_X | GROW_Y);
    EXPECT_EQ(box.vMin, (Vector3{1, -2, -1}));
    EXPECT_EQ(box.vMax, (Vector3{5, 20, 1}));
}

TEST(NearestPoint, IsFoundFromAnyStartInRisingFallingAndTinySeries) {
    const std::vector<float> cases[] = {{0, 1, 2, 4, 8}, {8, 4, 2, 1, 0}, {1, 3}, {3}};
    for (const std::vector<float>& xs : cases) {
        // No x lies midway between two neighbours, so the expected index is unique: 6.1 is 1.9
        // from 8 but 2.1 from 4.
        for (const float x : {-5.0f, 0.4f, 1.6f, 4.0f, 6.1f, 50.0f}) {
            const auto nearest =
                std::ranges::min_element(xs, {}, [&](float v) { return std::abs(v - x); });
            // The longest series has five points, so starts up to 7 also cover a start beyond the
            // end.
            for (uint32_t start = 0; start < 8; ++start) {
                EXPECT_EQ(nearestPoint(seriesOf(xs), x, start), nearest - xs.begin())
                    << x << " from " << start << " in " << testing::PrintToString(xs);
            }
        }
        // Nothing is nearest to NaN; the index only has to be one that can be read.
        EXPECT_LT(nearestPoint(seriesOf(xs), NOT_A_NUMBER, 0), xs.size());
    }
}

TEST(PageLayout, MarginsThatLeaveNoRoomLeaveThePageBlank) {
    // 2100 units across 210 make 10 units to one, so the default margins of 250 are 25 on each
    // side. The next page is only 40 wide, less than two such margins.
    EXPECT_EQ(PageMargins().apply({0, 0, 2100, 2970}, {210, 297}), (zRect{250, 250, 1850, 2720}));
    EXPECT_TRUE(fitPicture({400, 200}, PageMargins().apply({0, 0, 400, 900}, {40, 90})).isNull());
    EXPECT_TRUE(fitPicture({400, 0}, {250, 250, 1850, 2720}).isNull());
}

using GraphKinds = EngineFixture;

TEST_F(GraphKinds, EachPeakLiesAtItsFrequencyLagOrVoltage) {
    // The strict comparison keeps the first of equal peaks.
    const auto peakOf = [&](const GraphKind& kind, bool channelB) {
        const MagnitudeFormat format;
        const auto series = kind.read({analyser, channelB, &format});
        uint32_t peak = 0;
        for (uint32_t i = 0; i < series->count(); ++i) {
            if (series->y(i) > series->y(peak)) peak = i;
        }
        return series->x(peak);
    };
    signals.fSamplingFrequency = 1024;
    signals.fVrefB = 4;

    // Channel B lags by 5 samples, which at 1024 samples a second is 5 / 1024 s.
    signals.b.nDelay = 5;
    measure(8);
    EXPECT_EQ(peakOf(AutoCorrelationGraph, false), 0);
    EXPECT_EQ(peakOf(CrossCorrelationGraph, false), 5 / 1024.0f);
    EXPECT_EQ(peakOf(ImpulseResponseGraph, false), 5 / 1024.0f);

    signals.a = {TestShape::Sine, 0.5, 64};
    signals.b = {TestShape::Sine, 0.5, 1};
    measure(1);
    EXPECT_EQ(peakOf(InstSpectrumGraph, false), 64);
    EXPECT_EQ(peakOf(InstSpectrumGraph, true), 1);
    EXPECT_EQ(peakOf(PowerSpectrumGraph, true), 1);
    // A 1 Hz sine peaks after a quarter of its period; 0.002 s allows about two samples.
    EXPECT_NEAR(peakOf(InstTimeGraph, true), 0.25, 0.002);

    signals.b = signals.a;
    measure(1);
    EXPECT_EQ(peakOf(CrossSpectrumGraph, false), 64);
    EXPECT_EQ(peakOf(CoherentPowerGraph, false), 64);

    signals.a = signals.b = {TestShape::Constant, 0.25};
    measure(1);
    EXPECT_NEAR(peakOf(ProbabilityDensityGraph, false), 0.25, 2 / 1024.0);
    // Channel B is scaled by its reference voltage, 0.25 * 4 = 1, and the tolerance widens by the
    // same factor.
    EXPECT_NEAR(peakOf(ProbabilityDensityGraph, true), 1, 8 / 1024.0);
}

TEST_F(GraphKinds, TheBinCountFollowsTheOversamplingButStaysWithinTheSpectrum) {
    // The counts fit 512 / oversampling, as 512 / 1.1025 = 464.4 gives 464, with a ceiling of 513.
    // At 1e-37 the quotient is far too large for a uint32_t, so the limit has to come before the
    // conversion.
    const std::pair<double, uint32_t> cases[] = {
        {1.1025, 464}, {1, 512}, {0.5, 513}, {1e-37, 513}, {1e30, 0}};
    for (const auto& [oversampling, count] : cases) {
        signals.fOversampling = oversampling;
        measure(1);
        EXPECT_EQ(CoherenceGraph.read({analyser, false, nullptr})->count(), count) << oversampling;
    }
}

}  // namespace
