/*
 * Implements the drags that zoom and pan. The base class decides when a drag starts and ends; here
 * the end point follows the mouse, the mark is redrawn between start and end, and the release
 * hands both points to a GraphWindow method. The three modes differ only in the resource name,
 * mark function and action given to the constructor.
 */
#include "graph/cursors/drag_cursors.h"

#include "graph/shapes/line_scale.h"
#include "graph/window/graph_window.h"

namespace {

// XOR with 128 flips the top bit of each colour component, so black turns to mid grey and white to
// 127, and the mark shows on either.
constexpr zColour MARK_COLOUR(128, 128, 128);

// The arrow's head, in hundredths of its length.
constexpr float ARROW_LENGTH = 100;
constexpr float HEAD_BASE = 80;
constexpr float HEAD_SPREAD = 4;

void drawBand(zDisplay& display, zPoint start, zPoint end) {
    const auto hollow = display.select(zBrush::stock(NULL_BRUSH));
    display.rectangle(zRect::spanning(start, end));
}

// For a drag of 200 pixels to the right, the head's base lies 160 along, and its two strokes start
// 8 to either side.
void drawArrow(zDisplay& display, zPoint start, zPoint end) {
    const LineScale along({}, end - start, 0.0f, ARROW_LENGTH);
    const LineScale across(along, 0, 0, false);
    const zPoint base = start + along.valueToPoint(HEAD_BASE);
    display.line(start, end);
    display.line(end, base + across.valueToPoint(HEAD_SPREAD));
    display.line(end, base + across.valueToPoint(-HEAD_SPREAD));
}

}  // namespace

bool DragCursor::mouseMove(const zMouseEvent& event) {
    if (isTracking() && event.isLeftHeld()) {
        const zDisplayLock lock = pGraph->display().lock();
        // Removes the mark at the old end point, so it must precede the assignment.
        toggleMark();
        ptEnd = event.pt;
        toggleMark();
    }
    sendReadout(event.pt, CursorState::Moving);
    return false;
}

void DragCursor::finish(zPoint point) {
    ptEnd = point;
    // Sent before the action, which changes the ranges by which the point is converted to world
    // coordinates.
    sendReadout(point, CursorState::Released);
    (pGraph->*pAction)(ptStart, ptEnd);
}

void DragCursor::drawMark(zDisplay& display) const {
    const auto pen = display.select(zPen(MARK_COLOUR));
    pMark(display, ptStart, ptEnd);
}

ZoomInCursor::ZoomInCursor(GraphWindow& graph)
    : DragCursor(graph, "ZOOM_IN", drawBand, &GraphWindow::zoomIn) {}

ZoomOutCursor::ZoomOutCursor(GraphWindow& graph)
    : DragCursor(graph, "ZOOM_OUT", drawBand, &GraphWindow::zoomOut) {}

PanCursor::PanCursor(GraphWindow& graph) : DragCursor(graph, "PAN", drawArrow, &GraphWindow::pan) {}
