#pragma once

#include "graph/cursors/cursor_mode.h"

/// A cross-hair on the point of a series that is nearest in x to the mouse. Tab moves it on to the
/// next series.
class DataCursor : public CursorMode {
public:
    /// The series may be null.
    DataCursor(GraphWindow& graph, const DataSeries* series);
    ~DataCursor() override { hideOverlay(); }

    bool keyUp(int key) override;
    bool mouseMove(const zMouseEvent& event) override;
    void showOverlay() override;
    void seriesReplaced(const DataSeries* replacement, const DataSeries* old) override;

private:
    void begin(zPoint point) override { ptCrosshair = findNearest(point); }
    void finish(zPoint point) override;
    HCURSOR trackingCursor() const override { return trackCursor.handle(); }
    void drawMark(zDisplay& display) const override;

    /// Sends the nearest point's readout and answers where it is; without one, the cross-hair.
    zPoint findNearest(zPoint point);
    void moveCrosshair(zPoint point);

    const DataSeries* pSeries;
    /// Where the next search starts.
    uint32_t nPointIndex = 0;
    zPoint ptCrosshair;
    /// Empty where Windows lacks it, and then no pointer shows beside the cross-hair.
    zCursor trackCursor;
};
