/*
 * Places, finds and frames the small squares around a set of points, and frames the target
 * rectangle with them. Drawing and hit testing both go through squareAround, so they agree on each
 * square.
 */
#include "graph/shapes/selection_handles.h"

#include <algorithm>
#include <iterator>

#include "framework/display.h"

namespace {

constexpr int HANDLE_HALF_SIZE = 2;

/// For each placement, the way from the point to the square's centre, in half sizes.
constexpr zPoint CENTRES[] = {{0, 0}, {0, 1},  {0, -1}, {1, 0},  {-1, 0},
                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

zRect squareAround(zPoint centre) {
    return SelectionHandles::handleRect(centre, HandlePlacement::Centred, HANDLE_HALF_SIZE);
}

}  // namespace

zRect SelectionHandles::handleRect(zPoint point, HandlePlacement placement, int halfSize) {
    // The enumerators index CENTRES, so both must keep one order.
    const auto index = static_cast<size_t>(placement);
    if (index >= std::size(CENTRES)) return zRect::at(point, {});
    // Below with half size 2 moves (10, 10) to the centre (10, 12); the square then spans y 10 to
    // 14 and touches the point with its top edge.
    const zPoint centre = point + zPoint{CENTRES[index].x * halfSize, CENTRES[index].y * halfSize};
    return zRect::at(centre, {}).grown(halfSize, halfSize);
}

bool SelectionHandles::hitTest(zPoint point) {
    const auto hit = std::ranges::find_if(
        handles, [point](zPoint handle) { return squareAround(handle).contains(point); });
    // Points into handles, so it holds only until that vector changes.
    pCurrent = hit == handles.end() ? nullptr : &*hit;
    return pCurrent || pTarget->contains(point);
}

void SelectionHandles::draw(zDisplay& display) const {
    const zDisplayLock context = display.lock();
    const auto frame = [&context](const zRect& rect) {
        const RECT area = toWin32(rect);
        FrameRect(context, &area, static_cast<HBRUSH>(GetCurrentObject(context, OBJ_BRUSH)));
    };
    frame(*pTarget);
    for (const zPoint handle : handles) frame(squareAround(handle));
}

void SelectionHandles::clear() {
    handles.clear();
    pCurrent = nullptr;
}
