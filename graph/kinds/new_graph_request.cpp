#include "graph/kinds/new_graph_request.h"

#include "core/ini_file.h"
#include "graph/axes/linear_axis.h"
#include "graph/axes/log_axis.h"
#include "graph/kinds/analyser_graph.h"

namespace {

constexpr char SECTION[] = "NewGraph";

struct Recipe {
    int nType;
    const GraphKind* pKind;
    Channels channels;
};

constexpr Recipe RECIPES[] = {
    {GRAPH_INST_SPECTRUM_A, &INST_SPECTRUM_GRAPH, Channels::A},
    {GRAPH_INST_SPECTRUM_B, &INST_SPECTRUM_GRAPH, Channels::B},
    {GRAPH_INST_SPECTRUM_AB, &INST_SPECTRUM_GRAPH, Channels::Both},
    {GRAPH_POWER_SPECTRUM_A, &POWER_SPECTRUM_GRAPH, Channels::A},
    {GRAPH_POWER_SPECTRUM_B, &POWER_SPECTRUM_GRAPH, Channels::B},
    {GRAPH_POWER_SPECTRUM_AB, &POWER_SPECTRUM_GRAPH, Channels::Both},
    {GRAPH_CROSS_SPECTRUM, &CROSS_SPECTRUM_GRAPH, Channels::Joint},
    {GRAPH_TRANSFER_FUNCTION, &TRANSFER_FUNCTION_GRAPH, Channels::Joint},
    {GRAPH_COHERENCE, &COHERENCE_GRAPH, Channels::Joint},
    {GRAPH_INST_TIME_A, &INST_TIME_GRAPH, Channels::A},
    {GRAPH_INST_TIME_B, &INST_TIME_GRAPH, Channels::B},
    {GRAPH_INST_TIME_AB, &INST_TIME_GRAPH, Channels::Both},
    {GRAPH_AUTO_CORRELATION_A, &AUTO_CORRELATION_GRAPH, Channels::A},
    {GRAPH_AUTO_CORRELATION_B, &AUTO_CORRELATION_GRAPH, Channels::B},
    {GRAPH_AUTO_CORRELATION_AB, &AUTO_CORRELATION_GRAPH, Channels::Both},
    {GRAPH_CROSS_CORRELATION, &CROSS_CORRELATION_GRAPH, Channels::Joint},
    {GRAPH_IMPULSE_RESPONSE, &IMPULSE_RESPONSE_GRAPH, Channels::Joint},
    {GRAPH_PROBABILITY_DENSITY_A, &PROBABILITY_DENSITY_GRAPH, Channels::A},
    {GRAPH_PROBABILITY_DENSITY_B, &PROBABILITY_DENSITY_GRAPH, Channels::B},
};

std::unique_ptr<DisplayFormat> makeFormat(int format) {
    switch (format) {
        case FORMAT_REAL: return std::make_unique<RealFormat>();
        case FORMAT_IMAGINARY: return std::make_unique<ImaginaryFormat>();
        case FORMAT_MAGNITUDE: return std::make_unique<MagnitudeFormat>();
        case FORMAT_PHASE: return std::make_unique<PhaseFormat>();
        case FORMAT_LOCUS: return std::make_unique<LocusFormat>();
        default: return nullptr;
    }
}

/// The graph gives it its orientation, with all other settings.
std::unique_ptr<GenericAxis> makeAxis(int scale, int linear, int logarithmic) {
    if (scale == linear) return std::make_unique<LinearAxis>(Orientation::Horizontal);
    if (scale == logarithmic) return std::make_unique<LogAxis>(Orientation::Horizontal);
    return nullptr;
}

}  // namespace

std::unique_ptr<AnalyserGraph> NewGraphRequest::createGraph(zWindow& parent) const {
    const Recipe* recipe = std::ranges::find(RECIPES, nType, &Recipe::nType);
    if (recipe == std::end(RECIPES)) return nullptr;

    std::unique_ptr<DisplayFormat> view;
    if (recipe->pKind->isComplex()) {
        view = makeFormat(nFormat);
        if (!view) return nullptr;
    }
    if (nType == GRAPH_TRANSFER_FUNCTION) {
        // A ratio has no units. The phase keeps its degrees by itself.
        view->setYUnits("");
        if (nFormat == FORMAT_LOCUS) view->setXUnits("");
    }

    // The numbers may change while the graph is being filled.
    auto horizontal = makeAxis(nXAxis, X_AXIS_LINEAR, X_AXIS_LOG);
    auto vertical = makeAxis(nYAxis, Y_AXIS_LINEAR, Y_AXIS_LOG);
    auto graph = std::make_unique<AnalyserGraph>(parent, zSizer(ZGRAV_MIDDLE), *pAnalyser,
                                                 *recipe->pKind, recipe->channels, std::move(view));
    graph->setXAxis(std::move(horizontal));
    graph->setYAxis(std::move(vertical));
    return graph;
}

void NewGraphRequest::writeIni(IniFile& ini) const {
    const IniSection section(ini, SECTION);
    ini.writeInt(nType, "Type");
    ini.writeInt(nFormat, "Format");
    ini.writeInt(nXAxis, "XAxis");
    ini.writeInt(nYAxis, "YAxis");
}

void NewGraphRequest::readIni(IniFile& ini) {
    const IniSection section(ini, SECTION);
    ini.readInt(nType, "Type", nType);
    ini.readInt(nFormat, "Format", nFormat);
    ini.readInt(nXAxis, "XAxis", nXAxis);
    ini.readInt(nYAxis, "YAxis", nYAxis);
}
