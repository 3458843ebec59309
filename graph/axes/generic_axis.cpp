/*
 * Keeps the mapping between values and points, and rebuilds it together with the picture on each
 * drawing that has something to span. Drawing asks the subclass for a range, then a sample label,
 * then the marks, which a painter turns into shapes. Values pass through toPosition() before the
 * line scale and through toValue() after it, so one straight scale serves even and logarithmic
 * axes.
 */
#include "graph/axes/generic_axis.h"

#include "graph/axes/axis_painter.h"

namespace {

constexpr const char* TYPICAL_LABEL = " -99.9";

}  // namespace

GenericAxis::GenericAxis(Orientation orientation)
    : picture(zColour(GetSysColor(COLOR_WINDOW))), nOrientation(orientation) {}

// A copy starts dirty, without a line scale and with the default drawn range, so it maps no value
// until it is drawn.
GenericAxis::GenericAxis(const GenericAxis& other)
    : picture(other.picture), nOrientation(other.nOrientation) {
    // No override runs during construction, so the limits arrive as they are, without a log axis'
    // repair.
    GenericAxis::assign(other);
}

void GenericAxis::assign(const GenericAxis& other) {
    ptMaxEnd = other.ptMaxEnd;
    ptMinEnd = other.ptMinEnd;
    fMax = other.fMax;
    fMin = other.fMin;
    nOrientation = other.nOrientation;
    bMargin = other.bMargin;
    szUnits = other.szUnits;
    szTitle = other.szTitle;
}

int GenericAxis::thickness(zDisplay& display) const {
    const zDisplayLock lock = display.lock();
    return AxisPainter::thickness(display, szTitle, TYPICAL_LABEL);
}

std::string GenericAxis::sampleLabel() const {
    return TYPICAL_LABEL;
}

bool GenericAxis::valueToPoint(zPoint& point, float value) const {
    if (!lineScale || !hasPosition(value)) return false;
    point += lineScale->valueToPoint(toPosition(value));
    return fDrawMin <= value && value <= fDrawMax;
}

float GenericAxis::positionAt(zPoint offset) const {
    return lineScale ? lineScale->pointToValue(offset) : restingPosition();
}

float GenericAxis::pointToValue(zPoint offset) const {
    return toValue(positionAt(offset));
}

float GenericAxis::clamped(zPoint& offset) const {
    if (!lineScale) return pointToValue(offset);
    // The comparison is made in positions, as the ends are. On a linear axis drawn from -1 to 1,
    // an offset that snaps to 1.4 is moved to the end at 1, and 1 is answered.
    const float position = lineScale->snap(offset);
    const float highest = toPosition(fDrawMax);
    const float lowest = toPosition(fDrawMin);
    if (lowest <= position && position <= highest) return toValue(position);
    const float end = position > highest ? highest : lowest;
    offset = lineScale->valueToPoint(end);
    return toValue(end);
}

void GenericAxis::setDirty(zDisplay& display, bool dirty) {
    display.invalidate();
    bDirty = dirty;
}

void GenericAxis::paint(zDisplay& display, const zRect& clip) {
    if (bDirty) {
        draw(display);
    } else {
        picture.draw(display, clip);
    }
}

void GenericAxis::draw(zDisplay& display) {
    if (ptMaxEnd == ptMinEnd) return;
    const std::optional<ValueRange> range = chooseRange();
    if (!range) return;

    const zDisplayLock lock = display.lock();
    const zPoint extent = ptMaxEnd - ptMinEnd;
    // Must be set before the calls below: a linear axis reads the drawn range for its sample
    // label, and both kinds read it for their marks.
    fDrawMin = range->fMin;
    fDrawMax = range->fMax;
    lineScale.emplace(zPoint{}, extent, toPosition(fDrawMin), toPosition(fDrawMax));

    picture.clear();
    AxisPainter painter(display, picture, extent, isVertical(), sampleLabel());
    const AxisMarks marks = chooseMarks(painter.length(), painter.labelWidth());
    for (const Tick& tick : marks.ticks) {
        const zPoint point = ptMinEnd + lineScale->valueToPoint(toPosition(tick.fValue));
        if (tick.bMajor) {
            painter.majorTick(point, tick.szLabel);
        } else {
            painter.minorTick(point);
        }
    }
    painter.unitsAndTitle(ptMaxEnd, marks.szUnitsRow, szTitle);
    bDirty = false;
}
