/*
 * Reads an analyser's result into one or two series and replaces them whenever new results arrive.
 * The constructor attaches the graph, reads and adds the series, then shows the window; later,
 * scheduleRefresh posts a task that runs refresh. Reading yields, so a refresh can run before the
 * constructor has added any series; bMissedRefresh records that, and the constructor then posts
 * another.
 */
#include "graph/kinds/analyser_graph.h"

#include "graph/window/trace.h"

namespace {

const char* lettersOf(Channels channels) {
    switch (channels) {
        case Channels::A: return " A";
        case Channels::B: return " B";
        // Both and Joint read the same in the caption.
        default: return " A,B";
    }
}

void label(GenericAxis& axis, const std::string& title, const std::string& units) {
    axis.title() = title;
    axis.units() = units;
}

}  // namespace

AnalyserGraph::AnalyserGraph(zWindow& parent, const zSizer& sizer, Analyser& analyser,
                             const GraphKind& kind, Channels channels,
                             std::unique_ptr<DisplayFormat> format)
    : Graph2D(parent, sizer),
      pAnalyser(&analyser),
      pKind(&kind),
      nChannel(channels),
      pFormat(std::move(format)) {
    // Attached before the reading, so that results arriving meanwhile are not missed.
    pAnalyser->attachGraph(this);
    // A y range that followed every block both ways would never stand still.
    setRangeMask(GROW_X | SHRINK_X | GROW_Y);
    labelAxes();

    for (std::unique_ptr<DataSeries>& each : readSeries()) {
        auto trace = std::make_unique<LineTrace>(each.get());
        const bool isSecond = each->id() == SERIES_B && kind.bTwoColours;
        trace->colour() =
            categoryColour(isSecond ? ColourCategory::Trace2 : ColourCategory::Trace1);
        each->setTrace(std::move(trace));
        addSeries(std::move(each), true);
    }
    if (bMissedRefresh) scheduleRefresh();

    parent.setText(kind.szCaption + std::string(lettersOf(channels)));
    show();
}

AnalyserGraph::~AnalyserGraph() {
    // The posted body points to this object and must not run after it is gone.
    Task::abandon(refreshBody());
    pAnalyser->detachGraph(this);
}

void AnalyserGraph::labelAxes() {
    if (pFormat) {
        label(*xAxis(), pFormat->xLabel(), pFormat->xUnits());
        label(*yAxis(), pFormat->yLabel(), pFormat->yUnits());
    } else {
        label(*xAxis(), pKind->x.szTitle, pKind->x.szUnits);
        label(*yAxis(), pKind->y.szTitle, pKind->y.szUnits);
    }
    xAxis()->margin() = false;
    yAxis()->margin() = true;
}

void AnalyserGraph::refresh() {
    // Without series there is nothing to replace yet.
    bMissedRefresh = series().isEmpty();
    if (bMissedRefresh) return;
    for (std::unique_ptr<DataSeries>& each : readSeries()) {
        // Taken beforehand, because the order of evaluating arguments is unspecified and the
        // pointer might already have been moved from.
        const int id = each->id();
        replaceSeries(id, std::move(each), false);
    }
}

std::vector<std::unique_ptr<DataSeries>> AnalyserGraph::readSeries() const {
    for (;;) {
        // If the generation goes from 7 to 8 during the reading, the series may mix two settings,
        // so they are dropped and read again.
        const uint32_t generation = pAnalyser->generation();
        std::vector<std::unique_ptr<DataSeries>> read;
        // Joint passes this test and not the next, so its single series bears channel A's id.
        if (nChannel != Channels::B) read.push_back(readSeries(SERIES_A));
        if (nChannel == Channels::B || nChannel == Channels::Both) {
            read.push_back(readSeries(SERIES_B));
        }
        if (pAnalyser->generation() == generation) return read;
    }
}

std::unique_ptr<DataSeries> AnalyserGraph::readSeries(int id) const {
    std::unique_ptr<DataSeries> read = pKind->read({*pAnalyser, id == SERIES_B, pFormat.get()});
    read->id() = id;
    return read;
}
