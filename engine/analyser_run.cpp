// A run: from the driver's samples to the averages, one block in each pass.
#include <chrono>
#include <optional>

#include "core/notifier.h"
#include "core/task.h"
#include "engine/analyser.h"

namespace {

using Clock = std::chrono::steady_clock;

/// How long a block may still take once the user has asked to stop or to quit.
constexpr std::chrono::seconds PATIENCE(2);

/// Of the yield counter. Polls yield while it is clear: 128 in a row, and then 128 do not.
constexpr uint32_t POLL_WITHOUT_YIELD_BIT = 0x80;

}  // namespace

int Analyser::start() {
    if (bRunning) return 1;
    if (const int answer = openDriver(); answer != 1) return answer;
    adoptDriverParameters();
    updateScales();
    clear();
    beginRun();
    Notifier::send(EV_ANALYSER_STARTED, 1);
    return 1;
}

int Analyser::resume() {
    if (bRunning) return 1;
    if (const int answer = openDriver(); answer != 1) return answer;
    beginRun();
    Notifier::send(EV_ANALYSER_CONTINUED, 1);
    return 1;
}

int Analyser::openDriver() {
    DriverDll* driver = drivers.driver();
    if (!driver || !driver->createBuffers(fftLength())) return 0;
    const int answer = driver->open();
    if (answer != 1 || driverParameters().isUsable()) return answer;
    driver->close();
    return 0;
}

void Analyser::beginRun() {
    nFramesThisRun = 0;
    bStopRequested = false;
    bRunning = true;
    bUnsavedData = true;
    drivers.setInUse(true);
    Task::post({this, &Analyser::pass});
}

void Analyser::pass() {
    if (acquire()) process();
    refreshGraphs();
    Notifier::send(EV_FRAME_COUNT, static_cast<int32_t>(nFramesAccumulated));
    if (!bStopRequested) {
        // The next pass queues up behind the refreshes.
        Task::repost({this, &Analyser::pass});
        return;
    }
    bRunning = false;
    drivers.driver()->close();
    drivers.setInUse(false);
    Notifier::send(EV_ANALYSER_STOPPED, 0);
}

/// Whether there is a new block that is fit to be processed.
bool Analyser::acquire() {
    DriverDll& driver = *drivers.driver();
    if (!driver.start() || !waitForBlock(driver)) return false;
    bool overloaded = false;
    for (int i = 0; i < fftLength(); ++i) {
        const Q31 a = block.pSamplesA[i] = driver.chA(i);
        const Q31 b = block.pSamplesB[i] = driver.chB(i);
        overloaded = overloaded || scales.isOverloaded(a) || scales.isOverloaded(b);
    }
    return !overloaded;
}

/// False when the block has been given up, and the run with it.
bool Analyser::waitForBlock(DriverDll& driver) {
    std::optional<Clock::time_point> deadline;
    while (!driver.done()) {
        if (!deadline && (bStopRequested || Task::isQuitting())) deadline = Clock::now() + PATIENCE;
        if (deadline && Clock::now() >= *deadline) {
            driver.abort();
            stop();
            return false;
        }
        driver.idle();
        if ((Task::nYieldCounter++ & POLL_WITHOUT_YIELD_BIT) == 0) Task::yield();
    }
    return true;
}

void Analyser::process() {
    // The settings may change in any yield; this block keeps to these.
    const bool exponential = bExpAvgEnabled;
    const uint32_t period = nAvgPeriod;

    if (!exponential || nFramesAccumulated <= period) weights = Weights(nFramesAccumulated);
    if (averages.hasPdf()) {
        const bool isFirst = nFramesAccumulated == 0;
        accumulateDensity(averages.pPdfA, block.pSamplesA, scales.nPdfStep, weights, isFirst);
        accumulateDensity(averages.pPdfB, block.pSamplesB, scales.nPdfStep, weights, isFirst);
    }
    bProcessing = true;
    BlockProcessor(block, averages, fftA, fftB, weights.nAlpha).run();
    bProcessing = false;
    applySwitches();

    ++nFramesThisRun;
    if (nFramesAccumulated < (exponential ? period : UINT32_MAX)) ++nFramesAccumulated;
    if (!exponential && nFramesThisRun >= period) stop();
}

bool Analyser::attachGraph(Refreshable* graph) {
    if (graphs.contains(graph)) return false;
    graphs.append(graph);
    return true;
}

bool Analyser::detachGraph(Refreshable* graph) {
    return graphs.remove(graphs.find(graph)) != nullptr;
}

void Analyser::refreshGraphs() {
    for (Refreshable* graph : graphs) graph->scheduleRefresh();
}
