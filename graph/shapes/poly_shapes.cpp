/*
 * Gathers a stream of points into runs and turns each run into one polyline or polygon. A jump to
 * another point ends the open run, and so does a flush, which then hands the finished shapes to a
 * group.
 */
#include "graph/shapes/poly_shapes.h"

#include <utility>

#include "core/task.h"

PolyShape::PolyShape(std::vector<zPoint> vertices, const PenStyle& pen, const BrushStyle& brush)
    : PenShape({}, pen.nWidth / 2 + 1, pen, brush), points(std::move(vertices)) {
    computeBounds();
}

void PolyShape::computeBounds() {
    rcBounds = zRect::at(points.front(), {});
    for (const zPoint vertex : points) rcBounds = rcBounds.united(zRect::at(vertex, {}));
}

void PolyBuilder::moveTo(zPoint point) {
    if (!points.empty() && points.back() == point) return;
    endRun();
    points.push_back(point);
}

void PolyBuilder::line(zPoint from, zPoint to) {
    moveTo(from);
    lineTo(to);
}

void PolyBuilder::flushTo(ShapeGroup& group) {
    endRun();
    for (auto& run : std::exchange(runs, {})) group.add(std::move(run));
}

void PolyBuilder::flushTo(ShapeGroup& group, zDisplay& display) {
    endRun();
    // The member is emptied before the first yield, so the loop works on runs that the builder no
    // longer holds.
    for (auto& run : std::exchange(runs, {})) {
        group.addAndDraw(std::move(run), display);
        Task::yieldEvery(DRAWING_STEPS_PER_YIELD);
    }
}

void PolyBuilder::endRun() {
    if (points.empty()) return;
    runs.push_back(makeShape(points));
    points.clear();
}
