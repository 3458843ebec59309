/*
 * Keeps a series' drawing as a picture, so that a repaint only replays it until something marks it
 * dirty. A dirty trace with a graph clears the picture and has the derived class fill it, using
 * the graph to clip and map the points.
 */
#include "graph/window/trace.h"

#include "graph/shapes/poly_shapes.h"
#include "graph/window/graph_window.h"

Trace::Trace(int width, zColour first, zColour second, const DataSeries* series)
    : picture(zColour(GetSysColor(COLOR_WINDOW))),
      pSeries(series),
      nWidth(width),
      lineColour(first),
      secondColour(second) {}

// The dirty mark takes its default, so the copied picture is replaced at the first paint with a
// graph.
Trace::Trace(const Trace& other)
    : picture(other.picture),
      nWidth(other.nWidth),
      lineColour(other.lineColour),
      secondColour(other.secondColour) {}

void Trace::setDirty(zDisplay& display, bool dirty) {
    display.invalidate(toDeviceRect(picture.extent(), display));
    bDirty = dirty;
}

void Trace::paint(zDisplay& display, const zRect& clip) {
    if (!bDirty) {
        picture.draw(display, clip);
    } else if (pGraph) {
        const zDisplayLock lock = display.lock();
        picture.clear();
        if (pSeries) draw(display);
        // Reached only when draw has run to its end.
        bDirty = false;
    }
}

void LineTrace::draw(zDisplay& display) {
    PolylineBuilder builder(PenStyle(lineColour, PS_SOLID, nWidth), pSeries->count());
    // Starting at 1 lets an empty series or a single point draw nothing, without computing count()
    // - 1.
    for (uint32_t i = 1; i < pSeries->count(); ++i) {
        Vector3 from = pointOf(*pSeries, i - 1);
        Vector3 to = pointOf(*pSeries, i);
        // Clips copies, so the next segment starts from the unclipped point.
        if (pGraph->clipSegment(from, to)) {
            zPoint start;
            zPoint end;
            pGraph->worldToDevice(from, start);
            pGraph->worldToDevice(to, end);
            builder.line(start, end);
        }
        Task::yieldEvery(DRAWING_STEPS_PER_YIELD);
    }
    builder.flushTo(picture, display);
}
