/*
 * Places ticks, labels, units and title beside an axis, adding each as a shape to the picture and
 * drawing it at once. Two scales in device units do the placing, one for distances along the axis
 * and one for distances away from it. The sample label, measured at construction, fixes the row
 * height, and the latest label given room is remembered to keep the next one clear of it.
 */
#include "graph/axes/axis_painter.h"

#include <cmath>
#include <memory>
#include <utility>

#include "graph/graph_properties.h"
#include "graph/shapes/primitives.h"
#include "graph/shapes/text_shape.h"

namespace {

/// Two labels any closer read as one number.
constexpr int LABEL_SPACING = 2;

zSize measure(zDisplay& display, const std::string& text, const zFontDescription& font) {
    return display.textExtent(text, zFont(font));
}

/// The space between two rows.
double gapFor(int labelHeight) {
    return GraphProperties::majorTickWidth() + 0.2 * labelHeight;
}

int wholeLength(zPoint extent) {
    return toCoordinate(std::hypot(extent.x, extent.y));
}

}  // namespace

// Relies on the order in which the members are declared: acrossScale is built from alongScale, and
// fGap from labelSize. The values of alongScale run from 0 to the extent's length, so each is a
// distance from the minimum end.
AxisPainter::AxisPainter(zDisplay& display, ShapeGroup& picture, zPoint extent, bool vertical,
                         const std::string& sampleLabel)
    : pDisplay(&display),
      pPicture(&picture),
      bVertical(vertical),
      alongScale({}, extent, 0, static_cast<float>(wholeLength(extent))),
      acrossScale(alongScale, 0, 0, vertical),
      labelSize(measure(display, sampleLabel, GraphProperties::unitsFont())),
      fGap(gapFor(labelSize.height)) {}

int AxisPainter::thickness(zDisplay& display, const std::string& title,
                           const std::string& sampleLabel) {
    const int titleHeight =
        title.empty() ? 0 : measure(display, title, GraphProperties::titleFont()).height;
    const int labelHeight = measure(display, sampleLabel, GraphProperties::unitsFont()).height;
    return toCoordinate(titleHeight + (GraphProperties::majorTickLength() + 2.0 * labelHeight +
                                       gapFor(labelHeight)));
}

void AxisPainter::majorTick(zPoint point, const std::string& label) {
    const int tickLength = GraphProperties::majorTickLength();
    tick(point, tickLength);
    // The tick is already drawn, so a crowded label still leaves its mark.
    if (!claimRoom(point, label)) return;
    text(label, GraphProperties::unitsFont(), point + across(tickLength + fGap),
         HorizontalAnchor::Centre);
}

void AxisPainter::minorTick(zPoint point) {
    tick(point, GraphProperties::minorTickLength());
}

void AxisPainter::unitsAndTitle(zPoint end, const std::string& units, const std::string& title) {
    // With labels 15 high, a gap of 4 and ticks 10 long, the units are placed 29 from the axis and
    // the title 48.
    const double row = labelSize.height + fGap;
    const zPoint unitsEnd = end + across(GraphProperties::majorTickLength() + row);
    text(units, GraphProperties::unitsFont(), unitsEnd, HorizontalAnchor::Right);
    text(title, GraphProperties::titleFont(), unitsEnd + across(row), HorizontalAnchor::Right);
}

zPoint AxisPainter::across(double distance) const {
    return acrossScale.valueToPoint(static_cast<float>(distance));
}

bool AxisPainter::claimRoom(zPoint point, const std::string& label) {
    const int width = measure(*pDisplay, label, GraphProperties::unitsFont()).width;
    // Labels are centred on their ticks, so the ticks must be half of both widths apart, plus the
    // spacing: widths of 30 and 20 need 27. A label left out is not remembered; the next is
    // measured against the last that was given room.
    const int needed = (nLabelledWidth + width) / 2 + LABEL_SPACING;
    if (ptLabelled && wholeLength(point - *ptLabelled) < needed) return false;
    ptLabelled = point;
    nLabelledWidth = width;
    return true;
}

void AxisPainter::tick(zPoint point, int tickLength) {
    const PenStyle pen(categoryColour(ColourCategory::AxisTickMark), PS_SOLID,
                       GraphProperties::majorTickWidth());
    pPicture->addAndDraw(std::make_unique<LineShape>(point, point + across(tickLength), pen),
                         *pDisplay);
}

void AxisPainter::text(const std::string& words, const zFontDescription& font, zPoint position,
                       HorizontalAnchor anchor) {
    const zPoint baseline = alongScale.valueToPoint(static_cast<float>(labelSize.width));
    const Alignment alignment{bVertical ? VerticalAnchor::Bottom : VerticalAnchor::Top, anchor};
    auto shape = std::make_unique<RotatedTextShape>(
        words, font, position, position + baseline, categoryColour(ColourCategory::AxisLabel),
        categoryColour(ColourCategory::WindowBackground), BackgroundMode::Transparent, alignment);
    pPicture->addAndDraw(std::move(shape), *pDisplay);
}
