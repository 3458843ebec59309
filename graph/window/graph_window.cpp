// How a graph window looks, and how it answers the user.
#include "graph/window/graph_window.h"

#include "framework/menu.h"
#include "graph/cursors/data_cursor.h"
#include "graph/cursors/drag_cursors.h"
#include "graph/window/trace.h"

namespace {

struct MenuItem {
    int nId;
    const char* szText;
};

constexpr MenuItem CURSOR_MODES[] = {
    {CMD_CURSOR_SELECT, "&Select"},     {CMD_CURSOR_ZOOM_IN, "Zoom &In"},
    {CMD_CURSOR_ZOOM_OUT, "Zoom &Out"}, {CMD_CURSOR_PAN, "&Pan"},
    {CMD_CURSOR_DATA, "&Data"},
};

// Holds as long as the five mode commands keep consecutive numbers, from 500 to 504.
bool isCursorMode(int command) {
    return CMD_CURSOR_SELECT <= command && command <= CMD_CURSOR_DATA;
}

int keyOf(const zEvent& event) {
    return static_cast<int>(event.wParam);
}

}  // namespace

// Keys and focus changes reach the parent, which holds the focus, so handlers are added there.
// They capture this, so their registrations are members and go with the window.
GraphWindow::GraphWindow(zWindow& parent, const zSizer& sizer)
    : DrawingPane(parent, sizer),
      frame(categoryColour(ColourCategory::FrameBackground)),
      parentHandlers{
          parent.addHandler(WM_KEYDOWN, [this](zEvent& event) { return onKeyDown(keyOf(event)); }),
          parent.addHandler(WM_KEYUP, [this](zEvent& event) { return onKeyUp(keyOf(event)); }),
          parent.addHandler(WM_SETFOCUS, [this](zEvent&) { return onFocus(true); }),
          parent.addHandler(WM_KILLFOCUS, [this](zEvent&) { return onFocus(false); })},
      propertiesSubscription({this, &GraphWindow::onPropertiesChanged}, EV_PROPERTIES_CHANGED) {
    Notifier::send(EV_GRAPH_COUNT, 1);
}

GraphWindow::~GraphWindow() {
    Notifier::send(EV_GRAPH_COUNT, 0);
}

// Drawing

void GraphWindow::drawContent(zDisplay& target, const zRect& area) {
    // Later layers cover earlier ones: the background, the axes, the frame, then the traces. A
    // paint may yield, so the loops rely on any change to the axes or the series restarting the
    // drawing.
    target.fill(area, zBrush(categoryColour(ColourCategory::WindowBackground)));
    for (const AxisPointer& axis : axes) {
        if (axis) axis->paint(target, area);
    }
    frame.draw(target, area);
    for (DataSeries* each : seriesList) {
        if (each->trace()) each->trace()->paint(target, area);
    }
}

void GraphWindow::hideOverlay() {
    if (pCursorMode) pCursorMode->hideOverlay();
}

void GraphWindow::showOverlay() {
    if (pCursorMode) pCursorMode->showOverlay();
}

PaletteSelection GraphWindow::selectScreenPalette(zDisplay& target) {
    return properties.selectScreenPalette(target);
}

PaletteSelection GraphWindow::selectPrinterPalette(zDisplay& target) {
    return properties.selectPrinterPalette(target);
}

PaletteSelection GraphWindow::selectClipboardPalette(zDisplay& target) {
    return properties.selectClipboardPalette(target);
}

bool GraphWindow::onPropertiesChanged(const Notification&) {
    // The frame's shapes hold the colours they were built with, so new properties need a new
    // layout, not just a repaint.
    layout(clientRect());
    return false;
}

// Commands

bool GraphWindow::onCommand(const zCommandEvent& event) {
    switch (event.nId) {
        case CMD_PRINT: print(); return true;
        case CMD_ZOOM_ALL: zoomAll(); return true;
        case CMD_CLIPBOARD_COPY: copyToClipboard(); return true;
        // Whoever keeps the menus in step makes the change.
        case CMD_AUTO_SCALE: Notifier::send(EV_AUTO_SCALE, !bAutoscale); return true;
        default:
            if (isCursorMode(event.nId)) setCursorMode(event.nId);
            return isCursorMode(event.nId);
    }
}

void GraphWindow::setCursorMode(int mode) {
    // Choosing the mode in force again still makes a fresh cursor; a number that names no mode
    // changes nothing.
    if (isCursorMode(mode)) {
        // The old mode puts the arrow back, so it has to go before the new one comes.
        pCursorMode.reset();
        pCursorMode = makeCursorMode(mode);
        nCursorMode = mode;
        // Zooming and panning set the ranges by hand, which the next fit to the data would
        // override.
        if (mode != CMD_CURSOR_SELECT && mode != CMD_CURSOR_DATA) setAutoscale(false);
    }
    // Carries the mode now in force, not the one asked for, so after an unknown number listeners
    // still learn the real one.
    const CursorModePayload payload{nCursorMode, this};
    Notifier::send(CursorModeNotification(payload));
}

std::unique_ptr<CursorMode> GraphWindow::makeCursorMode(int mode) {
    switch (mode) {
        case CMD_CURSOR_ZOOM_IN: return std::make_unique<ZoomInCursor>(*this);
        case CMD_CURSOR_ZOOM_OUT: return std::make_unique<ZoomOutCursor>(*this);
        case CMD_CURSOR_PAN: return std::make_unique<PanCursor>(*this);
        case CMD_CURSOR_DATA:
            // The data cursor starts on the series chosen last; a selection that stands on none is
            // reset first. In a graph without series the cursor can still be given null.
            if (!selection.current()) selection.reset();
            return std::make_unique<DataCursor>(*this, selection.current());
        default: return nullptr;
    }
}

void GraphWindow::showContextMenu(zPoint point) {
    // The parent's handlers pass the keys on to the cursor mode, so the parent has to hold the
    // focus.
    if (parent()) parent()->setFocus();

    zMenu menu = zMenu::popup();
    for (const auto& [id, label] : CURSOR_MODES) {
        menu.append(id, label, id == nCursorMode ? MF_CHECKED | MF_DISABLED : 0);
    }
    menu.appendSeparator();
    menu.append(CMD_ZOOM_ALL, "&Zoom all");
    menu.append(CMD_AUTO_SCALE, "&Auto scale");
    menu.append(CMD_CLIPBOARD_COPY, "Clipboard &copy");
    // Data mode disables this too, although choosing that mode leaves autoscale as it was.
    menu.enable(CMD_AUTO_SCALE, nCursorMode == CMD_CURSOR_SELECT);
    menu.check(CMD_AUTO_SCALE, bAutoscale);
    menu.track(*this, toScreen(point));
}

// Mouse, keys and focus

bool GraphWindow::onMouseMove(const zMouseEvent& event) {
    // Select mode has no cursor object, so there this handler and those for buttons and keys
    // answer false.
    return pCursorMode && pCursorMode->mouseMove(event);
}

bool GraphWindow::onButtonDown(const zMouseEvent& event) {
    return pCursorMode && pCursorMode->buttonDown(event);
}

bool GraphWindow::onButtonUp(const zMouseEvent& event) {
    // A right button let go during a left drag opens no menu, so the drag is not interrupted. The
    // cursor mode gets the event either way.
    if (event.nMessage == WM_RBUTTONUP && !event.isLeftHeld()) showContextMenu(event.pt);
    return pCursorMode && pCursorMode->buttonUp(event);
}

bool GraphWindow::onKeyDown(int key) {
    return pCursorMode && pCursorMode->keyDown(key);
}

bool GraphWindow::onKeyUp(int key) {
    return pCursorMode && pCursorMode->keyUp(key);
}

bool GraphWindow::onFocus(bool gained) {
    // Tells listeners which graph the parent's keys now work on, or have stopped working on.
    const GraphFocusPayload payload{gained, this};
    Notifier::send(GraphFocusNotification(payload));
    return false;
}
