#pragma once

#include "graph/axes/generic_axis.h"

/// Its margin is a tenth of the decades, above only. Assigning and drawing repair limits that are
/// not positive; valueToPoint answers false for such a value and leaves the point alone.
class LogAxis : public GenericAxis {
public:
    static constexpr const char* TYPE_NAME = "Log Axis";

    explicit LogAxis(Orientation orientation) : GenericAxis(orientation) {}
    explicit LogAxis(const GenericAxis& other) : GenericAxis(other), fLogDrawMin(0.001f) {}

    std::unique_ptr<GenericAxis> clone() const override;
    void assign(const GenericAxis& other) override;
    const char* typeName() const override { return TYPE_NAME; }
    float combine(zPoint a, zPoint b, float value) const override;

private:
    std::optional<ValueRange> chooseRange() override;
    AxisMarks chooseMarks(int length, int labelWidth) const override;

    bool hasPosition(float value) const override { return value > 0; }
    float toPosition(float value) const override;
    float toValue(float position) const override;
    float restingPosition() const override { return fLogDrawMin; }

    /// A missing minimum becomes this fraction of the maximum.
    void repairLimits(double fraction);

    /// Until the first drawing.
    float fLogDrawMin = 0;
};
