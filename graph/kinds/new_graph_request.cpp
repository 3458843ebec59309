/*
 * Turns the four numbers of a request into a graph, and keeps them in an options file. The type
 * selects a row of a table, which gives the kind of graph and its channels; a complex kind also
 * needs a display format. The numbers are stored unchecked, and createGraph is where an unknown
 * type or format is turned down.
 */
#include "graph/kinds/new_graph_request.h"

#include "core/ini_file.h"
#include "graph/axes/linear_axis.h"
#include "graph/axes/log_axis.h"
#include "graph/kinds/analyser_graph.h"

namespace {

// Writing and reading share this name, and must use the same keys, or saved numbers are not found
// again.
constexpr char SECTION[] = "NewGraph";

// Holds the address of a kind, not a copy. Addresses are constant expressions, so the table does
// not depend on when the kinds in the other source file are initialised.
struct Recipe {
    int nType;
    const GraphKind* pKind;
    Channels channels;
};

// The types of one family share a kind and differ in their channels only. A type without a row
// here makes createGraph return null.
constexpr Recipe RECIPES[] = {
    {GRAPH_INST_SPECTRUM_A, &InstSpectrumGraph, Channels::A},
    {GRAPH_INST_SPECTRUM_B, &InstSpectrumGraph, Channels::B},
    {GRAPH_INST_SPECTRUM_AB, &InstSpectrumGraph, Channels::Both},
    {GRAPH_POWER_SPECTRUM_A, &PowerSpectrumGraph, Channels::A},
    {GRAPH_POWER_SPECTRUM_B, &PowerSpectrumGraph, Channels::B},
    {GRAPH_POWER_SPECTRUM_AB, &PowerSpectrumGraph, Channels::Both},
    {GRAPH_CROSS_SPECTRUM, &CrossSpectrumGraph, Channels::Joint},
    {GRAPH_TRANSFER_FUNCTION, &TransferFunctionGraph, Channels::Joint},
    {GRAPH_COHERENCE, &CoherenceGraph, Channels::Joint},
    {GRAPH_INST_TIME_A, &InstTimeGraph, Channels::A},
    {GRAPH_INST_TIME_B, &InstTimeGraph, Channels::B},
    {GRAPH_INST_TIME_AB, &InstTimeGraph, Channels::Both},
    {GRAPH_AUTO_CORRELATION_A, &AutoCorrelationGraph, Channels::A},
    {GRAPH_AUTO_CORRELATION_B, &AutoCorrelationGraph, Channels::B},
    {GRAPH_AUTO_CORRELATION_AB, &AutoCorrelationGraph, Channels::Both},
    {GRAPH_CROSS_CORRELATION, &CrossCorrelationGraph, Channels::Joint},
    {GRAPH_IMPULSE_RESPONSE, &ImpulseResponseGraph, Channels::Joint},
    {GRAPH_PROBABILITY_DENSITY_A, &ProbabilityDensityGraph, Channels::A},
    {GRAPH_PROBABILITY_DENSITY_B, &ProbabilityDensityGraph, Channels::B},
};

// Null stands for an unknown number, and createGraph then gives up before any graph is built.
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
    // The horizontal and vertical scales have separate numbers, 200 and 201 against 300 and 301,
    // so the caller says which pair applies.
    if (scale == linear) return std::make_unique<LinearAxis>(Orientation::Horizontal);
    if (scale == logarithmic) return std::make_unique<LogAxis>(Orientation::Horizontal);
    return nullptr;
}

}  // namespace

std::unique_ptr<AnalyserGraph> NewGraphRequest::createGraph(zWindow& parent) const {
    const Recipe* recipe = std::ranges::find(RECIPES, nType, &Recipe::nType);
    if (recipe == std::end(RECIPES)) return nullptr;

    std::unique_ptr<DisplayFormat> view;
    // For a real kind the format number is ignored, even an invalid one, and the view stays null.
    if (recipe->pKind->isComplex()) {
        view = makeFormat(nFormat);
        if (!view) return nullptr;
    }
    // This type's kind is complex, so the view cannot be null here.
    if (nType == GRAPH_TRANSFER_FUNCTION) {
        // A ratio has no units. The phase keeps its degrees by itself.
        view->setYUnits("");
        // Only the locus has the ratio on its x axis too; in the other formats x is a frequency
        // and keeps its unit.
        if (nFormat == FORMAT_LOCUS) view->setXUnits("");
    }

    // The numbers may change while the graph is being filled.
    auto horizontal = makeAxis(nXAxis, X_AXIS_LINEAR, X_AXIS_LOG);
    auto vertical = makeAxis(nYAxis, Y_AXIS_LINEAR, Y_AXIS_LOG);
    // The recipe lies in a constant table, so it stays valid and unchanged while the constructor
    // yields.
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
