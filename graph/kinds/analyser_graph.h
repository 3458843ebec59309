#pragma once

#include "engine/analyser.h"
#include "graph/kinds/graph_kinds.h"
#include "graph/series/display_format.h"
#include "graph/window/graph_2d.h"

enum class Channels : uint8_t {
    A,
    B,
    /// A series for each.
    Both,
    /// One series that comes from the two together.
    Joint
};

/// Shows one of the analyser's results, and keeps it current.
class AnalyserGraph : public Graph2D, private Refreshable {
public:
    /// Channel A's series, or the only one, and channel B's.
    static constexpr int SERIES_A = 1;
    static constexpr int SERIES_B = 2;

    /// Reads the results as they stand, and so yields. Then it gives the parent its caption and
    /// shows itself. A complex kind needs a format, and the others take none.
    AnalyserGraph(zWindow& parent, const zSizer& sizer, Analyser& analyser, const GraphKind& kind,
                  Channels channels, std::unique_ptr<DisplayFormat> format = nullptr);
    ~AnalyserGraph() override;

    void scheduleRefresh() override { Task::post(refreshBody()); }

private:
    TaskBody refreshBody() { return {this, &AnalyserGraph::refresh}; }
    void refresh();

    void labelAxes();
    /// The graph's series, all from the same settings of the analyser. It yields.
    std::vector<std::unique_ptr<DataSeries>> readSeries() const;
    std::unique_ptr<DataSeries> readSeries(int id) const;

    Analyser* pAnalyser;
    const GraphKind* pKind;
    Channels nChannel;
    std::unique_ptr<DisplayFormat> pFormat;
    /// New results came while the constructor was reading the old ones.
    bool bMissedRefresh = false;
};
