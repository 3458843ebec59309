#pragma once

#include <array>
#include <vector>

#include "core/list.h"
#include "core/notifier.h"
#include "graph/axes/generic_axis.h"
#include "graph/graph_properties.h"
#include "graph/series/data_series.h"
#include "graph/shapes/shape_group.h"
#include "graph/window/drawing_pane.h"
#include "graph/window/extents.h"
#include "graph/window/graph_commands.h"

class CursorMode;

/// The limits that a user may give a range.
constexpr float lowestAxisLimit() {
    return -1e37f;
}
constexpr float highestAxisLimit() {
    return 1e37f;
}

/// Plots data series in a box of their world, which follows the data or is zoomed and panned.
///
/// It lives in a window that holds the keyboard focus for it. Nothing here yields but the drawing,
/// and whatever changes the picture restarts a drawing that is under way.
class GraphWindow : public DrawingPane {
public:
    using SeriesList = List<std::unique_ptr<DataSeries>>;

    GraphWindow(zWindow& parent, const zSizer& sizer);
    ~GraphWindow() override;

    // Axes, null where the graph has none

    GenericAxis* xAxis() const { return axes[Vector3::X].get(); }
    GenericAxis* yAxis() const { return axes[Vector3::Y].get(); }
    GenericAxis* zAxis() const { return axes[Vector3::Z].get(); }
    bool hasXAxis() const { return xAxis(); }
    bool hasYAxis() const { return yAxis(); }
    bool hasZAxis() const { return zAxis(); }

    /// The new axis takes over the old one's settings and the world's range. Each answers the old
    /// axis; given null, it changes nothing and answers null.
    using AxisPointer = std::unique_ptr<GenericAxis>;
    AxisPointer setXAxis(AxisPointer axis) { return setAxis(Vector3::X, std::move(axis)); }
    AxisPointer setYAxis(AxisPointer axis) { return setAxis(Vector3::Y, std::move(axis)); }
    AxisPointer setZAxis(AxisPointer axis) { return setAxis(Vector3::Z, std::move(axis)); }

    // Ranges

    /// Without the axes' margins. What is written here shows once the ranges have been applied.
    Vector3& worldMax() { return world.vMax; }
    Vector3& worldMin() { return world.vMin; }
    void applyAllRanges();

    /// The RangePermissions that autoscale and zoomAll keep to.
    void setRangeMask(int mask) { nRangeMask = mask; }
    bool isAutoscale() const { return bAutoscale; }
    void setAutoscale(bool on);
    void zoomAll();

    /// By two points of the window. False when they change nothing.
    bool zoomIn(zPoint corner, zPoint opposite);
    bool zoomOut(zPoint corner, zPoint opposite);
    bool pan(zPoint from, zPoint to);

    // Mapping, as the axes were last drawn

    Vector3 deviceToWorld(zPoint point) const;
    /// Answers whether any component lies in its axis' drawn range.
    bool worldToDevice(Vector3 position, zPoint& point) const;
    /// Cuts the segment down to the axes' drawn ranges. False when nothing is left.
    bool clipSegment(Vector3& a, Vector3& b) const;

    // Series. To force is to fit the ranges to the data even when autoscale is off.

    /// The one added last comes first.
    const SeriesList& series() const { return seriesList; }
    void addSeries(std::unique_ptr<DataSeries> added, bool force);
    /// The replacement takes over the place and the trace of the series with that id, which is
    /// answered. Without such a series the answer is null, and the replacement is dropped.
    std::unique_ptr<DataSeries> replaceSeries(int id, std::unique_ptr<DataSeries> replacement,
                                              bool force);
    /// Move the data cursor's choice on, round and round. Null when there is no series.
    DataSeries* nextSelectableSeries();
    DataSeries* previousSelectableSeries();

    // Cursor modes

    /// One of the CMD_CURSOR_ commands.
    int cursorMode() const { return nCursorMode; }
    /// Zooming and panning switch autoscale off. EV_CURSOR_MODE is sent even for a number that
    /// names no mode.
    void setCursorMode(int mode);

protected:
    void drawContent(zDisplay& target, const zRect& area) override;
    void hideOverlay() override;
    void showOverlay() override;
    PaletteSelection selectScreenPalette(zDisplay& target) override;
    PaletteSelection selectPrinterPalette(zDisplay& target) override;
    PaletteSelection selectClipboardPalette(zDisplay& target) override;

    bool onCommand(const zCommandEvent& event) override;
    bool onMouseMove(const zMouseEvent& event) override;
    bool onButtonDown(const zMouseEvent& event) override;
    bool onButtonUp(const zMouseEvent& event) override;
    bool onFocus(bool gained) override;

    /// Where the axes measure their offsets from. The layout sets it, and draws the frame.
    zPoint ptPlotOrigin;
    ShapeGroup frame;

private:
    AxisPointer setAxis(Vector3::Component k, AxisPointer axis);
    /// Fits the box to the data. Answers, for each axis, whether its range has changed.
    std::array<bool, 3> computeExtents();
    void applyExtents();
    void applyRange(Vector3::Component k);
    /// False, with nothing changed, for a box that is not finite.
    bool showBox(const WorldBox& box);
    /// The limit that has what lies at one point of the window lie at the other.
    float movedLimit(Vector3::Component k, zPoint from, zPoint to, float limit) const;
    void onSeriesChanged(bool force);
    void redrawSeries();
    void invalidatePlot();

    std::unique_ptr<CursorMode> makeCursorMode(int mode);
    void showContextMenu(zPoint point);
    bool onKeyDown(int key);
    bool onKeyUp(int key);
    bool onPropertiesChanged(const Notification& notification);

    bool bAutoscale = true;
    int nRangeMask = ANY_RANGE_CHANGE;
    WorldBox world;
    std::array<AxisPointer, 3> axes;
    SeriesList seriesList;
    /// Stands on the series that the data cursor follows.
    ListIterator<std::unique_ptr<DataSeries>> selection{seriesList};
    GraphPropertiesTracker properties;

    int nCursorMode = CMD_CURSOR_SELECT;
    /// Null in Select mode.
    std::unique_ptr<CursorMode> pCursorMode;

    std::vector<zRegistration> parentHandlers;
    ScopedSubscription propertiesSubscription;
};
