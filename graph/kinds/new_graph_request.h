#pragma once

#include <memory>

class Analyser;
class AnalyserGraph;
class IniFile;
class zWindow;

/// The numbers that describe a graph. They are those of the New Graph dialog's buttons and of the
/// options file.
enum GraphType : int {
    GRAPH_INST_SPECTRUM_A = 100,
    GRAPH_INST_SPECTRUM_B,
    GRAPH_INST_SPECTRUM_AB,
    GRAPH_POWER_SPECTRUM_A,
    GRAPH_POWER_SPECTRUM_B,
    GRAPH_POWER_SPECTRUM_AB,
    GRAPH_CROSS_SPECTRUM,
    GRAPH_TRANSFER_FUNCTION,
    GRAPH_COHERENCE,
    GRAPH_INST_TIME_A,
    GRAPH_INST_TIME_B,
    GRAPH_INST_TIME_AB,
    GRAPH_AUTO_CORRELATION_A,
    GRAPH_AUTO_CORRELATION_B,
    GRAPH_AUTO_CORRELATION_AB,
    GRAPH_CROSS_CORRELATION,
    GRAPH_IMPULSE_RESPONSE,
    GRAPH_PROBABILITY_DENSITY_A,
    GRAPH_PROBABILITY_DENSITY_B,
};
enum GraphScale : int { X_AXIS_LINEAR = 200, X_AXIS_LOG, Y_AXIS_LINEAR = 300, Y_AXIS_LOG };
enum GraphFormat : int {
    FORMAT_REAL = 400,
    FORMAT_IMAGINARY,
    FORMAT_MAGNITUDE,
    FORMAT_PHASE,
    FORMAT_LOCUS,
};

/// Describes the next graph, and makes it. An options file may have put in any numbers.
class NewGraphRequest {
public:
    explicit NewGraphRequest(Analyser& analyser) : pAnalyser(&analyser) {}

    int& type() { return nType; }
    /// Counts for the cross spectrum and the transfer function only.
    int& format() { return nFormat; }
    int& xAxis() { return nXAxis; }
    int& yAxis() { return nYAxis; }

    /// A graph that fills its parent; null when the numbers name none. It yields.
    std::unique_ptr<AnalyserGraph> createGraph(zWindow& parent) const;

    void writeIni(IniFile& ini) const;
    void readIni(IniFile& ini);

private:
    Analyser* pAnalyser;
    int nType = GRAPH_INST_TIME_AB;
    int nFormat = FORMAT_REAL;
    int nXAxis = X_AXIS_LINEAR;
    int nYAxis = Y_AXIS_LINEAR;
};
