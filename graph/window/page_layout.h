// Where a picture goes on the printed page.
#pragma once

#include "framework/geometry.h"

/// In millimetres.
struct PageMargins {
    void set(int left, int top, int right, int bottom) { *this = {left, right, top, bottom}; }

    /// What the margins leave of a page that measures so many millimetres; it may have no area.
    zRect apply(const zRect& page, zSize millimetres) const;

    int nLeft = 25;
    int nRight = 25;
    int nTop = 25;
    int nBottom = 25;
};

/// The margins of every print.
inline PageMargins pageMargins;

/// The largest rectangle of the picture's shape in the box's top-left corner; null when either has
/// no area.
zRect fitPicture(zSize picture, const zRect& box);
