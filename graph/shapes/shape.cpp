/*
 * Decides whether a shape meets the clip, and with which pen and brush it then draws. Pen shapes
 * run the same stroke for all three drawing operations and differ only in what is selected; block
 * shapes paint, fill their rectangle or outline it. The unit conversions map two opposite corners.
 */
#include "graph/shapes/shape.h"

#include <algorithm>

namespace {

zRect converted(const zRect& rect, zDisplay& display, decltype(&LPtoDP) convert) {
    POINT corners[] = {toWin32(rect.topLeft()), toWin32(rect.bottomRight())};
    if (!convert(display.lock(), corners, 2)) return rect;
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

zRect toDeviceRect(const zRect& rect, zDisplay& display) {
    return converted(rect, display, LPtoDP);
}

zRect toLogicalRect(const zRect& rect, zDisplay& display) {
    return converted(rect, display, DPtoLP);
}

bool Shape::intersects(const zRect& clip) const {
    const zRect own = extent();
    // An extent of 0 to 10 and a clip of 10 to 20 give 10 < 10, so they do not meet; an extent
    // without width never does.
    return std::max(own.left, clip.left) < std::min(own.right, clip.right) &&
           std::max(own.top, clip.top) < std::min(own.bottom, clip.bottom);
}

void PenShape::draw(zDisplay& display, const zRect& clip) {
    if (!intersects(clip)) return;
    // The results are named so that both objects stay selected until the stroke is done.
    const auto brush = display.select(makeBrush(ownBrush));
    const auto pen = display.select(makePen(ownPen));
    stroke(display);
}

void PenShape::drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) {
    if (!intersects(clip)) return;
    const auto brush = display.select(makeHighlightBrush(ownBrush, colour));
    const auto pen = display.select(makeHighlightPen(ownPen, colour));
    stroke(display);
}

void PenShape::drawOutline(zDisplay& display, const zRect& clip) {
    if (intersects(clip)) stroke(display);
}

void BlockShape::draw(zDisplay& display, const zRect& clip) {
    if (intersects(clip)) paint(display);
}

void BlockShape::drawHighlighted(zDisplay& display, const zRect& clip, zColour colour) {
    if (intersects(clip)) display.fill(rcBounds, zBrush(colour));
}

void BlockShape::drawOutline(zDisplay& display, const zRect& clip) {
    if (intersects(clip)) outline(display);
}
