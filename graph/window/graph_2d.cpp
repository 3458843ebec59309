#include "graph/window/graph_2d.h"

#include "graph/axes/linear_axis.h"
#include "graph/shapes/poly_shapes.h"
#include "graph/shapes/primitives.h"

namespace {

/// Between the window's edges and the plot area or the axes' texts.
constexpr int INSET = 8;
/// Between the plot area's edges and the ends of the axes.
constexpr int BORDER = 2;
constexpr int BEVEL_CAPACITY = 16;

/// A strip one unit wide from the bottom-left corner to the top-right one, by way of a third.
void addBevel(ShapeGroup& frame, const zRect& plot, zPoint (zRect::*corner)() const,
              zColour colour) {
    const zRect inner = plot.grown(-1, -1);
    PolygonBuilder builder(PenStyle(colour, PS_SOLID, 0), BrushStyle(colour), BEVEL_CAPACITY);
    builder.moveTo(plot.bottomLeft());
    for (const zPoint point : {(plot.*corner)(), plot.topRight(), inner.topRight(),
                               (inner.*corner)(), inner.bottomLeft(), plot.bottomLeft()}) {
        builder.lineTo(point);
    }
    builder.flushTo(frame);
}

}  // namespace

Graph2D::Graph2D(zWindow& parent, const zSizer& sizer) : GraphWindow(parent, sizer) {
    setXAxis(std::make_unique<LinearAxis>(Orientation::Horizontal));
    setYAxis(std::make_unique<LinearAxis>(Orientation::Vertical));
}

void Graph2D::layout(const zRect& client) {
    rcPlot = zRect::at({}, client.size()).grown(-INSET, -INSET);
    rcPlot.left += yAxis()->thickness(display());
    rcPlot.bottom -= xAxis()->thickness(display());

    const zRect ends = rcPlot.grown(-BORDER, -BORDER);
    xAxis()->maxEnd() = {ends.right, rcPlot.bottom};
    xAxis()->minEnd() = {ends.left, rcPlot.bottom};
    yAxis()->maxEnd() = {rcPlot.left, ends.top};
    yAxis()->minEnd() = {rcPlot.left, ends.bottom};
    ptPlotOrigin = ends.bottomLeft();

    buildFrame();
    applyAllRanges();
}

void Graph2D::buildFrame() {
    frame.clear();
    frame.add(std::make_unique<FilledRectShape>(
        rcPlot, BrushStyle(categoryColour(ColourCategory::FrameBackground))));
    addBevel(frame, rcPlot, &zRect::topLeft, categoryColour(ColourCategory::FrameShadow));
    addBevel(frame, rcPlot, &zRect::bottomRight, categoryColour(ColourCategory::FrameHighlight));
}
