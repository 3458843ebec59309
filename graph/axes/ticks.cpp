/*
 * Chooses the range that an axis draws, then the ticks, labels and units row for it. Limits are
 * cut to what floats can hold before and after the margin is added. Labels stay short because a
 * power of ten goes to the units row: linear labels are whole numbers of that power, and log
 * labels count decades from the one the minimum lies in.
 */
#include "graph/axes/ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

/// No axis reaches further, so that the width of every range is a finite float.
constexpr double LARGEST = 1e38;
/// Below this, floats lose their precision.
constexpr double SMALLEST = std::numeric_limits<float>::min();

constexpr double MARGIN = 0.1;
constexpr int MOST_STEPS = 12;
constexpr char TIMES = '\xD7';

constexpr const char* DECADE_LABELS[] = {"1",    "10", "100", "1k",   "10k", "100k", "1M",  "10M",
                                         "100M", "1G", "10G", "100G", "1T",  "10T",  "100T"};

float linearBound(double value) {
    return static_cast<float>(std::clamp(value, -LARGEST, LARGEST));
}

float logBound(double value) {
    return static_cast<float>(std::clamp(value, SMALLEST, LARGEST));
}

double widthOf(ValueRange range) {
    return static_cast<double>(range.fMax) - range.fMin;
}

/// A step is a float like the values, unless it is too small or too large to be one.
double asStep(double step) {
    return SMALLEST <= step && step <= LARGEST ? static_cast<float>(step) : step;
}

struct Step {
    int nMultiplier;
    int nExponent;
    double fSize;
};

Step roundStepUp(double target) {
    // Takes the nearest power of ten by logarithm, then the first of 1, 2 and 5 times it that
    // reaches the target: 15 gives 20, 30 gives 50 and 40 gives 100. The target must be above
    // zero.
    const int exponent = static_cast<int>(std::floor(std::log10(target) + 0.5));
    const double decade = asStep(std::pow(10.0, exponent));
    // The nearest power of ten is more than a fifth of the target.
    const int multiplier = decade >= target ? 1 : 2 * decade >= target ? 2 : 5;
    return {multiplier, exponent, asStep(multiplier * decade)};
}

std::string unitsRow(const std::string& exponent, const std::string& units) {
    return TIMES + exponent + (units.empty() ? "" : " ") + units;
}

/// Such as "e-03".
std::string exponentOf(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%e", value);
    const std::string number = text;
    return number.substr(number.find('e'));
}

}  // namespace

std::optional<ValueRange> linearRange(ValueRange limits, bool margin) {
    const ValueRange cut{linearBound(limits.fMin), linearBound(limits.fMax)};
    // Checked after the cut, so limits of 2e38 and 3e38, which both become 1e38, span nothing,
    // just like equal or reversed ones.
    if (!(cut.fMin < cut.fMax)) return std::nullopt;
    const double room = margin ? MARGIN * widthOf(cut) : 0;
    return ValueRange{linearBound(cut.fMin - room), linearBound(cut.fMax + room)};
}

std::string linearSampleLabel(ValueRange drawn) {
    // Two floats differ by at least a 2^24th of either, which bounds this and the tick numbers.
    return ", +" + std::to_string(std::abs(static_cast<int>(drawn.fMax / widthOf(drawn))));
}

AxisMarks linearMarks(ValueRange drawn, int length, int labelWidth, const std::string& units) {
    labelWidth = std::max(labelWidth, 1);
    // The target is the part of the range that one label covers: from 0 to 10 over a length of
    // 300, labels 50 wide give 1.67, and so a step of 2. Where more than twelve labels fit, it is
    // a twelfth of the range.
    const double target = length / labelWidth > MOST_STEPS
                              ? widthOf(drawn) * (1.0f / MOST_STEPS)
                              : labelWidth * widthOf(drawn) / std::max(length, 1);
    const Step step = roundStepUp(asStep(target));
    // The casts cut towards zero, which can land below a positive minimum or above a negative
    // maximum; the extra 1 steps back inside. With a step of 2, a minimum of 3 gives index 2, the
    // value 4.
    const int64_t first = static_cast<int64_t>(drawn.fMin / step.fSize) + (drawn.fMin > 0 ? 1 : 0);
    const int64_t last = static_cast<int64_t>(drawn.fMax / step.fSize) - (drawn.fMax < 0 ? 1 : 0);

    AxisMarks marks;
    for (int64_t i = first; i <= last; ++i) {
        const auto value = static_cast<float>(static_cast<double>(i) * step.fSize);
        // A step of 0.05 is 5 times e-2, so index 3 is the value 0.15 with the label "15".
        marks.ticks.push_back({value, true, std::to_string(i * step.nMultiplier)});
    }
    marks.szUnitsRow =
        step.nExponent == 0 ? units : unitsRow('e' + std::to_string(step.nExponent), units);
    return marks;
}

ValueRange logRange(ValueRange limits, bool margin) {
    const float min = logBound(limits.fMin);
    // A double, as the ratio of the limits can come near 1e76, far beyond a float. With the
    // margin, 1 to 1000 becomes 1 to about 1995.
    const double max = logBound(limits.fMax);
    return {min, logBound(margin ? max * std::pow(max / min, MARGIN) : max)};
}

AxisMarks logMarks(ValueRange drawn, const std::string& units) {
    const std::string exponent = exponentOf(drawn.fMin);
    AxisMarks marks{{}, unitsRow(exponent, units)};

    // Starts at the power of ten that the minimum is written with. A minimum of 0.02 gives "e-02"
    // and a start at 0.01, whose own tick is skipped as too small, so the first label is "10", at
    // 0.1.
    auto power = static_cast<float>(std::strtod(('1' + exponent).c_str(), nullptr));
    for (int decade = 1; power <= drawn.fMax; ++decade, power *= 10) {
        for (int multiple = 1; multiple <= 9; ++multiple) {
            const float value = static_cast<float>(multiple) * power;
            if (value < drawn.fMin || value > drawn.fMax) continue;
            const bool major = multiple == 1;
            marks.ticks.push_back({value, major, major ? decadeLabel(decade) : ""});
        }
    }
    return marks;
}

const char* decadeLabel(int decade) {
    return decade >= 1 && decade <= std::ssize(DECADE_LABELS) ? DECADE_LABELS[decade - 1] : "";
}
