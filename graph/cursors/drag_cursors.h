// The modes in which a drag changes the graph's ranges.
#pragma once

#include "graph/cursors/cursor_mode.h"

// Holds what the drag modes share: two device points, a function that draws the mark between them,
// and the GraphWindow method that receives them on release.
class DragCursor : public CursorMode {
public:
    // The mark must go here, while drawMark and the points still exist; the base destructor can no
    // longer reach them.
    ~DragCursor() override { hideOverlay(); }

    bool mouseMove(const zMouseEvent& event) override;

protected:
    using Mark = void (*)(zDisplay&, zPoint start, zPoint end);
    using Action = bool (GraphWindow::*)(zPoint start, zPoint end);

    DragCursor(GraphWindow& graph, const char* cursorName, Mark mark, Action action)
        : CursorMode(graph, cursorName), pMark(mark), pAction(action) {}

private:
    // Both points start equal, so the first mark has no extent.
    void begin(zPoint point) override { ptStart = ptEnd = point; }
    void finish(zPoint point) override;
    void drawMark(zDisplay& display) const override;

    Mark pMark;
    Action pAction;
    zPoint ptStart;
    zPoint ptEnd;
};

class ZoomInCursor : public DragCursor {
public:
    explicit ZoomInCursor(GraphWindow& graph);
};

class ZoomOutCursor : public DragCursor {
public:
    explicit ZoomOutCursor(GraphWindow& graph);
};

class PanCursor : public DragCursor {
public:
    explicit PanCursor(GraphWindow& graph);
};
