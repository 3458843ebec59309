#pragma once

#include <memory>
#include <optional>
#include <string>

#include "graph/axes/ticks.h"
#include "graph/graph_properties.h"
#include "graph/shapes/line_scale.h"
#include "graph/shapes/shape_group.h"

/// Ticks and texts go to the left of a vertical axis and below a horizontal one.
enum class Orientation { Vertical, Horizontal };

/// Maps values onto a segment of a graph, and draws its ticks, labels, units and title.
///
/// Lengths and points are in device units, and an offset is a point relative to minEnd(). The
/// mapping and the drawn range are those of the latest drawing: new limits or ends take effect when
/// the axis has been marked dirty and painted. Any floats will do as limits.
class GenericAxis {
public:
    virtual ~GenericAxis() = default;
    GenericAxis& operator=(const GenericAxis&) = delete;

    virtual std::unique_ptr<GenericAxis> clone() const = 0;
    /// Takes over the other's ends, limits, orientation, margin, units and title.
    virtual void assign(const GenericAxis& other);
    virtual const char* typeName() const = 0;

    std::string& title() { return szTitle; }
    std::string& units() { return szUnits; }
    const std::string& units() const { return szUnits; }
    /// Whether the drawn range leaves room beyond the limits.
    bool& margin() { return bMargin; }
    zPoint& maxEnd() { return ptMaxEnd; }
    zPoint& minEnd() { return ptMinEnd; }
    float& max() { return fMax; }
    float& min() { return fMin; }
    /// The values at the two ends; always finite.
    float drawMax() const { return fDrawMax; }
    float drawMin() const { return fDrawMin; }
    bool isVertical() const { return nOrientation == Orientation::Vertical; }

    /// The room that ticks and texts need across the axis.
    int thickness(zDisplay& display) const;

    /// Adds the value's offset to the point, and answers whether the value is in the drawn range.
    /// False, with the point left alone, before the first drawing.
    bool valueToPoint(zPoint& point, float value) const;
    float pointToValue(zPoint offset) const;
    /// Moves the offset onto the axis, between its ends, and answers its value.
    float clamped(zPoint& offset) const;
    /// Moves a value along the axis by the way that leads from offset b to offset a.
    virtual float combine(zPoint a, zPoint b, float value) const = 0;

    void markDirty() { bDirty = true; }
    /// Also invalidates the display's whole window.
    void setDirty(zDisplay& display, bool dirty);
    /// Draws a dirty axis anew. Otherwise replays its picture, which yields.
    void paint(zDisplay& display, const zRect& clip);
    /// Rebuilds the mapping and the picture, and shows it; never yields. An axis that has no length
    /// or nothing to span draws nothing, keeps its mapping and stays dirty.
    void draw(zDisplay& display);

    const ShapeGroup& cachedPicture() const { return picture; }

protected:
    explicit GenericAxis(Orientation orientation);
    GenericAxis(const GenericAxis& other);

    /// What the next drawing spans; none when it cannot be drawn. May repair the limits.
    virtual std::optional<ValueRange> chooseRange() = 0;
    /// A text about as wide as a tick label.
    virtual std::string sampleLabel() const;
    virtual AxisMarks chooseMarks(int length, int labelWidth) const = 0;

    /// Between values and positions, the quantity that runs evenly along the axis.
    virtual bool hasPosition(float /*value*/) const { return true; }
    virtual float toPosition(float value) const { return value; }
    virtual float toValue(float position) const { return position; }
    /// What every offset means before the first drawing.
    virtual float restingPosition() const { return fMin; }
    float positionAt(zPoint offset) const;

    ValueRange drawnRange() const { return {fDrawMin, fDrawMax}; }

private:
    GraphPropertiesTracker properties;
    ShapeGroup picture;
    std::optional<LineScale> lineScale;
    bool bMargin = true;
    Orientation nOrientation;
    std::string szUnits = "[Units]";
    std::string szTitle = "Title";
    zPoint ptMaxEnd;
    zPoint ptMinEnd{10, 0};
    float fMax = 1;
    float fMin = -1;
    float fDrawMax = 1;
    float fDrawMin = -1;
    bool bDirty = true;
};
