/*
 * Finds the box that a series' finite points fill and decides how far a shown box may follow it,
 * working on each component alone.
 */
#include "graph/window/extents.h"

#include <algorithm>

#include "graph/series/data_series.h"

WorldBox WorldBox::united(const WorldBox& other) const {
    WorldBox box;
    for (const auto k : Vector3::COMPONENTS) {
        box.vMin[k] = std::min(vMin[k], other.vMin[k]);
        box.vMax[k] = std::max(vMax[k], other.vMax[k]);
    }
    return box;
}

Vector3 pointOf(const DataSeries& series, uint32_t index) {
    return {series.x(index), series.y(index), series.z(index)};
}

std::optional<WorldBox> extentsOf(const DataSeries& series) {
    std::optional<WorldBox> box;
    for (uint32_t i = 0; i < series.count(); ++i) {
        const Vector3 point = pointOf(series, i);
        // One NaN or infinite component drops the whole point; the first point kept starts the
        // box.
        if (point.isFinite()) box = box ? box->united({point, point}) : WorldBox{point, point};
    }
    return box;
}

WorldBox permittedBox(const WorldBox& old, const WorldBox& proposed, int mask) {
    WorldBox box = old;
    for (const auto k : Vector3::COMPONENTS) {
        // Shifting by k picks the axis' bit: for Y, GROW_X << 1 is GROW_Y. With growing alone
        // permitted, a maximum of 10 follows a proposed 12 but ignores an 8.
        const bool mayGrow = mask & GROW_X << k;
        const bool mayShrink = mask & SHRINK_X << k;
        if (proposed.vMax[k] > old.vMax[k] ? mayGrow : mayShrink) box.vMax[k] = proposed.vMax[k];
        if (proposed.vMin[k] < old.vMin[k] ? mayGrow : mayShrink) box.vMin[k] = proposed.vMin[k];
    }
    return box;
}
