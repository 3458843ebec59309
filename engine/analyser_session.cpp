// Between the analyser and a session file.
#include <algorithm>

#include "engine/analyser.h"
#include "engine/session_file.h"

bool Analyser::writeSession(std::ostream& out) {
    const SessionHeader header{.parameters = parameters,
                               .nFftOrder = static_cast<uint16_t>(fftOrder()),
                               .nAvgPeriod = nAvgPeriod,
                               .nFramesAccumulated = nFramesAccumulated,
                               .bPdfEnabled = averages.hasPdf(),
                               .bCorEnabled = averages.hasCorrelation(),
                               .bExpAvgEnabled = bExpAvgEnabled};
    if (!encodeSession(out, header, averages)) return false;
    bUnsavedData = false;
    return true;
}

bool Analyser::readSession(std::istream& in) {
    if (bRunning) return false;
    std::optional<Session> session = decodeSession(in);
    if (!session) {
        reportInvalidSession();
        return false;
    }

    const SessionHeader& header = session->header;
    parameters = header.parameters;
    setFftOrder(header.nFftOrder);
    nAvgPeriod = header.nAvgPeriod;
    nFramesAccumulated = header.nFramesAccumulated;
    bPdfEnabled = header.bPdfEnabled;
    bCorEnabled = header.bCorEnabled;
    bExpAvgEnabled = header.bExpAvgEnabled;
    averages = std::move(session->averages);
    // An exponential average that is past its period keeps its weights, and those of the last run
    // have nothing to do with these results.
    weights = Weights(std::max(std::min(nFramesAccumulated, nAvgPeriod), 1u));

    updateScales();
    refreshGraphs();
    return true;
}
