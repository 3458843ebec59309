#pragma once

#include <windows.h>

/// The pens, brushes, fonts, palettes, bitmaps and device contexts that the process holds. Wine
/// keeps no count, but it answers for a bare index into its table of handles.
inline int liveGdiObjects() {
    int count = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
    }
    return count;
}
