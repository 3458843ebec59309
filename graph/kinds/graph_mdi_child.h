#pragma once

#include "framework/mdi.h"
#include "graph/kinds/analyser_graph.h"
#include "graph/kinds/new_graph_request.h"

/// The child window of the main frame that holds one graph. Make it with
/// `frame.adopt(std::make_unique<GraphMdiChild>(...))`: its constructor yields, and it is deleted
/// when it has been closed, be that before the constructor is through.
class GraphMdiChild : public zMdiChild {
public:
    /// It stays empty when the request names no graph. The properties may be null.
    GraphMdiChild(zMdiFrame& frame, const NewGraphRequest& request,
                  const GraphProperties* properties);

    /// Null in an empty window, where the other three do nothing.
    AnalyserGraph* graph() const { return pGraph.get(); }
    void setPrintSetup(PrintSetupSlot slot);
    void print();
    void copyToClipboard();

private:
    std::unique_ptr<AnalyserGraph> pGraph;
};
