/*
 * Integer points, sizes and rectangles as plain values that can be computed at compile time. A
 * rectangle stores its edges and derives its size and corners from them. Nothing keeps the edges
 * in order, so width() and height() can be negative until normalised() is called.
 */
#pragma once

#include <algorithm>

/// Laid out like Windows' POINT; y grows downwards.
struct zPoint {
    // Arrays of points reach GDI through a cast, so the fields must stay x, then y, with nothing
    // added.
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(zPoint, zPoint) = default;
    friend constexpr zPoint operator+(zPoint a, zPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr zPoint operator-(zPoint a, zPoint b) { return {a.x - b.x, a.y - b.y}; }
    constexpr zPoint& operator+=(zPoint other) { return *this = *this + other; }
};

struct zSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(zSize, zSize) = default;
};

struct zRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr zRect at(zPoint origin, zSize size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    /// The rectangle with these two corners, whichever they are.
    static constexpr zRect spanning(zPoint a, zPoint b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr zSize size() const { return {width(), height()}; }
    constexpr zPoint topLeft() const { return {left, top}; }
    constexpr zPoint topRight() const { return {right, top}; }
    constexpr zPoint bottomLeft() const { return {left, bottom}; }
    constexpr zPoint bottomRight() const { return {right, bottom}; }
    // Division rounds towards zero: edges 0 and 5 give 2, and -5 and 0 give -2.
    constexpr zPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// All four coordinates are 0: the rectangle stands for "none".
    constexpr bool isNull() const { return *this == zRect{}; }

    /// All four edges count as inside.
    constexpr bool contains(zPoint p) const {
        // From 0 to 10 the width is 10, yet 11 values of x are inside.
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }

    constexpr zRect normalised() const { return spanning(topLeft(), bottomRight()); }

    // Negative amounts shrink, and may cross the edges: 0 to 4 grown by -3 becomes 3 to 1.
    constexpr zRect grown(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    // A null rectangle counts as the point (0, 0): 10 to 20 united with it gives 0 to 20.
    constexpr zRect united(const zRect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const zRect&, const zRect&) = default;
};
