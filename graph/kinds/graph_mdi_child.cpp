/*
 * Fills a child window with the graph that a request describes and passes commands on to it. The
 * request may yield no graph, so each use of pGraph tests it first.
 */
#include "graph/kinds/graph_mdi_child.h"

// The base class is complete before pGraph is initialised, so createGraph already gets a
// constructed window as its parent.
GraphMdiChild::GraphMdiChild(zMdiFrame& frame, const NewGraphRequest& request,
                             const GraphProperties* properties)
    : zMdiChild(frame, WS_OVERLAPPEDWINDOW), pGraph(request.createGraph(*this)) {
    if (properties) {
        const zColour background =
            properties->graphColour(static_cast<int>(ColourCategory::WindowBackground));
        setBackground(background);
        if (pGraph) pGraph->setBackground(background);
    }
    setIcon("APPGRAPH");

    // A focus that came before the graph did has not been announced.
    if (hasFocus()) SetFocus(nullptr);
    show();
    setFocus();
}

void GraphMdiChild::setPrintSetup(PrintSetupSlot slot) {
    if (pGraph) pGraph->setPrintSetup(slot);
}

void GraphMdiChild::print() {
    if (pGraph) pGraph->print();
}

void GraphMdiChild::copyToClipboard() {
    if (pGraph) pGraph->copyToClipboard();
}
