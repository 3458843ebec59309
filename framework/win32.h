// Windows' own header, and the way between its geometry and ours.
#pragma once

#include <windows.h>

#include "framework/geometry.h"

inline POINT toWin32(zPoint p) {
    return {p.x, p.y};
}

inline RECT toWin32(const zRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

inline zPoint fromWin32(POINT p) {
    return {p.x, p.y};
}

inline zRect fromWin32(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}
