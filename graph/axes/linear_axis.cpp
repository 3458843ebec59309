/*
 * Leaves the choice of range, sample label and ticks to the linear tick functions, which work from
 * the limits and the drawn range.
 */
#include "graph/axes/linear_axis.h"

std::unique_ptr<GenericAxis> LinearAxis::clone() const {
    return std::make_unique<LinearAxis>(*this);
}

float LinearAxis::combine(zPoint a, zPoint b, float value) const {
    // Going from the offset of 2 to that of 5 moves a value of 10 to 13.
    return static_cast<float>(static_cast<double>(pointToValue(a)) + value - pointToValue(b));
}

std::optional<ValueRange> LinearAxis::chooseRange() {
    return linearRange({min(), max()}, margin());
}

std::string LinearAxis::sampleLabel() const {
    return linearSampleLabel(drawnRange());
}

AxisMarks LinearAxis::chooseMarks(int length, int labelWidth) const {
    return linearMarks(drawnRange(), length, labelWidth, units());
}
