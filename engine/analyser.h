#pragma once

#include <iosfwd>

#include "core/list.h"
#include "engine/block_processor.h"
#include "engine/complex.h"
#include "engine/driver_manager.h"
#include "engine/scales.h"

/// What the analyser knows of a graph.
class Refreshable {
public:
    /// There are new results. Called from the analyser's own task, so the work belongs in another.
    virtual void scheduleRefresh() = 0;

protected:
    ~Refreshable() = default;
};

/// Takes blocks of N samples on two channels from the selected driver, averages what can be learnt
/// from them, and gives out the results in physical units. H is N / 2.
///
/// A run is a background task, which yields while it waits for a block and while it transforms it.
/// Anything here may be called from a message during those yields.
class Analyser {
public:
    /// The order is MIN_FFT_ORDER to MAX_FFT_ORDER.
    Analyser(int order, bool pdf, bool correlation);
    ~Analyser();

    // Settings

    int fftOrder() const { return averages.nOrder; }
    int fftLength() const { return 1 << fftOrder(); }
    int halfLength() const { return fftLength() / 2; }
    /// Clears all results. False, with nothing changed, during a run and for an order that is the
    /// present one or out of range.
    bool setFftOrder(int order);

    bool pdfEnabled() const { return bPdfEnabled; }
    bool corEnabled() const { return bCorEnabled; }
    bool expAvgEnabled() const { return bExpAvgEnabled; }
    /// Results that are switched on start from zero, and the others stay. A block that is being
    /// processed is finished with the settings that it began with.
    void setPdfEnabled(bool enabled);
    void setCorEnabled(bool enabled);
    void setExpAvgEnabled(bool enabled) { bExpAvgEnabled = enabled; }

    /// In blocks: the length of a linear run, or the memory of the exponential average.
    uint32_t& avgPeriod() { return nAvgPeriod; }
    uint32_t avgPeriod() const { return nAvgPeriod; }

    /// The sections of the analyser, the driver manager and the driver. Reading during a run
    /// leaves the order, the driver and the driver's settings alone.
    void writeIni(IniFile& ini) const;
    void readIni(IniFile& ini);

    // The driver. The four floats are finite and positive, but a file may make them any size.

    DriverManager& driverManager() { return drivers; }
    float oversampling() const { return parameters.fOversampling; }
    float samplingFrequency() const { return parameters.fSamplingFrequency; }
    float vrefA() const { return parameters.fVrefA; }
    float vrefB() const { return parameters.fVrefB; }
    int adcBits() const { return parameters.nAdcBits; }

    /// The driver's own dialogs, centred on a screen point. Nothing happens without a driver.
    void aboutDriver(const zWindow& parent, zPoint centre);
    void configureDriver(const zWindow& parent, bool canChange, zPoint centre);

    // Runs

    /// Begin a run: start() from cleared results and with the driver's present parameters, resume()
    /// from all as it stands. A run in progress just goes on. 1 means that it runs; after any other
    /// answer nothing has changed. 0 means that there is no driver that is set up and opens, and
    /// the rest are the driver's own answers to DrvOpen.
    [[nodiscard]] int start();
    [[nodiscard]] int resume();
    /// Ends the run after the present block, for which the driver has two more seconds.
    void stop() { bStopRequested = true; }
    bool isRunning() const { return bRunning; }
    uint32_t framesAccumulated() const { return nFramesAccumulated; }

    /// A graph is refreshed after every block and when a session has been read. False when it was
    /// attached already, or was not.
    bool attachGraph(Refreshable* graph);
    bool detachGraph(Refreshable* graph);
    void refreshGraphs();

    // Sessions, in binary streams

    /// Flushes the stream, and answers whether all has been written.
    [[nodiscard]] bool writeSession(std::ostream& out);
    /// Replaces the results and their settings with those in the stream. On failure nothing has
    /// changed: a run is in progress, or the user has been told that the file is not valid.
    [[nodiscard]] bool readSession(std::istream& in);
    /// Whether there has been a run since a session was last written.
    bool hasUnsavedData() const { return bUnsavedData; }

    // Results. An index that is out of range, or a result that is switched off, reads as zero.

    /// Moves whenever the results are replaced, resized or rescaled, but not with a new block.
    /// Whoever yields while reading them compares it afterwards, and starts again if it has moved.
    uint32_t generation() const { return nGeneration; }

    /// Bins 0 to H, at binFrequency(bin). The densities are one-sided, in V^2/Hz.
    float psdA(int bin) const;
    float psdB(int bin) const;
    float instPsdA(int bin) const;
    float instPsdB(int bin) const;
    Complex crossSpectrum(int bin) const;
    /// B over A, each as a fraction of its own full scale.
    Complex transferFunction(int bin) const;
    float coherence(int bin) const;
    /// As much of psdB as A accounts for.
    float coherentPower(int bin) const;

    /// Indices 0 to N - 1 of the last block, at sampleTime(i), in volts.
    float timeA(int i) const;
    float timeB(int i) const;
    /// In V^2, at lag i - (H - 1).
    float autoCorrA(int i) const;
    float autoCorrB(int i) const;
    /// In V^2, at lag i - H. At a positive lag B is later than A.
    float crossCorr(int i) const;
    /// In 1/V, at pdfVolts(i) above -Vref.
    float pdfA(int i) const;
    float pdfB(int i) const;

    float binFrequency(uint32_t i) const;
    float sampleTime(uint32_t i) const;
    float pdfVoltsA(uint32_t i) const;
    float pdfVoltsB(uint32_t i) const;

private:
    void allocBuffers(int order);
    void clear();
    void applySwitches();
    void updateScales();

    DriverParameters driverParameters() const;
    void adoptDriverParameters();
    int openDriver();
    void beginRun();
    void pass();
    bool acquire();
    bool waitForBlock(DriverDll& driver);
    void process();

    DriverManager drivers;
    DriverParameters parameters;
    Scales scales;

    bool bPdfEnabled;
    bool bCorEnabled;
    bool bExpAvgEnabled = true;
    uint32_t nAvgPeriod = 32;

    FftVector fftA;
    FftVector fftB;
    LastBlock block;
    Averages averages;
    Weights weights;
    uint32_t nFramesAccumulated = 0;
    uint32_t nFramesThisRun = 0;
    uint32_t nGeneration = 0;

    bool bRunning = false;
    bool bStopRequested = false;
    /// The buffers have to stay in place meanwhile.
    bool bProcessing = false;
    bool bUnsavedData = false;

    List<Refreshable*> graphs;
};
