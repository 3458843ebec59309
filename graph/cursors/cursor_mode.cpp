/*
 * Runs a mouse drag from press to release for the derived modes, which supply the mark and what
 * happens at either end. buttonDown captures the mouse and calls begin before the first drawing;
 * buttonUp removes the mark and restores the pointer before it calls finish. Each drawing passes
 * through toggleMark, which acts only while tracking and not hidden, so drawings and removals stay
 * paired.
 */
#include "graph/cursors/cursor_mode.h"

#include "graph/window/graph_window.h"

namespace {

std::string unitsOf(GenericAxis* axis) {
    return axis ? axis->units() : "";
}

}  // namespace

CursorMode::CursorMode(GraphWindow& graph, const char* cursorName)
    : pGraph(&graph), cursor(zCursor::fromResource(cursorName)) {
    pGraph->setCursor(cursor.handle());
    SetCursor(cursor.handle());
}

CursorMode::~CursorMode() {
    if (bTracking) stopTracking();
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    pGraph->setCursor(arrow);
    // A cursor cannot be destroyed while it is showing.
    if (GetCursor() == cursor.handle()) SetCursor(arrow);
}

// A second button pressed during a drag changes nothing, since tracking has already begun.
bool CursorMode::buttonDown(const zMouseEvent& event) {
    if (bTracking || !event.isLeftHeld()) return false;
    SetCapture(pGraph->handle());
    begin(event.pt);
    // Must be set before toggleMark, which draws nothing otherwise.
    bTracking = true;
    toggleMark();
    hSavedCursor = SetCursor(trackingCursor());
    pGraph->setCursor(trackingCursor());
    sendReadout(event.pt, CursorState::Pressed);
    return false;
}

bool CursorMode::buttonUp(const zMouseEvent& event) {
    if (!bTracking || event.isLeftHeld()) return false;
    // Has to come first: stopTracking clears the flag that toggleMark tests, and finish may move
    // the points by which the mark is found.
    toggleMark();
    stopTracking();
    finish(event.pt);
    return false;
}

void CursorMode::stopTracking() {
    bTracking = false;
    if (GetCapture() == pGraph->handle()) ReleaseCapture();
    SetCursor(std::exchange(hSavedCursor, nullptr));
    pGraph->setCursor(cursor.handle());
}

void CursorMode::showOverlay() {
    if (std::exchange(bOverlayHidden, false)) toggleMark();
}

// The mark goes before the flag is set. A repeated call does nothing, and a single showOverlay
// undoes any number of them.
void CursorMode::hideOverlay() {
    toggleMark();
    bOverlayHidden = true;
}

void CursorMode::toggleMark() {
    if (!bTracking || bOverlayHidden) return;
    zDisplay& display = pGraph->display();
    const zSavedState saved = display.saveState();
    SetROP2(display.lock(), R2_XORPEN);
    drawMark(display);
}

void CursorMode::sendReadout(zPoint point, CursorState state) const {
    sendReadout(pGraph->deviceToWorld(point), state);
}

void CursorMode::sendReadout(Vector3 position, CursorState state) const {
    // The notification holds only the address of this local, so a receiver that wants the values
    // later must copy them.
    const CursorReadout readout{position, unitsOf(pGraph->xAxis()), unitsOf(pGraph->yAxis()),
                                unitsOf(pGraph->zAxis()), state};
    Notifier::send(CursorPositionNotification(readout));
}
