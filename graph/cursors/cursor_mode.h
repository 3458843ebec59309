#pragma once

#include "framework/display.h"
#include "framework/events.h"
#include "graph/cursors/cursor_notifications.h"

class DataSeries;

/// What the mouse and the keys do in a graph. A mode tracks from a press of the left button to its
/// release, and meanwhile shows a mark that is drawn by XOR, so that drawing it again removes it.
///
/// The destructor of each class that draws a mark calls hideOverlay.
class CursorMode {
public:
    virtual ~CursorMode();
    CursorMode(const CursorMode&) = delete;
    CursorMode& operator=(const CursorMode&) = delete;

    // The events answer false, which lets the message go on its way.
    virtual bool keyDown(int /*key*/) { return false; }
    virtual bool keyUp(int /*key*/) { return false; }
    virtual bool mouseMove(const zMouseEvent& event) = 0;
    bool buttonDown(const zMouseEvent& event);
    bool buttonUp(const zMouseEvent& event);

    virtual void showOverlay();
    void hideOverlay();

    virtual void seriesReplaced(const DataSeries* /*replacement*/, const DataSeries* /*old*/) {}

protected:
    /// The mouse cursor comes from the resource of that name, and shows at once.
    CursorMode(GraphWindow& graph, const char* cursorName);

    /// Before the mark is first drawn.
    virtual void begin(zPoint point) = 0;
    /// After the mark has been removed. It sends the readout of the release.
    virtual void finish(zPoint point) = 0;
    virtual HCURSOR trackingCursor() const { return cursor.handle(); }
    virtual void drawMark(zDisplay& display) const = 0;

    bool isTracking() const { return bTracking; }
    /// Draws or removes the mark, unless there is none to be seen.
    void toggleMark();

    void sendReadout(zPoint point, CursorState state) const;
    void sendReadout(Vector3 position, CursorState state = CursorState::Moving) const;

    GraphWindow* pGraph;

private:
    void stopTracking();

    bool bTracking = false;
    bool bOverlayHidden = false;
    zCursor cursor;
    /// What was showing when the tracking began.
    HCURSOR hSavedCursor = nullptr;
};
