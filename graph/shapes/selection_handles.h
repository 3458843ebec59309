#pragma once

#include <vector>

#include "framework/geometry.h"

class zDisplay;

/// Subtracts in place, and answers the result too.
constexpr zPoint pointDifference(zPoint& point, zPoint subtracted) {
    return point = point - subtracted;
}

/// Where a square lies, seen from its point.
enum class HandlePlacement {
    Centred,
    Below,
    Above,
    Right,
    Left,
    BelowRight,
    AboveRight,
    BelowLeft,
    AboveLeft,
};

/// Marks a rectangle with a frame and with small squares to grab it by.
class SelectionHandles {
public:
    /// The target is borrowed, and may move.
    explicit SelectionHandles(const zRect* target) : pTarget(target) {}

    static zRect handleRect(zPoint point, HandlePlacement placement, int halfSize);

    /// Whether the point is on a handle, which then becomes the current one, or in the target.
    bool hitTest(zPoint point);
    /// With the display's own brush.
    void draw(zDisplay& display) const;
    void clear();

protected:
    /// The centres of the squares.
    std::vector<zPoint> handles;
    const zPoint* pCurrent = nullptr;

private:
    const zRect* pTarget;
};
