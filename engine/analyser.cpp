// The analyser's settings, and the buffers and scales that follow from them.
#include "engine/analyser.h"

#include "core/notifier.h"
#include "core/task.h"

Analyser::Analyser(int order, bool pdf, bool correlation)
    : scales(parameters, order),
      bPdfEnabled(pdf),
      bCorEnabled(correlation),
      fftA(order),
      fftB(order),
      block(order),
      averages(order, pdf, correlation) {
    // Has to wait for the body, because fftOrder() reads averages, which must be built first.
    updateScales();
}

Analyser::~Analyser() {
    // A run may be suspended in a yield inside pass(), which must not resume once this object is
    // gone.
    Task::abandon({this, &Analyser::pass});
}

bool Analyser::setFftOrder(int order) {
    if (bRunning || order == fftOrder() || order < MIN_FFT_ORDER || order > MAX_FFT_ORDER) {
        return false;
    }
    allocBuffers(order);
    updateScales();
    return true;
}

void Analyser::setPdfEnabled(bool enabled) {
    bPdfEnabled = enabled;
    applySwitches();
}

void Analyser::setCorEnabled(bool enabled) {
    bCorEnabled = enabled;
    applySwitches();
}

void Analyser::allocBuffers(int order) {
    fftA = fftB = FftVector(order);
    // clear() reads the order back through fftOrder(), so without this line it would rebuild the
    // results at the old size.
    averages.nOrder = order;
    clear();
}

void Analyser::clear() {
    block = LastBlock(fftOrder());
    averages = Averages(fftOrder(), bPdfEnabled, bCorEnabled);
    // At zero the next block counts as the first: process() then computes fresh weights and starts
    // the densities anew.
    nFramesAccumulated = 0;
    ++nGeneration;
}

/// Makes the buffers agree with the switches, unless a block is using them.
void Analyser::applySwitches() {
    // process() calls this again after the block, so a switch that is moved meanwhile takes effect
    // then.
    if (bProcessing) return;
    if (averages.hasPdf() != bPdfEnabled) {
        averages.allocPdfBuffers(bPdfEnabled);
        ++nGeneration;
    }
    if (averages.hasCorrelation() != bCorEnabled) {
        averages.allocCorBuffers(bCorEnabled);
        ++nGeneration;
    }
}

// Needed after a change of the parameters or the order. Order 10, for example, announces 512 as
// the bin count.
void Analyser::updateScales() {
    scales = Scales(parameters, fftOrder());
    ++nGeneration;
    Notifier::send(EV_BIN_COUNT, halfLength());
    Notifier::send(EV_AVG_PERIOD, static_cast<int32_t>(nAvgPeriod));
    Notifier::send(EV_FRAME_COUNT, static_cast<int32_t>(nFramesAccumulated));
}

DriverParameters Analyser::driverParameters() const {
    DriverDll* driver = drivers.driver();
    if (!driver) return {};
    return {driver->oversampling(), driver->samplingFrequency(), driver->vrefChA(),
            driver->vrefChB(), driver->resolutionAdc()};
}

/// A driver that has not been set up counts as none.
void Analyser::adoptDriverParameters() {
    const DriverParameters reported = driverParameters();
    // Only the parameters change here; the scales stay as they were until the caller runs
    // updateScales().
    parameters = reported.isUsable() ? reported : DriverParameters();
}

void Analyser::aboutDriver(const zWindow& parent, zPoint centre) {
    if (DriverDll* driver = drivers.driver()) driver->about(parent, centre);
}

void Analyser::configureDriver(const zWindow& parent, bool canChange, zPoint centre) {
    DriverDll* driver = drivers.driver();
    // An answer of zero or less leaves the parameters and scales alone.
    if (!driver || driver->configure(parent, canChange, centre) <= 0) return;
    adoptDriverParameters();
    updateScales();
}
