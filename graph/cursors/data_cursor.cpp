/*
 * Keeps a cross-hair on a data point while the left button is held. Mouse moves and Tab both go
 * through findNearest, which turns a device position into the nearest point's and sends that
 * point's readout, and then through moveCrosshair, which redraws the mark. The index found last is
 * shared state: each search begins from it.
 */
#include "graph/cursors/data_cursor.h"

#include "graph/cursors/nearest_point.h"
#include "graph/window/graph_window.h"

namespace {

constexpr int TRACK_CURSOR_ID = 32541;
constexpr int CROSSHAIR_ARM = 8;

// With an end pixel left out, as GDI lines do, the + 1 makes both arms equal: for a centre at x =
// 100 the line covers 92 to 108.
void drawCrosshair(zDisplay& display, zPoint centre) {
    display.line(centre + zPoint{0, -CROSSHAIR_ARM}, centre + zPoint{0, CROSSHAIR_ARM + 1});
    display.line(centre + zPoint{-CROSSHAIR_ARM, 0}, centre + zPoint{CROSSHAIR_ARM + 1, 0});
}

}  // namespace

DataCursor::DataCursor(GraphWindow& graph, const DataSeries* series)
    : CursorMode(graph, "DATA"),
      pSeries(series),
      trackCursor(zCursor::fromSystem(TRACK_CURSOR_ID)) {}

bool DataCursor::keyUp(int key) {
    if (key != VK_TAB || !isTracking()) return false;
    pSeries = GetKeyState(VK_SHIFT) < 0 ? pGraph->previousSelectableSeries()
                                        : pGraph->nextSelectableSeries();
    // The search starts at the cross-hair and not at the mouse, so the new series is entered near
    // the same x. If there is no series, the cross-hair stays put.
    moveCrosshair(findNearest(ptCrosshair));
    return false;
}

bool DataCursor::mouseMove(const zMouseEvent& event) {
    if (isTracking() && event.isLeftHeld()) {
        moveCrosshair(findNearest(event.pt));
    } else {
        sendReadout(event.pt, CursorState::Moving);
    }
    return false;
}

void DataCursor::showOverlay() {
    // The values under the cross-hair may be new.
    if (isTracking()) moveCrosshair(findNearest(ptCrosshair));
    // While the mark is hidden, the move above changes only its position, and this call then draws
    // it once at the new place.
    CursorMode::showOverlay();
}

void DataCursor::seriesReplaced(const DataSeries* replacement, const DataSeries* old) {
    if (pSeries == old) pSeries = replacement;
}

void DataCursor::finish(zPoint point) {
    // Tracking is over and the mark removed by now, so a plain assignment does; moveCrosshair is
    // for a mark that may be showing.
    ptCrosshair = findNearest(point);
    sendReadout(point, CursorState::Released);
}

void DataCursor::drawMark(zDisplay& display) const {
    const auto pen = display.select(zPen(ZCOLOUR_WHITE));
    drawCrosshair(display, ptCrosshair);
}

zPoint DataCursor::findNearest(zPoint point) {
    if (!pSeries || pSeries->count() == 0) return ptCrosshair;
    Vector3 position = pGraph->deviceToWorld(point);
    // The index may come from a longer series shown before; nearestPoint limits it to the last
    // point of this one.
    nPointIndex = nearestPoint(*pSeries, position.x, nPointIndex);
    position.x = pSeries->x(nPointIndex);
    position.y = pSeries->y(nPointIndex);
    sendReadout(position);

    zPoint found;
    pGraph->worldToDevice(position, found);
    return found;
}

void DataCursor::moveCrosshair(zPoint point) {
    if (point == ptCrosshair) return;
    const zDisplayLock lock = pGraph->display().lock();
    // This must run while ptCrosshair still holds the old place, or the XOR would leave the old
    // cross-hair behind and draw a stray one.
    toggleMark();
    ptCrosshair = point;
    toggleMark();
}
