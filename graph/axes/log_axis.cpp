/*
 * Spaces values by their natural logarithm, so that equal distances stand for equal ratios. Limits
 * that have no logarithm are repaired before a range is chosen from them.
 */
#include "graph/axes/log_axis.h"

#include <cmath>

namespace {

constexpr ValueRange FALLBACK_LIMITS{0.001f, 1};
constexpr double TWO_DECADES = 0.01;
constexpr double THREE_DECADES = 0.001;

}  // namespace

std::unique_ptr<GenericAxis> LogAxis::clone() const {
    // The cast selects the constructor that takes a GenericAxis, which sets fLogDrawMin afresh
    // instead of copying it.
    return std::make_unique<LogAxis>(static_cast<const GenericAxis&>(*this));
}

void LogAxis::assign(const GenericAxis& other) {
    GenericAxis::assign(other);
    repairLimits(TWO_DECADES);
}

// Going from the offset of 10 to that of 100 turns 3 into 30.
float LogAxis::combine(zPoint a, zPoint b, float value) const {
    // The ratio is in range even where the values at the two offsets are not.
    const double ratio = std::exp(static_cast<double>(positionAt(a)) - positionAt(b));
    return static_cast<float>(value * ratio);
}

std::optional<ValueRange> LogAxis::chooseRange() {
    repairLimits(THREE_DECADES);
    return logRange({min(), max()}, margin());
}

AxisMarks LogAxis::chooseMarks(int, int) const {
    return logMarks(drawnRange(), units());
}

float LogAxis::toPosition(float value) const {
    return static_cast<float>(std::log(static_cast<double>(value)));
}

float LogAxis::toValue(float position) const {
    return static_cast<float>(std::exp(static_cast<double>(position)));
}

// With a maximum of 50, a minimum of 0 becomes 0.5 on assignment and 0.05 on drawing. A maximum
// that is not positive replaces both limits, even a usable minimum.
void LogAxis::repairLimits(double fraction) {
    if (!hasPosition(max())) {
        max() = FALLBACK_LIMITS.fMax;
        min() = FALLBACK_LIMITS.fMin;
    } else if (!hasPosition(min())) {
        min() = static_cast<float>(max() * fraction);
    }
}
