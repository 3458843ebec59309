/*
 * Cuts a window's place out of the room in its parent, so that successive claims share the room
 * out.
 */
#include "framework/sizer.h"

zRect zSizer::claim(zRect& room) const {
    // The limit keeps a strip from taking more than is left.
    const int width = std::min(nThickness, room.width());
    const int height = std::min(nThickness, room.height());
    zRect place = room;
    switch (nGravity) {
        // In a room from 0 to 100, a thickness of 20 gives a place from 0 to 20 and leaves 20 to
        // 100.
        case ZGRAV_LEFT: place.right = room.left += width; break;
        case ZGRAV_RIGHT: place.left = room.right -= width; break;
        case ZGRAV_TOP: place.bottom = room.top += height; break;
        case ZGRAV_BOTTOM: place.top = room.bottom -= height; break;
        case ZGRAV_MIDDLE:
        case ZGRAV_SHARED: break;
        case ZGRAV_NONE: return rcPlace;
    }
    return place;
}
