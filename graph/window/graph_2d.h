#pragma once

#include "graph/window/graph_window.h"

/// A graph with an X axis below and a Y axis to the left of a sunken plot area. Both start linear.
class Graph2D : public GraphWindow {
public:
    Graph2D(zWindow& parent, const zSizer& sizer);

    const zRect& plotRect() const { return rcPlot; }

protected:
    void layout(const zRect& client) override;

private:
    void buildFrame();

    zRect rcPlot;
};
