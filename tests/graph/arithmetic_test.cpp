// Scales, ticks, series and formats: what a graph computes without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "graph/axes/class_registry.h"
#include "graph/axes/ticks.h"
#include "graph/series/data_series.h"
#include "graph/series/display_format.h"
#include "graph/shapes/line_scale.h"

namespace {

using Float = std::numeric_limits<float>;

/// Every pair of these is tried as the limits of an axis.
std::vector<float> awkwardValues() {
    // NaN once, and twelve sizes with four variants each, give 49 values, or 2401 pairs of limits.
    // Some occur twice, such as zero.
    std::vector<float> values{Float::quiet_NaN()};
    for (const float size : {0.0f, Float::denorm_min(), 1e-41f, Float::min(), 1e-20f, 0.9999999f,
                             1.0f, 16777215.0f, 1e37f, 1e38f, Float::max(), Float::infinity()}) {
        // The next float toward zero tries both sides of a border: for infinity it is the largest
        // finite float, for the smallest denormal it is 0.
        const float below = std::nextafter(size, 0.0f);
        values.insert(values.end(), {size, -size, below, -below});
    }
    return values;
}

/// The labels, with a dot for each minor tick.
std::string labelsOf(const AxisMarks& marks) {
    // Six minor ticks before a major one labelled 10 read "......(10)", so one comparison checks
    // the order, the kinds and the texts.
    std::string labels;
    for (const Tick& tick : marks.ticks) labels += tick.bMajor ? '(' + tick.szLabel + ')' : ".";
    return labels;
}

TEST(LineScale, RoundsPositivePositionsAndMovesNegativeOnesTowardZero) {
    // Half a pixel is added and the fraction cut off. 0.23 lies at 2.3 and -2.3, which become 2.8
    // and -1.8 and then 2 and -1; 0.27 lies at 2.7 and -2.7 and gives 3 and -2.
    const LineScale scale({0, 0}, {100, -100}, 0, 10);
    EXPECT_EQ(scale.valueToPoint(0.23f), (zPoint{2, -1}));
    EXPECT_EQ(scale.valueToPoint(0.27f), (zPoint{3, -2}));

    // Without a maximum the values are distances in pixels. From (10, 20) to (13, 24) is 5 pixels,
    // so the scale runs from 1 to 6 and 3.5 is its middle, (11.5, 22), rounded to (12, 22).
    const LineScale distances({10, 20}, {13, 24}, 1);
    EXPECT_EQ(distances.range(), 5);
    EXPECT_EQ(distances.valueToPoint(3.5f), (zPoint{12, 22}));
    EXPECT_EQ(distances.valueToPoint(6), (zPoint{13, 24}));
}

TEST(LineScale, DerivedScalesStartAtAPointOfTheirSourceAndKeepItsUnit) {
    // Ten pixels for 100 units, so the derived scales have a tenth of a pixel for each unit. The
    // first two begin at the point of value 50, (55, 50), and run at right angles to the source,
    // up or down by the flag.
    const LineScale scale({50, 50}, {60, 50}, 0, 100);
    EXPECT_EQ(LineScale(scale, 50, 0, true).valueToPoint(100), (zPoint{55, 40}));
    EXPECT_EQ(LineScale(scale, 50, 0, false).valueToPoint(100), (zPoint{55, 60}));
    // Starts with value 10 at the source's point for 100, (60, 50), and takes only its direction
    // from the two points. Value 60 is 50 units or 5 pixels on: 2.24 to the right and 4.47 down,
    // which gives (62, 54).
    EXPECT_EQ(LineScale({1, 1}, {5, 9}, scale, 100, 10).valueToPoint(60), (zPoint{62, 54}));
}

TEST(LineScale, ReadsAndSnapsAPointAlongTheLongerDirection) {
    const struct {
        zPoint end;
        float value;
        zPoint snapped;
    } cases[] = {{{100, 20}, 13, {30, 6}}, {{20, 100}, 17, {14, 70}}, {{100, 100}, 17, {70, 70}}};
    // The value is read along the longer side and the other coordinate is moved onto the line.
    // With the end (100, 20), x = 30 is three tenths of the way, so the value is 13 and y becomes
    // 6. With equal sides y decides.
    for (const auto& [end, value, snapped] : cases) {
        zPoint point{30, 70};
        EXPECT_EQ(LineScale({}, end, 10, 20).snap(point), value);
        EXPECT_EQ(point, snapped);
    }
}

TEST(LineScale, AnyRangeAndValueGiveAPointWithinTheLimit) {
    const std::vector<float> values = awkwardValues();
    for (const float min : values) {
        for (const float max : values) {
            const LineScale scale({}, {0, -700}, min, max);
            // With all three loops this tries 49 * 49 * 49 combinations, among them NaN, infinite
            // and reversed limits. x must stay 0 because the scale is vertical.
            for (const float value : values) {
                const zPoint point = scale.valueToPoint(value);
                ASSERT_TRUE(point.x == 0 && std::abs(point.y) <= COORDINATE_LIMIT);
            }
        }
    }
    // Start and end coincide, so there is no length to divide by: each value maps to the start,
    // and each point reads as the minimum.
    const LineScale withoutLength({3, 4}, {3, 4}, 7);
    EXPECT_EQ(withoutLength.valueToPoint(9), (zPoint{3, 4}));
    EXPECT_EQ(withoutLength.pointToValue({8, 8}), 7);
}

TEST(Ticks, LinearStepsAreOneTwoOrFiveTimesTheFactorInTheUnitsRow) {
    const struct {
        ValueRange drawn;
        int length;
        const char* units;
        const char* labels;
        // The factor that the labels are multiplied by, then the units. \327 is the multiplication
        // sign in octal, which ends after three digits; a hex escape would take the e that follows
        // as one more digit.
        const char* unitsRow;
    } cases[] = {
        {{0, 100}, 300, "[V]", "(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)", "\327e1 [V]"},
        {{0, 2500}, 300, "[Hz]", "(0)(5)(10)(15)(20)(25)", "\327e2 [Hz]"},
        {{0, 25}, 300, "[Hz]", "(0)(5)(10)(15)(20)(25)", "[Hz]"},
        {{-0.07f, 0.07f}, 300, "", "(-6)(-4)(-2)(0)(2)(4)(6)", "\327e-2"},
        // Room for only three labels.
        {{0, 1}, 60, "", "(0)(1)", ""},
        // As a float the step is a little more than 0.1.
        {{0, 1}, 300, "", "(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)", "\327e-1"},
        // The end nearer to zero has no tick.
        {{2, 8}, 300, "", "(3)(4)(5)(6)(7)(8)", ""},
        {{-8, -2}, 300, "", "(-8)(-7)(-6)(-5)(-4)(-3)", ""},
    };
    for (const auto& [drawn, length, units, labels, unitsRow] : cases) {
        const AxisMarks marks = linearMarks(drawn, length, 20, units);
        EXPECT_EQ(labelsOf(marks), labels);
        EXPECT_EQ(marks.szUnitsRow, unitsRow);
    }
    EXPECT_EQ(linearSampleLabel({-1010, -1000}), ", +100");
}

TEST(Ticks, LogLabelsCountDecadesFromTheFactorInTheUnitsRow) {
    // The ticks are 0.004 to 0.009, 0.01, 0.02 to 0.09, 0.1 and 0.2. With the factor 1e-3 the two
    // major ones are labelled 10 and 100, and the first of them has index 6.
    const AxisMarks marks = logMarks({0.0035f, 0.25f}, "[V]");
    EXPECT_EQ(labelsOf(marks), "......(10)........(100).");
    EXPECT_EQ(marks.szUnitsRow, "\327e-03 [V]");
    EXPECT_FLOAT_EQ(marks.ticks[6].fValue, 0.01f);

    const AxisMarks wide = logMarks({1, 1.5e15f}, "");
    EXPECT_TRUE(labelsOf(wide).starts_with("(1)........(10)........(100)........(1k)"));
    // The suffixes end with T, so the decade after 100T, 1e15, has a major tick with an empty
    // label.
    EXPECT_TRUE(labelsOf(wide).ends_with("(100T)........()"));
    EXPECT_EQ(wide.szUnitsRow, "\327e+00");
}

TEST(Ticks, AnyLinearLimitsGiveAFewTrueLabelsOrNothing) {
    for (const float min : awkwardValues()) {
        for (const float max : awkwardValues()) {
            for (const bool margin : {false, true}) {
                SCOPED_TRACE(testing::Message() << min << " to " << max);
                const std::optional<ValueRange> drawn = linearRange({min, max}, margin);
                // NaN fails each of these comparisons and so gives no range. The limits at 1e38
                // keep the difference of the two ends within a float, which the next check relies
                // on.
                ASSERT_EQ(drawn.has_value(), min < max && min < 1e38f && max > -1e38f);
                if (!drawn) continue;
                ASSERT_TRUE(std::isfinite(drawn->fMax - drawn->fMin));
                ASSERT_LE(linearSampleLabel(*drawn).size(), 11u);

                for (const int length : {1, 250, COORDINATE_LIMIT}) {
                    const AxisMarks marks = linearMarks(*drawn, length, 20, "");
                    ASSERT_LE(marks.ticks.size(), 14u);
                    const std::string& row = marks.szUnitsRow;
                    // Turns the units row back into a number: the sign is dropped and a 1 put
                    // before the rest, so that "e-2" reads as 1e-2. This works because the units
                    // are empty here.
                    const double factor = row.empty() ? 1 : std::stod('1' + row.substr(1));
                    for (const Tick& tick : marks.ticks) {
                        ASSERT_TRUE(drawn->fMin <= tick.fValue && tick.fValue <= drawn->fMax);
                        // The allowance is about two float roundings. The smallest denormal is
                        // added because the relative part vanishes for tiny values.
                        ASSERT_NEAR(std::stod(tick.szLabel) * factor, tick.fValue,
                                    2e-7 * std::abs(tick.fValue) + Float::denorm_min());
                    }
                }
            }
        }
    }
}

TEST(Ticks, AnyLogLimitsGiveABoundedNumberOfTicks) {
    for (const float min : awkwardValues()) {
        for (const float max : awkwardValues()) {
            // Written as a negation so that NaN, for which both comparisons are false, is passed
            // over too.
            if (!(min >= 0 && max >= 0)) continue;
            for (const bool margin : {false, true}) {
                const ValueRange drawn = logRange({min, max}, margin);
                // One check for both ends: a zero, infinite or NaN end makes the sum infinite or
                // NaN.
                ASSERT_TRUE(std::isfinite(std::log(drawn.fMin) + std::log(drawn.fMax)));
                // Nine ticks for each decade and at most 77 decades.
                ASSERT_LE(logMarks(drawn, "").ticks.size(), 9 * 77u);
            }
        }
    }
}

TEST(Series, ExtremesFollowTheCountAndPassOverNaN) {
    XYZSeries series(6);
    // NaN comes first, so a search that simply began with the first value would never leave it.
    // The 99 lies beyond the count of 5 and must not become the maximum.
    const float values[] = {Float::quiet_NaN(), 7, Float::quiet_NaN(), 3, -1, 99};
    for (uint32_t i = 0; i < 6; ++i) {
        series.x(i) = values[i];
        series.y(i) = 2 * values[i];
        series.z(i) = -values[i];
    }
    series.setCount(5);
    EXPECT_EQ(std::pair(series.minX(), series.maxX()), std::pair(-1.0f, 7.0f));
    EXPECT_EQ(std::pair(series.minY(), series.maxY()), std::pair(-2.0f, 14.0f));
    EXPECT_EQ(std::pair(series.minZ(), series.maxZ()), std::pair(-7.0f, 1.0f));
    // The count is held to the six points that the series was made with.
    series.setCount(100);
    EXPECT_EQ(series.count(), 6u);
}

TEST(Series, EvenStepsRunEitherWayAndAnEmptySeriesIsSafe) {
    // Five points from x = 10 in steps of -2, and from z = 1 in steps of 0.5. Point 3 is at 4 and
    // 2.5. As x falls, its minimum is the last point, 10 - 8 = 2.
    const UniformXZSeries series(5, -2, 10, 0.5f, 1);
    EXPECT_EQ(std::pair(series.x(3), series.z(3)), std::pair(4.0f, 2.5f));
    EXPECT_EQ(std::pair(series.minX(), series.maxX()), std::pair(2.0f, 10.0f));
    EXPECT_EQ(std::pair(series.minZ(), series.maxZ()), std::pair(1.0f, 3.0f));

    const UniformSeries empty(0, 2, 10);
    // Without points both extremes are the start value, 10, so a range made from them is still a
    // number.
    EXPECT_EQ(std::pair(empty.minX(), empty.maxX()), std::pair(10.0f, 10.0f));
    EXPECT_EQ(empty.minY(), empty.maxY());
}

TEST(Series, CloneHasItsOwnPointsAndTheSameId) {
    UniformSeries series(3, 2, 10, 5);
    series.id() = 2;
    series.y(1) = 8;
    const std::unique_ptr<DataSeries> copy = series.clone();
    // Changed after the copy was taken, so a clone that shared the points would show 0 instead of
    // 8.
    series.y(1) = 0;
    EXPECT_EQ(copy->id(), 2);
    EXPECT_EQ(copy->count(), 3u);
    EXPECT_EQ(std::tuple(copy->x(1), copy->y(1), copy->z(1)), std::tuple(12.0f, 8.0f, 5.0f));
}

TEST(DisplayFormat, EachViewPlotsItsPartOfTheValue) {
    const auto expectPoint = [](const DisplayFormat& format, Complex value, float x, float y) {
        EXPECT_EQ(format.x(value, 100), x) << format.yLabel();
        EXPECT_NEAR(format.y(value, 100), y, 1e-4) << format.yLabel();
    };
    expectPoint(RealFormat(), {3, -4}, 100, 3);
    expectPoint(ImaginaryFormat(), {3, -4}, 100, -4);
    expectPoint(MagnitudeFormat(), {3, -4}, 100, 5);
    // The locus takes x from the real part and does not use the position 100, unlike the other
    // views.
    expectPoint(LocusFormat(), {3, -4}, 3, -4);
    expectPoint(PhaseFormat(), {3, -4}, 100, -53.1301f);
    expectPoint(PhaseFormat(), {-1, 0}, 100, 180);
    // A zero value has no direction. The arc tangent of 0 and -0.0 would be 180 degrees, so this
    // case must be treated apart to give 0.
    expectPoint(PhaseFormat(), {-0.0, 0}, 100, 0);
}

TEST(DisplayFormat, PhaseAndLocusKeepTheirOwnTexts) {
    const auto textsAfterSetting = [](DisplayFormat&& format) {
        format.setXLabel("a");
        format.setXUnits("b");
        format.setYLabel("c");
        format.setYUnits("d");
        return format.xLabel() + ',' + format.xUnits() + ',' + format.yLabel() + ',' +
               format.yUnits();
    };
    EXPECT_EQ(textsAfterSetting(MagnitudeFormat()), "a,b,c,d");
    // The phase accepts new texts for x but keeps its own for y; the locus keeps all four, its
    // units being empty.
    EXPECT_EQ(textsAfterSetting(PhaseFormat()), "a,b,Phase,[degrees]");
    EXPECT_EQ(textsAfterSetting(LocusFormat()), "Real,,Imag,");
}

using Words = ClassRegistration<std::string>;

// An entry whose product contains both the kind and the name, so that the test can see which of
// two entries with the same name was used. create() starts from the kind, such as "fr", and gives
// "fr six".
struct Word : Words {
    Word(const char* word, const char* language) : Words(word, language) {}
    std::unique_ptr<std::string> create() const override { return createFrom(kind()); }
    std::unique_ptr<std::string> createFrom(const std::string& existing) const override {
        return std::make_unique<std::string>(existing + ' ' + name());
    }
};

TEST(ClassRegistry, KindsAreKeptApartAndTheLatestComesFirst) {
    // Static, so that the entries stay registered and alive after the test. They are made from
    // left to right, and the listing of "en" goes backwards: "six", then "one".
    static const Word words[] = {{"one", "en"}, {"six", "fr"}, {"six", "en"}, {"un", "fr"}};
    Words::Cursor cursor = nullptr;
    EXPECT_STREQ(Words::firstName(cursor, "en"), "six");
    EXPECT_STREQ(Words::nextName(cursor, "en"), "one");
    EXPECT_EQ(Words::nextName(cursor, "en"), nullptr);
    EXPECT_EQ(Words::firstName(cursor, "de"), nullptr);
    EXPECT_EQ(*Words::create("six", "fr"), "fr six");
    // "un" exists, but under the other kind.
    EXPECT_EQ(Words::create("un", "en"), nullptr);
}

}  // namespace
