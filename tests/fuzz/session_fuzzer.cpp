// Offers any bytes to the analyser as a session file. Link it with the engine, and with the
// headless pump and driver of tests/support.
#include <cstdlib>
#include <sstream>

#include "core/task.h"
#include "engine/analyser.h"
#include "engine/impulse_response.h"
#include "tests/support/headless_driver.h"

namespace {

// Calls abort() so that the fuzzer records a failure, and unlike assert it also works in builds
// with NDEBUG.
void require(bool holds) {
    if (!holds) std::abort();
}

std::string saved(Analyser& analyser) {
    std::ostringstream out;
    require(analyser.writeSession(out));
    return out.str();
}

bool opened(Analyser& analyser, const std::string& bytes) {
    std::istringstream in(bytes);
    return analyser.readSession(in);
}

// Waits until the run has really ended, because a session is not read while one is going on.
void addOneBlock(Analyser& analyser) {
    analyser.driverManager().add("headless");
    require(analyser.driverManager().select(TEST_DRIVER_NAME) && analyser.resume());
    analyser.stop();
    while (analyser.isRunning()) Task::yield();
}

/// Results that a refused file could spoil.
const std::string& earlierSession() {
    // Built on the first call and kept, as every input is compared with the same bytes.
    static const std::string bytes = [] {
        Analyser analyser(MIN_FFT_ORDER, true, true);
        addOneBlock(analyser);
        return saved(analyser);
    }();
    return bytes;
}

// Runs one index past either end on purpose: results must stay within their bounds there too.
void readEveryResult(const Analyser& analyser) {
    for (int i = -1; i <= analyser.fftLength(); ++i) {
        for (const auto result :
             {&Analyser::psdA, &Analyser::psdB, &Analyser::instPsdA, &Analyser::instPsdB,
              &Analyser::coherentPower, &Analyser::timeA, &Analyser::timeB, &Analyser::autoCorrA,
              &Analyser::autoCorrB, &Analyser::crossCorr, &Analyser::pdfA, &Analyser::pdfB}) {
            (analyser.*result)(i);
        }
        for (const auto axis : {&Analyser::binFrequency, &Analyser::sampleTime,
                                &Analyser::pdfVoltsA, &Analyser::pdfVoltsB}) {
            (analyser.*axis)(i);
        }
        analyser.crossSpectrum(i);
        // A NaN fails both comparisons, so this also demands a number.
        require(analyser.coherence(i) >= 0 && analyser.coherence(i) <= 1);
        require(std::isfinite(analyser.transferFunction(i).real()));
    }
    const ImpulseResponse response(&analyser);
    for (int i = 0; i < response.length(); ++i) require(std::isfinite(response.value(i)));
}

// A refused input must leave both the generation and the saved bytes as they were. An accepted one
// must be readable, take another block, and survive a round trip through an analyser that starts
// with opposite flags.
void offer(const std::string& bytes) {
    Analyser analyser(MIN_FFT_ORDER, true, true);
    require(opened(analyser, earlierSession()));
    const uint32_t generation = analyser.generation();
    if (!opened(analyser, bytes)) {
        require(analyser.generation() == generation && saved(analyser) == earlierSession());
        return;
    }
    readEveryResult(analyser);
    addOneBlock(analyser);

    Analyser copy(MIN_FFT_ORDER, false, false);
    const std::string written = saved(analyser);
    require(opened(copy, written) && saved(copy) == written);
}

}  // namespace

// Each input is tried twice, alone and laid over a valid session from byte 32 on, which keeps the
// start of the file intact. Input longer than the rest of the session simply extends it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);
    offer(bytes);
    // A whole session is too long to be found by chance, so the bytes are also laid over one.
    offer(std::string(earlierSession()).replace(32, size, bytes));
    return 0;
}
