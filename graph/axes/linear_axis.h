/*
 * An axis on which equal distances stand for equal differences: positions are the values
 * themselves, as in the base class, and the subclass supplies range, labels, marks and movement.
 */
#pragma once

#include "graph/axes/generic_axis.h"

/// Its margin is a tenth of the range on each side.
class LinearAxis : public GenericAxis {
public:
    static constexpr const char* TYPE_NAME = "Linear Axis";

    explicit LinearAxis(Orientation orientation) : GenericAxis(orientation) {}
    // Also turns an axis of another class into a linear one.
    explicit LinearAxis(const GenericAxis& other) : GenericAxis(other) {}

    std::unique_ptr<GenericAxis> clone() const override;
    const char* typeName() const override { return TYPE_NAME; }
    float combine(zPoint a, zPoint b, float value) const override;

private:
    std::optional<ValueRange> chooseRange() override;
    std::string sampleLabel() const override;
    AxisMarks chooseMarks(int length, int labelWidth) const override;
};
