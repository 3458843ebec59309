#pragma once

#include <memory>

#include "core/list.h"
#include "graph/shapes/shape.h"

using ShapeList = List<std::unique_ptr<Shape>>;
using ShapeIterator = ListIterator<std::unique_ptr<Shape>>;

/// Long drawings yield once in so many shapes or points.
constexpr uint32_t DRAWING_STEPS_PER_YIELD = 128;

/// A picture: shapes that it owns, drawn in the order of adding.
///
/// The three drawing operations and erase yield between shapes. A drawing whose group is cleared or
/// destroyed meanwhile ends there, and one that is abandoned needs neither group nor display to
/// unwind. No other operation yields.
class ShapeGroup : public Cloneable<ShapeGroup, Shape> {
public:
    /// Shapes are erased in the background colour.
    explicit ShapeGroup(zColour background = ZCOLOUR_WHITE);
    ShapeGroup(const ShapeGroup& other);

    const ShapeList& shapes() const { return children; }

    /// Both ignore a null shape.
    void add(std::unique_ptr<Shape> shape);
    void addAndDraw(std::unique_ptr<Shape> shape, zDisplay& display);

    void clear();
    /// Clears the group and paints over its shapes, or with `fill` over its whole extent.
    void erase(zDisplay& display, bool invalidate, bool fill);
    /// Both answer the shape that was added last; null when there is none.
    std::unique_ptr<Shape> removeLast();
    std::unique_ptr<Shape> removeLastAndErase(zDisplay& display, bool invalidate);

    void draw(zDisplay& display, const zRect& clip) override;
    /// All that the display can show.
    void draw(zDisplay& display);

    /// Invalidates the area afterwards.
    void drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) override;
    void drawHighlighted(zDisplay& display, zColour colour) {
        drawHighlighted(display, rcBounds, colour);
    }

    /// In exclusive-or, so that a second call takes the outline off again.
    void drawOutline(zDisplay& display, const zRect& clip) override;

protected:
    ShapeGroup(const zRect& clip, zColour background);

private:
    class Canvas;

    void include(const Shape& shape, bool first);

    ShapeList children;
    zColour eraseColour;
    /// The rectangle is fixed and confines the shapes, in place of following them.
    bool bClips = false;
};

class ClippedShapeGroup : public Cloneable<ClippedShapeGroup, ShapeGroup> {
public:
    explicit ClippedShapeGroup(const zRect& clip, zColour background = ZCOLOUR_WHITE)
        : Cloneable(clip, background) {}
};
