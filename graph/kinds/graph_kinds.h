// The results that a graph can show, and how each is read from the analyser.
#pragma once

#include <cstdint>
#include <memory>

class Analyser;
class DataSeries;
class DisplayFormat;

/// What a series is read from.
struct SeriesSource {
    const Analyser& analyser;
    bool bChannelB;
    /// For a complex result only.
    const DisplayFormat* pFormat;
};

struct AxisText {
    const char* szTitle;
    const char* szUnits;
};

struct GraphKind {
    /// Without the channels' letters.
    const char* szCaption;
    /// Yields, and may then read results that no longer belong together, but always within bounds.
    std::unique_ptr<DataSeries> (*read)(const SeriesSource& source);
    /// A complex result has no texts of its own: they come with the display format.
    AxisText x = {};
    AxisText y = {};
    /// Whether channel B is drawn in a colour of its own.
    bool bTwoColours = true;

    bool isComplex() const { return !x.szTitle; }
};

extern const GraphKind INST_SPECTRUM_GRAPH;
extern const GraphKind POWER_SPECTRUM_GRAPH;
extern const GraphKind CROSS_SPECTRUM_GRAPH;
extern const GraphKind TRANSFER_FUNCTION_GRAPH;
extern const GraphKind COHERENCE_GRAPH;
extern const GraphKind COHERENT_POWER_GRAPH;
extern const GraphKind INST_TIME_GRAPH;
extern const GraphKind AUTO_CORRELATION_GRAPH;
extern const GraphKind CROSS_CORRELATION_GRAPH;
extern const GraphKind IMPULSE_RESPONSE_GRAPH;
extern const GraphKind PROBABILITY_DENSITY_GRAPH;

/// The bins worth showing, which oversampling makes fewer; never more than the spectrum has.
uint32_t binCount(const Analyser& analyser);
/// Both are 0 while their result is switched off.
uint32_t correlationCount(const Analyser& analyser);
uint32_t pdfCount(const Analyser& analyser);
