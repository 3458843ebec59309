#pragma once

#include <memory>

#include "graph/colour_category.h"
#include "graph/shapes/shape_group.h"

class DataSeries;
class GraphWindow;

/// Draws one series in its graph, and keeps the picture until it is marked dirty. It belongs to the
/// series.
class Trace {
public:
    virtual ~Trace() = default;
    Trace& operator=(const Trace&) = delete;

    /// The copy has no series and no graph.
    virtual std::unique_ptr<Trace> clone() const = 0;

    void setSeries(const DataSeries* series) { pSeries = series; }
    void setGraph(const GraphWindow* graph) { pGraph = graph; }
    zColour& colour() { return lineColour; }

    void markDirty() { bDirty = true; }
    /// Also invalidates the picture's area.
    void setDirty(zDisplay& display, bool dirty);
    /// Yields. A drawing that is abandoned leaves the trace dirty, and so does one without a graph.
    void paint(zDisplay& display, const zRect& clip);

protected:
    /// A width of 0 is the thinnest line. The second colour is for kinds of trace that fill.
    Trace(int width, zColour first, zColour second, const DataSeries* series);
    Trace(const Trace& other);

    /// Fills the empty picture and shows it. There is a series and a graph.
    virtual void draw(zDisplay& display) = 0;

    ShapeGroup picture;
    const GraphWindow* pGraph = nullptr;
    const DataSeries* pSeries = nullptr;
    int nWidth;
    zColour lineColour;
    zColour secondColour;

private:
    bool bDirty = true;
};

/// Joins the points in their order, as far as the lines lie within the axes' drawn ranges.
class LineTrace : public Cloneable<LineTrace, Trace> {
public:
    explicit LineTrace(const DataSeries* series)
        : LineTrace(0, DEFAULT_COLOUR, DEFAULT_COLOUR, series) {}
    LineTrace(int width, zColour first, zColour second, const DataSeries* series)
        : Cloneable(width, first, second, series) {}

private:
    static constexpr zColour DEFAULT_COLOUR = categoryColour(ColourCategory::Trace1);

    void draw(zDisplay& display) override;
};
