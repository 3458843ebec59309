// What graphs are drawn with, and the two families that the single shapes belong to.
#pragma once

#include <memory>

#include "framework/display.h"
#include "graph/cloneable.h"
#include "graph/shapes/styles.h"

/// Between the display's logical and device units. They are the same on a display that cannot tell.
zRect toDeviceRect(const zRect& rect, zDisplay& display);
zRect toLogicalRect(const zRect& rect, zDisplay& display);

enum class VerticalAnchor { Top, Baseline, Bottom };
enum class HorizontalAnchor { Left, Centre, Right };

/// Which point of a text lies on its position.
struct Alignment {
    VerticalAnchor vertical = VerticalAnchor::Top;
    HorizontalAnchor horizontal = HorizontalAnchor::Left;
};

enum class BackgroundMode { Transparent = TRANSPARENT, Opaque = OPAQUE };

/// Everything about a shape is in logical units. It draws only when it intersects the clip, and
/// leaves the display's objects, colours and modes as it found them.
class Shape {
public:
    virtual ~Shape() = default;
    Shape& operator=(const Shape&) = delete;

    virtual std::unique_ptr<Shape> clone() const = 0;

    virtual void draw(zDisplay& display, const zRect& clip) = 0;
    virtual void drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) = 0;
    /// With the pen and brush that the display has.
    virtual void drawOutline(zDisplay& display, const zRect& clip) = 0;

    /// False, with nothing changed, when the shape does not offer the property.
    virtual bool setBrushStyle(const BrushStyle&) { return false; }
    virtual bool setPenStyle(const PenStyle&) { return false; }
    virtual bool setFont(const zFontDescription&) { return false; }
    virtual bool setTextColour(zColour) { return false; }
    virtual bool setBackgroundColour(zColour) { return false; }
    virtual bool setBackgroundMode(BackgroundMode) { return false; }
    virtual bool setAlignment(Alignment) { return false; }

    virtual BrushStyle brushStyle() const { return {}; }
    virtual PenStyle penStyle() const { return {}; }
    virtual zFontDescription font() const { return {}; }
    virtual zColour textColour() const { return ZCOLOUR_BLACK; }
    virtual zColour backgroundColour() const { return ZCOLOUR_BLACK; }
    virtual BackgroundMode backgroundMode() const { return BackgroundMode::Transparent; }
    virtual Alignment alignment() const { return {}; }
    int reserved() const { return 0; }

    /// The bounding rectangle, without and with the reach of the pen.
    zRect rect() const { return rcBounds; }
    zRect extent() const { return rcBounds.grown(nHalfPenWidth, nHalfPenWidth); }
    virtual zPoint origin() const { return rcBounds.topLeft(); }

    bool contains(zPoint point) const { return rcBounds.contains(point); }
    /// Whether the extent and the clip have some area in common; touching is not enough.
    virtual bool intersects(const zRect& clip) const;

protected:
    Shape(const zRect& bounds, int halfPenWidth)
        : rcBounds(bounds.normalised()), nHalfPenWidth(halfPenWidth) {}
    Shape(const Shape&) = default;

    /// Some shapes learn their size from the first display that they are drawn on.
    bool hasSize() const { return rcBounds.size() != zSize{}; }

    zRect rcBounds;

private:
    int nHalfPenWidth;
};

/// A shape that is one GDI call, made with a pen and perhaps a brush.
class PenShape : public Shape {
public:
    PenShape(const zRect& bounds, int halfPenWidth, const PenStyle& pen,
             const BrushStyle& brush = {})
        : Shape(bounds, halfPenWidth), ownPen(pen), ownBrush(brush) {}

    void draw(zDisplay& display, const zRect& clip) override;
    void drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) override;
    void drawOutline(zDisplay& display, const zRect& clip) override;

protected:
    /// The call, with whatever is selected.
    virtual void stroke(zDisplay& display) const = 0;

    PenStyle ownPen;
    BrushStyle ownBrush;
};

/// A shape without a pen, whose rectangle stands for it when it is highlighted or outlined.
class BlockShape : public Shape {
public:
    explicit BlockShape(const zRect& bounds) : Shape(bounds, 0) {}

    void draw(zDisplay& display, const zRect& clip) override;
    void drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) override;
    void drawOutline(zDisplay& display, const zRect& clip) override;

protected:
    virtual void paint(zDisplay& display) = 0;
    virtual void outline(zDisplay& display) const { display.rectangle(rcBounds); }
};
