/*
 * Keeps an owned list of shapes with the rectangle around them, and draws, highlights, outlines or
 * erases them one by one. Each of these operations first builds a Canvas, which holds the display
 * locked and supplies the clip. The loops yield to other tasks, which may clear or destroy the
 * group meanwhile, so after a yield they use only locals, the canvas and the list walk. Adding
 * grows the rectangle; removing rebuilds it.
 */
#include "graph/shapes/shape_group.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/task.h"

namespace {

constexpr int BORDER = 1;

zRect visibleLogicalArea(zDisplay& display) {
    return toLogicalRect(display.visibleArea(), display);
}

/// After a yield it touches the list only through the walk, which survives it.
template <class Action>
void forEachYielding(const ShapeList& shapes, Action action) {
    for (Shape* shape : shapes) {
        action(*shape);
        Task::yieldEvery(DRAWING_STEPS_PER_YIELD);
    }
}

}  // namespace

/// Keeps a display locked, and clipped if the group asks for that. It refers back to neither.
class ShapeGroup::Canvas {
public:
    Canvas(const ShapeGroup& group, zDisplay& display, const zRect& clip)
        : context(display.lock()), rcArea(clip) {
        if (!group.bClips) return;
        const zRect& own = group.rcBounds;
        rcArea.left = std::max(own.left, clip.left);
        rcArea.top = std::max(own.top, clip.top);
        // The outer max keeps disjoint areas from turning inside out: a group from 0 to 10 and a
        // clip from 20 to 30 give left 20 and right max(20, 10) = 20, an empty width.
        rcArea.right = std::max(rcArea.left, std::min(own.right, clip.right));
        rcArea.bottom = std::max(rcArea.top, std::min(own.bottom, clip.bottom));
        saved.emplace(context);
        IntersectClipRect(context, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom);
    }

    /// The clip for the shapes.
    const zRect& area() const { return rcArea; }

private:
    // Declared before the saved state, so that the state is restored while the lock is still held.
    zDisplayLock context;
    std::optional<zSavedState> saved;
    // A copy, because the clip passed in may be the group's own rcBounds, which can change or go
    // during a yield.
    zRect rcArea;
};

ShapeGroup::ShapeGroup(zColour background) : Cloneable({}, BORDER), eraseColour(background) {}

ShapeGroup::ShapeGroup(const zRect& clip, zColour background)
    : Cloneable(clip, BORDER), eraseColour(background), bClips(true) {}

ShapeGroup::ShapeGroup(const ShapeGroup& other)
    : Cloneable(other), eraseColour(other.eraseColour), bClips(other.bClips) {
    // Only the shapes need cloning; the bounds arrive with the base copy.
    for (const Shape* child : other.children) children.append(child->clone());
}

void ShapeGroup::add(std::unique_ptr<Shape> shape) {
    if (!shape) return;
    // Comes before the append, because the shape is about to be moved away and because an empty
    // list tells that its extent replaces the old rectangle.
    include(*shape, children.isEmpty());
    children.append(std::move(shape));
}

void ShapeGroup::addAndDraw(std::unique_ptr<Shape> shape, zDisplay& display) {
    if (!shape) return;
    // Drawing comes first, because it is what gives a text its extent.
    const Canvas canvas(*this, display, visibleLogicalArea(display));
    shape->draw(display, canvas.area());
    add(std::move(shape));
}

void ShapeGroup::include(const Shape& shape, bool first) {
    if (bClips) return;
    const zRect added = shape.extent().normalised();
    rcBounds = first ? added : rcBounds.united(added);
}

void ShapeGroup::clear() {
    while (!children.isEmpty()) children.removeLast();
    if (!bClips) rcBounds = {};
}

void ShapeGroup::erase(zDisplay& display, bool invalidate, bool fill) {
    // Takes the extent now, since clear empties the bounds of a group that follows its shapes.
    const Canvas canvas(*this, display, extent());
    // A local copy, as the member may be gone after a yield.
    const zColour colour = eraseColour;
    // The group is empty before the first yield, whatever becomes of the drawing.
    ShapeList erased;
    while (!children.isEmpty()) erased.append(children.removeLast());
    clear();

    if (fill) {
        display.fill(canvas.area(), zBrush(colour));
    } else {
        forEachYielding(
            erased, [&](Shape& shape) { shape.drawHighlighted(display, canvas.area(), colour); });
    }
    if (invalidate) display.invalidate(toDeviceRect(canvas.area(), display));
}

std::unique_ptr<Shape> ShapeGroup::removeLast() {
    std::unique_ptr<Shape> removed = children.removeLast();
    // A union cannot shrink, so the bounds are built again from the remaining shapes, the first
    // one starting afresh; with none left, clear resets them.
    if (children.isEmpty()) clear();
    bool first = true;
    for (const Shape* child : children) include(*child, std::exchange(first, false));
    return removed;
}

std::unique_ptr<Shape> ShapeGroup::removeLastAndErase(zDisplay& display, bool invalidate) {
    std::unique_ptr<Shape> removed = removeLast();
    if (!removed) return nullptr;
    const Canvas canvas(*this, display, visibleLogicalArea(display));
    removed->drawHighlighted(display, canvas.area(), eraseColour);
    if (invalidate) display.invalidate(toDeviceRect(removed->extent(), display));
    return removed;
}

void ShapeGroup::draw(zDisplay& display, const zRect& clip) {
    const Canvas canvas(*this, display, clip);
    forEachYielding(children, [&](Shape& shape) { shape.draw(display, canvas.area()); });
}

void ShapeGroup::draw(zDisplay& display) {
    draw(display, visibleLogicalArea(display));
}

void ShapeGroup::drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) {
    const Canvas canvas(*this, display, clip);
    const zRect& area = canvas.area();
    forEachYielding(children, [&](Shape& shape) { shape.drawHighlighted(display, area, colour); });
    display.invalidate(area.isNull() ? area : toDeviceRect(area, display));
}

void ShapeGroup::drawOutline(zDisplay& display, const zRect& clip) {
    const Canvas canvas(*this, display, clip);
    // Saved before the mode changes, so that the exclusive-or ends with this call.
    const auto saved = display.saveState();
    SetROP2(display.lock(), R2_XORPEN);
    forEachYielding(children, [&](Shape& shape) { shape.drawOutline(display, canvas.area()); });
}
