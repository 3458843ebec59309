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

// The kinds differ in values only, so each is a constant that an AnalyserGraph is made with.
extern const GraphKind InstSpectrumGraph;
extern const GraphKind PowerSpectrumGraph;
extern const GraphKind CrossSpectrumGraph;
extern const GraphKind TransferFunctionGraph;
extern const GraphKind CoherenceGraph;
extern const GraphKind CoherentPowerGraph;
extern const GraphKind InstTimeGraph;
extern const GraphKind AutoCorrelationGraph;
extern const GraphKind CrossCorrelationGraph;
extern const GraphKind ImpulseResponseGraph;
extern const GraphKind ProbabilityDensityGraph;

/// The bins worth showing, which oversampling makes fewer; never more than the spectrum has.
uint32_t binCount(const Analyser& analyser);
/// Both are 0 while their result is switched off.
uint32_t correlationCount(const Analyser& analyser);
uint32_t pdfCount(const Analyser& analyser);
