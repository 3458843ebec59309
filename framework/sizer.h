#pragma once

#include <cstdint>

#include "framework/geometry.h"

/// The side of its container that something clings to.
enum zGravity : uint8_t {
    ZGRAV_LEFT,
    ZGRAV_RIGHT,
    ZGRAV_TOP,
    ZGRAV_BOTTOM,
    /// These two take the room that the four sides leave.
    ZGRAV_MIDDLE,
    ZGRAV_SHARED,
    ZGRAV_NONE
};

/// Where a window goes in its parent: at a fixed rectangle, or docked by a gravity.
class zSizer {
public:
    zSizer() = default;
    explicit zSizer(const zRect& rect) : rcPlace(rect) {}
    /// The thickness, in pixels, counts for the four sides only.
    explicit zSizer(zGravity gravity, int thickness = 0)
        : nGravity(gravity), nThickness(thickness) {}

    zGravity gravity() const { return nGravity; }
    const zRect& rect() const { return rcPlace; }
    bool isDocked() const { return nGravity != ZGRAV_NONE; }
    bool fills() const { return nGravity == ZGRAV_MIDDLE || nGravity == ZGRAV_SHARED; }

    /// The window's place in the room; a window docked to a side takes its strip out of the room.
    zRect claim(zRect& room) const;

private:
    zGravity nGravity = ZGRAV_NONE;
    int nThickness = 0;
    zRect rcPlace;
};
