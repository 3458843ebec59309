/*
 * Copies the analyser's results into series of points that a graph can draw. A GraphKind joins a
 * caption and axis texts with a reader function, which is mostly an instance of a template that
 * has the analyser's methods as arguments. Real results go through a Grid, which gives the number
 * of points and their even spacing, and then through fill; complex ones get both coordinates from
 * the source's display format. The readers settle the number of points before their loops yield,
 * so a setting that changes meanwhile cannot alter the size of a series being filled.
 */
#include "graph/kinds/graph_kinds.h"

#include <algorithm>

#include "core/task.h"
#include "engine/analyser.h"
#include "engine/impulse_response.h"
#include "graph/series/data_series.h"
#include "graph/series/display_format.h"

namespace {

constexpr uint32_t VALUES_PER_YIELD = 256;

/// Evenly spaced values of x.
struct Grid {
    uint32_t nCount;
    float dx;
    float x0;
};

// The frequency of bin 1 serves as the step, which puts bin 0 at 0 Hz and bin i at i steps.
Grid frequencies(const SeriesSource& source) {
    return {binCount(source.analyser), source.analyser.binFrequency(1), 0};
}

Grid times(const SeriesSource& source) {
    return {static_cast<uint32_t>(source.analyser.fftLength()), source.analyser.sampleTime(1), 0};
}

/// So many lags, of which lag 0 is that many places before the middle.
Grid lags(const Analyser& analyser, uint32_t count, uint32_t early) {
    // With a count of 8 and early 1, x begins at minus half the time of 6 samples, so lag 0 falls
    // on index 3; with early 0 it begins 4 samples back and lag 0 falls on index 4.
    return {count, analyser.sampleTime(1), -0.5f * analyser.sampleTime(count - 2 * early)};
}

Grid autoCorrelationLags(const SeriesSource& source) {
    return lags(source.analyser, correlationCount(source.analyser), 1);
}

Grid crossCorrelationLags(const SeriesSource& source) {
    return lags(source.analyser, correlationCount(source.analyser), 0);
}

Grid voltages(const SeriesSource& source) {
    const Analyser& analyser = source.analyser;
    // The step and the start must come from the same channel as the densities, so the method is
    // picked once and used for both.
    const auto volts = source.bChannelB ? &Analyser::pdfVoltsB : &Analyser::pdfVoltsA;
    const uint32_t count = pdfCount(analyser);
    // Half of the whole span lies below zero, which puts 0 V at index count / 2.
    return {count, (analyser.*volts)(1), -0.5f * (analyser.*volts)(count)};
}

template <class Value>
std::unique_ptr<DataSeries> fill(const Grid& grid, Value valueAt) {
    // The grid is a finished copy by now, so the loop's bound and the size of the series agree
    // even if the analyser changes during a yield.
    auto series = std::make_unique<UniformSeries>(grid.nCount, grid.dx, grid.x0, 0.0f);
    for (uint32_t i = 0; i < grid.nCount; ++i) {
        series->y(i) = valueAt(static_cast<int>(i));
        Task::yieldEvery(VALUES_PER_YIELD);
    }
    return series;
}

using RealResult = float (Analyser::*)(int) const;

// B defaults to A, so a result that belongs to both channels together is read the same way
// whatever bChannelB says.
template <Grid (*GRID)(const SeriesSource&), RealResult A, RealResult B = A>
std::unique_ptr<DataSeries> readReal(const SeriesSource& source) {
    const RealResult result = source.bChannelB ? B : A;
    return fill(GRID(source), [&](int i) { return (source.analyser.*result)(i); });
}

template <Complex (Analyser::*RESULT)(int) const>
std::unique_ptr<DataSeries> readComplex(const SeriesSource& source) {
    // Each point stores its own x, because a format may plot something other than the evenly
    // spaced frequency there, as the locus does with the real part.
    auto series = std::make_unique<XYSeries>(binCount(source.analyser), 0.0f);
    for (uint32_t i = 0; i < series->count(); ++i) {
        // The bin is read once for both coordinates and there is no yield before they are stored,
        // so x and y belong to the same value.
        const Complex value = (source.analyser.*RESULT)(static_cast<int>(i));
        const float frequency = source.analyser.binFrequency(i);
        // The format is used without a test, so a source for a complex kind must bring one.
        series->x(i) = source.pFormat->x(value, frequency);
        series->y(i) = source.pFormat->y(value, frequency);
        Task::yieldEvery(VALUES_PER_YIELD);
    }
    return series;
}

std::unique_ptr<DataSeries> readImpulseResponse(const SeriesSource& source) {
    const ImpulseResponse response(&source.analyser);
    // The lambda refers to the local response, which is sound because fill has made all its calls
    // by the time it returns.
    return fill(lags(source.analyser, response.length(), 1),
                [&](int i) { return response.value(i); });
}

constexpr AxisText FREQUENCY{"Frequency", "[Hz]"};
constexpr AxisText TIME{"Time", "[Sec]"};
// The escape is a superscript two in the Windows Latin character set. A hex escape takes in every
// hex digit that follows, so the next character must not be one.
constexpr AxisText POWER_DENSITY{"Magnitude", "[V\xB2/Hz]"};
constexpr AxisText CORRELATION{"Amplitude", "[V\xB2]"};

}  // namespace

// The header's extern declarations give these constants external linkage; without them a const at
// namespace scope would be private to this source file.
const GraphKind InstSpectrumGraph{"Instantaneous Spectrum",
                                  readReal<frequencies, &Analyser::instPsdA, &Analyser::instPsdB>,
                                  FREQUENCY, POWER_DENSITY};
const GraphKind PowerSpectrumGraph{"Power Spectrum",
                                   readReal<frequencies, &Analyser::psdA, &Analyser::psdB>,
                                   FREQUENCY, POWER_DENSITY};
// Without axis texts the x title stays null, and that is what makes isComplex() true.
const GraphKind CrossSpectrumGraph{"Cross spectrum", readComplex<&Analyser::crossSpectrum>};
const GraphKind TransferFunctionGraph{"Transfer Function",
                                      readComplex<&Analyser::transferFunction>};
const GraphKind CoherenceGraph{
    "Coherance", readReal<frequencies, &Analyser::coherence>, FREQUENCY, {"Magnitude", ""}};
const GraphKind CoherentPowerGraph{
    "Coherant Power", readReal<frequencies, &Analyser::coherentPower>, FREQUENCY, POWER_DENSITY};
const GraphKind InstTimeGraph{"Instantaneous Time",
                              readReal<times, &Analyser::timeA, &Analyser::timeB>,
                              TIME,
                              {"Amplitude", "[V]"}};
const GraphKind AutoCorrelationGraph{
    "Auto Correlation", readReal<autoCorrelationLags, &Analyser::autoCorrA, &Analyser::autoCorrB>,
    TIME, CORRELATION};
const GraphKind CrossCorrelationGraph{
    "Cross Correlation", readReal<crossCorrelationLags, &Analyser::crossCorr>, TIME, CORRELATION};
const GraphKind ImpulseResponseGraph{"Impulse Response", readImpulseResponse, TIME, CORRELATION};
const GraphKind ProbabilityDensityGraph{"Probability Density",
                                        readReal<voltages, &Analyser::pdfA, &Analyser::pdfB>,
                                        {"Voltage", "[V]"},
                                        {"Prob. Density", "[1/V]"},
                                        false};

uint32_t binCount(const Analyser& analyser) {
    const auto half = static_cast<float>(analyser.halfLength());
    // With a half length of 512, an oversampling of 4 gives 128 bins and one of 1 gives 512. The
    // limit of half + 1 takes effect only for factors below 1, and fractions are cut off.
    return static_cast<uint32_t>(std::min(half / analyser.oversampling(), half + 1));
}

uint32_t correlationCount(const Analyser& analyser) {
    // A count of 0 makes the grid empty, so the reader returns a series without points and asks
    // the analyser for no values.
    return analyser.corEnabled() ? analyser.fftLength() : 0;
}

uint32_t pdfCount(const Analyser& analyser) {
    return analyser.pdfEnabled() ? analyser.fftLength() : 0;
}
