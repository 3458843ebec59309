// The box in the world that a graph shows, and how it follows the data.
#pragma once

#include <cstdint>
#include <optional>

#include "graph/window/vector3.h"

class DataSeries;

struct WorldBox {
    WorldBox united(const WorldBox& other) const;

    Vector3 vMin;
    Vector3 vMax;
};

/// The ways in which a range may change, to be combined into a mask. It grows when its maximum
/// rises or its minimum falls.
enum RangePermission : int {
    GROW_X = 1,
    GROW_Y = 2,
    GROW_Z = 4,
    SHRINK_X = 8,
    SHRINK_Y = 16,
    SHRINK_Z = 32,
    ANY_RANGE_CHANGE = 63,
};

Vector3 pointOf(const DataSeries& series, uint32_t index);

/// The smallest box round the points that are finite; nothing when there are none.
std::optional<WorldBox> extentsOf(const DataSeries& series);

/// Takes over each limit of the proposed box that the mask permits.
WorldBox permittedBox(const WorldBox& old, const WorldBox& proposed, int mask);
