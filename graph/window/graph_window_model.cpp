// What a graph window shows: its axes, ranges and series.
#include "graph/window/graph_window.h"

#include "graph/cursors/cursor_mode.h"
#include "graph/window/clipping.h"
#include "graph/window/trace.h"

// Takes over the new axis and hands back the old one, or null when there was none. A null argument
// also returns null and leaves the present axis in place. The new axis takes its settings from the
// old one before the swap; applyRange then writes the limits from world into it.
GraphWindow::AxisPointer GraphWindow::setAxis(Vector3::Component k, AxisPointer axis) {
    if (!axis) return nullptr;
    if (axes[k]) axis->assign(*axes[k]);
    std::swap(axes[k], axis);
    applyRange(k);
    redrawSeries();
    return axis;
}

// Ranges

std::array<bool, 3> GraphWindow::computeExtents() {
    // Stays empty when there are series but none has extents, and world is then left alone. With
    // no series at all it becomes a default box, so world is still worked out anew.
    std::optional<WorldBox> data;
    if (seriesList.isEmpty()) data.emplace();
    for (const DataSeries* each : seriesList) {
        if (const auto box = extentsOf(*each)) data = data ? data->united(*box) : *box;
    }

    const WorldBox old = world;
    if (data) world = permittedBox(old, *data, nRangeMask);
    std::array<bool, 3> changed{};
    for (const auto k : Vector3::COMPONENTS) {
        // An exact comparison, and only for components that have an axis: a change in world along
        // a missing axis is not reported.
        changed[k] = axes[k] && (world.vMax[k] != old.vMax[k] || world.vMin[k] != old.vMin[k]);
    }
    return changed;
}

void GraphWindow::applyExtents() {
    const std::array<bool, 3> changed = computeExtents();
    for (const auto k : Vector3::COMPONENTS) {
        if (changed[k]) applyRange(k);
    }
    // New limits move every point, so the traces must be drawn again. With the same limits a
    // repaint is enough, and clean traces reuse their pictures.
    if (std::ranges::count(changed, true) > 0) {
        redrawSeries();
    } else {
        invalidatePlot();
    }
}

/// The caller goes on to redraw the series.
void GraphWindow::applyRange(Vector3::Component k) {
    // Copies one component of world into its axis. The axis may then hold another limit than world
    // does, which is why zoomOut and pan read the axis instead.
    if (!axes[k]) return;
    axes[k]->max() = world.vMax[k];
    axes[k]->min() = world.vMin[k];
    axes[k]->markDirty();
    invalidate();
}

void GraphWindow::applyAllRanges() {
    for (const auto k : Vector3::COMPONENTS) applyRange(k);
    redrawSeries();
}

void GraphWindow::redrawSeries() {
    for (DataSeries* each : seriesList) {
        // A dirty trace makes its picture anew at the next paint; a series without a trace has
        // nothing to mark.
        if (each->trace()) each->trace()->markDirty();
    }
    invalidatePlot();
}

/// Every change ends here, and does so last of all: in the layout this call does not return.
void GraphWindow::invalidatePlot() {
    invalidate(frame.extent());
    scheduleRepaint();
}

void GraphWindow::setAutoscale(bool on) {
    // Only the step from off to on rescales. Switching off, or on again, leaves the ranges as they
    // are.
    if (std::exchange(bAutoscale, on) != on && on) applyExtents();
}

void GraphWindow::zoomAll() {
    // The result can be dropped, since every axis is written next whether or not its range
    // changed.
    computeExtents();
    applyAllRanges();
}

// Zooming and panning. Limits are moved from where the axes have them, because a logarithmic axis
// replaces those that are not positive.

bool GraphWindow::zoomIn(zPoint corner, zPoint opposite) {
    const zRect band = zRect::spanning(corner, opposite);
    // A band without width or height, such as a click leaves, would give an axis two equal limits.
    if (band.width() == 0 || band.height() == 0) return false;
    return showBox({deviceToWorld(band.bottomLeft()), deviceToWorld(band.topRight())});
}

bool GraphWindow::zoomOut(zPoint corner, zPoint opposite) {
    const zRect band = zRect::spanning(corner, opposite);
    if (band.width() == 0 || band.height() == 0) return false;
    // Starts from world so that a component without an axis keeps its limits.
    WorldBox box = world;
    for (const auto k : Vector3::COMPONENTS) {
        if (!axes[k]) continue;
        // Each limit is moved as if the axis's own end were dragged to the matching corner of the
        // band, so the present range comes to fill the band and a wider one fills the axis.
        box.vMax[k] = movedLimit(k, axes[k]->maxEnd(), band.topRight(), axes[k]->max());
        box.vMin[k] = movedLimit(k, axes[k]->minEnd(), band.bottomLeft(), axes[k]->min());
    }
    return showBox(box);
}

bool GraphWindow::pan(zPoint from, zPoint to) {
    if (from == to) return false;
    WorldBox box = world;
    for (const auto k : Vector3::COMPONENTS) {
        if (!axes[k]) continue;
        // Both limits go through the same pair of points, read from the axis before showBox
        // overwrites them.
        box.vMax[k] = movedLimit(k, from, to, axes[k]->max());
        box.vMin[k] = movedLimit(k, from, to, axes[k]->min());
    }
    return showBox(box);
}

float GraphWindow::movedLimit(Vector3::Component k, zPoint from, zPoint to, float limit) const {
    // The axis counts from the plot's origin, so both window points are made relative to it first.
    return axes[k]->combine(from - ptPlotOrigin, to - ptPlotOrigin, limit);
}

bool GraphWindow::showBox(const WorldBox& box) {
    // Refuses limits that overflowed or are not numbers before anything is changed; world must be
    // set before applyAllRanges, which reads it.
    if (!box.vMin.isFinite() || !box.vMax.isFinite()) return false;
    world = box;
    applyAllRanges();
    return true;
}

// Mapping

Vector3 GraphWindow::deviceToWorld(zPoint point) const {
    Vector3 position;
    for (const auto k : Vector3::COMPONENTS) {
        // A component without an axis stays 0.
        if (axes[k]) position[k] = axes[k]->pointToValue(point - ptPlotOrigin);
    }
    return position;
}

bool GraphWindow::worldToDevice(Vector3 position, zPoint& point) const {
    point = ptPlotOrigin;
    bool inRange = false;
    for (const auto k : Vector3::COMPONENTS) {
        // Each axis adds its share to the point, so all must be called; a short-circuiting ||
        // would skip some.
        if (axes[k]) inRange |= axes[k]->valueToPoint(point, position[k]);
    }
    return inRange;
}

bool GraphWindow::clipSegment(Vector3& a, Vector3& b) const {
    // The axes clip in turn, each working on what the one before has left of the segment. The
    // first that leaves nothing ends the loop, and a and b may by then have been altered.
    return std::ranges::all_of(Vector3::COMPONENTS, [&](Vector3::Component k) {
        return !axes[k] || clipToRange(a, b, k, axes[k]->drawMin(), axes[k]->drawMax());
    });
}

// Series

void GraphWindow::addSeries(std::unique_ptr<DataSeries> added, bool force) {
    if (added->trace()) added->trace()->setGraph(this);
    seriesList.prepend(std::move(added));
    onSeriesChanged(force);
}

std::unique_ptr<DataSeries> GraphWindow::replaceSeries(int id,
                                                       std::unique_ptr<DataSeries> replacement,
                                                       bool force) {
    // Puts the replacement in the old series' place in the list and returns the old one. When no
    // series has the id, it returns null and the replacement is destroyed with the parameter.
    ListIterator place(seriesList);
    while (place.current() && place.current()->id() != id) place.advance();
    if (!place.current()) return nullptr;

    // Must be asked before the removal, which moves the selection on.
    const bool wasSelected = place.current() == selection.current();
    std::unique_ptr<DataSeries> old = place.removeCurrent();
    // The trace passes to the replacement with its colours and its graph; it is marked dirty
    // because its picture still shows the old data.
    if (std::shared_ptr<Trace> trace = old->takeTrace()) {
        trace->setSeries(replacement.get());
        trace->markDirty();
        replacement->setTrace(std::move(trace));
    }
    // Told while both series are alive.
    if (pCursorMode) pCursorMode->seriesReplaced(replacement.get(), old.get());
    place.insertBeforeCurrent(std::move(replacement));
    // The removal has moved it on to the next series.
    if (wasSelected) selection.retreat();

    onSeriesChanged(force);
    return old;
}

void GraphWindow::onSeriesChanged(bool force) {
    if (bAutoscale || force) {
        applyExtents();
    } else {
        redrawSeries();
    }
}

DataSeries* GraphWindow::nextSelectableSeries() {
    // When the first step finds no series, the second one's result is returned, which lets
    // stepping go round the end of the list.
    return selection.advance() ? selection.current() : selection.advance();
}

DataSeries* GraphWindow::previousSelectableSeries() {
    return selection.retreat() ? selection.current() : selection.retreat();
}
