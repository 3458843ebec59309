// The arithmetic that places a bar's face and its groups.
#pragma once

#include "framework/sizer.h"

constexpr bool isLeftOrRight(zGravity gravity) {
    return gravity == ZGRAV_LEFT || gravity == ZGRAV_RIGHT;
}

constexpr bool isTopOrBottom(zGravity gravity) {
    return gravity == ZGRAV_TOP || gravity == ZGRAV_BOTTOM;
}

constexpr bool isSide(zGravity gravity) {
    return isLeftOrRight(gravity) || isTopOrBottom(gravity);
}

constexpr bool isShared(zGravity gravity) {
    return gravity == ZGRAV_MIDDLE || gravity == ZGRAV_SHARED;
}

/// Swaps x and y for a column, and nothing for a row. So a column is turned into a row, worked out
/// like one, and turned back.
class Turn {
public:
    explicit constexpr Turn(bool column) : bColumn(column) {}

    constexpr zSize operator()(zSize s) const { return bColumn ? zSize{s.height, s.width} : s; }
    constexpr zRect operator()(const zRect& r) const {
        return bColumn ? zRect{r.top, r.left, r.bottom, r.right} : r;
    }

private:
    bool bColumn;
};

/// The outline of the bar's face. The edges that meet the main window's own lie outside the bar.
constexpr zRect frameRect(zGravity gravity, zSize client) {
    constexpr zRect SHIFTS[] = {{-1, -1, 0, 1}, {1, -1, 0, 1},  {-1, -1, 1, 0}, {-1, 0, 1, 1},
                                {-1, -1, 1, 1}, {-1, -1, 1, 1}, {0, 0, 0, 0}};
    const zRect& shift = SHIFTS[gravity];
    return {shift.left, shift.top, client.width - 1 + shift.right,
            client.height - 1 + shift.bottom};
}

/// The strip that something of this size takes along one side of the area.
constexpr zRect stripAlong(zGravity side, zRect area, zSize size) {
    switch (side) {
        case ZGRAV_LEFT: area.right = area.left + size.width; break;
        case ZGRAV_RIGHT: area.left = area.right - size.width; break;
        case ZGRAV_TOP: area.bottom = area.top + size.height; break;
        case ZGRAV_BOTTOM: area.top = area.bottom - size.height; break;
        default: break;
    }
    return area;
}

/// What such a strip and a gap leave of the area; its width or height may be negative.
constexpr zRect areaBeside(zGravity side, zRect area, zSize size, int gap) {
    switch (side) {
        case ZGRAV_LEFT: area.left += size.width + gap; break;
        case ZGRAV_RIGHT: area.right -= size.width + gap; break;
        case ZGRAV_TOP: area.top += size.height + gap; break;
        case ZGRAV_BOTTOM: area.bottom -= size.height + gap; break;
        default: break;
    }
    return area;
}
