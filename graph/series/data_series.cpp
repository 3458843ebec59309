/*
 * Finds the extremes of a series' coordinates, limits its count and computes evenly spaced
 * coordinates.
 */
#include "graph/series/data_series.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace {

template <class Beats>
float extreme(std::span<const float> values, Beats beats) {
    float best = values.empty() ? 0 : values.front();
    for (const float value : values) {
        // A comparison with NaN is false, so NaN never replaces a number, while a leading NaN
        // gives way: NaN, 2, 5 has the largest value 5.
        if (beats(value, best) || std::isnan(best)) best = value;
    }
    return best;
}

}  // namespace

void DataSeries::setCount(uint32_t count) {
    // The values themselves stay, so a lowered count can be raised again.
    nCount = std::min(count, static_cast<uint32_t>(yValues.size()));
}

float DataSeries::largest(const std::vector<float>& values) const {
    return extreme({values.data(), nCount}, std::greater());
}

float DataSeries::smallest(const std::vector<float>& values) const {
    return extreme({values.data(), nCount}, std::less());
}

float EvenSteps::at(uint32_t index) const {
    // Multiplying in double avoids the error that adding up float steps would gather.
    return static_cast<float>(fFirst + static_cast<double>(index) * fStep);
}
