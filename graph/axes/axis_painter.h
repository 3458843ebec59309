#pragma once

#include <optional>
#include <string>

#include "graph/shapes/line_scale.h"
#include "graph/shapes/shape_group.h"

/// The rows beside an axis, from the inside out: ticks, labels, units and title.
class AxisPainter {
public:
    /// Draws on the display and into the picture. The extent leads from the axis' minimum end to
    /// its maximum end, and the sample is a text about as wide as a label.
    AxisPainter(zDisplay& display, ShapeGroup& picture, zPoint extent, bool vertical,
                const std::string& sampleLabel);

    /// The room that the rows need.
    static int thickness(zDisplay& display, const std::string& title,
                         const std::string& sampleLabel);

    int length() const { return static_cast<int>(alongScale.range()); }
    int labelWidth() const { return labelSize.width; }

    /// Ticks come in order. A label that would run into the one before is left out.
    void majorTick(zPoint point, const std::string& label);
    void minorTick(zPoint point);
    /// Both texts end level with the point.
    void unitsAndTitle(zPoint end, const std::string& units, const std::string& title);

private:
    zPoint across(double distance) const;
    bool claimRoom(zPoint point, const std::string& label);
    void tick(zPoint point, int tickLength);
    void text(const std::string& words, const zFontDescription& font, zPoint position,
              HorizontalAnchor anchor);

    zDisplay* pDisplay;
    ShapeGroup* pPicture;
    bool bVertical;
    LineScale alongScale;
    LineScale acrossScale;
    zSize labelSize;
    double fGap;
    /// The tick of the latest label, and that label's width.
    std::optional<zPoint> ptLabelled;
    int nLabelledWidth = 0;
};
