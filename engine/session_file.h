// The session file, whose layout is in docs/file-formats.md.
#pragma once

#include <iosfwd>
#include <optional>

#include "engine/driver_parameters.h"
#include "engine/results.h"

struct SessionHeader {
    void write(std::ostream& out) const;
    /// Leaves the stream at the body. False when the header is not valid or not all there.
    [[nodiscard]] bool read(std::istream& in);

    DriverParameters parameters;
    uint16_t nFftOrder = 0;
    uint32_t nAvgPeriod = 0;
    uint32_t nFramesAccumulated = 0;
    bool bPdfEnabled = false;
    bool bCorEnabled = false;
    bool bExpAvgEnabled = false;
};

struct Session {
    SessionHeader header;
    Averages averages;
};

/// The header describes the averages. Flushes, and answers whether all has been written.
[[nodiscard]] bool encodeSession(std::ostream& out, const SessionHeader& header,
                                 const Averages& averages);

/// Nothing unless the stream holds a whole and valid session.
std::optional<Session> decodeSession(std::istream& in);

/// Tells the user that a file has been refused.
void reportInvalidSession();
