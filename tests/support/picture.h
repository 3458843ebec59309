#pragma once

#include <algorithm>
#include <vector>

#include "framework/colour.h"
#include "framework/geometry.h"

/// Pixels, row by row from the top.
struct Picture {
    zColour at(zPoint point) const { return pixels.at(point.y * size.width + point.x); }
    int count(zColour colour) const { return static_cast<int>(std::ranges::count(pixels, colour)); }

    /// Around all pixels of that colour; null when there are none.
    zRect boundsOf(zColour colour) const {
        zRect bounds;
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (pixels[i] != colour) continue;
            const zRect pixel = zRect::at({i % size.width, i / size.width}, {1, 1});
            bounds = bounds.isNull() ? pixel : bounds.united(pixel);
        }
        return bounds;
    }

    friend bool operator==(const Picture&, const Picture&) = default;

    zSize size;
    std::vector<zColour> pixels;
};
