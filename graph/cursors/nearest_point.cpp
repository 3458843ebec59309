#include "graph/cursors/nearest_point.h"

#include <algorithm>
#include <cmath>

#include "graph/series/data_series.h"

namespace {

/// Walks round the series until it has passed x. When no point lies past x, it settles for the last
/// one met that is further that way than the start.
uint32_t walkPast(const DataSeries& series, float x, uint32_t start) {
    const uint32_t count = series.count();
    const float startX = series.x(start);
    const bool upwards = startX < x;
    // The slope is taken on the side to which a rising series would lead, if there is one.
    const uint32_t left = upwards ? std::min(start, count - 2) : std::max(start, 1u) - 1;
    const bool rising = series.x(left + 1) - series.x(left) >= 0;
    const uint32_t step = rising == upwards ? 1 : count - 1;

    uint32_t mark = start;
    uint32_t index = start;
    for (uint32_t steps = 0; steps <= count; ++steps) {
        const float here = series.x(index);
        if (upwards ? here >= x : here < x) return index;
        if (upwards ? here > startX : here < startX) mark = index;
        index = (index + step) % count;
    }
    return mark;
}

}  // namespace

uint32_t nearestPoint(const DataSeries& series, float x, uint32_t start) {
    const uint32_t last = series.count() - 1;
    if (last == 0) return 0;

    const auto distance = [&](uint32_t index) { return std::abs(series.x(index) - x); };
    uint32_t index = walkPast(series, x, std::min(start, last));
    if (index > 0 && distance(index - 1) < distance(index)) --index;
    if (index < last && distance(index + 1) < distance(index)) ++index;
    return index;
}
