/*
 * Draws single shapes by handing their stored rectangle to a GDI call. Figures with a pen do so in
 * stroke, where pen and brush are already selected; blocks do so in paint, with their own brush,
 * picture or raster operation. A picture first turns its pixel size into logical units, which then
 * serve the later clip tests.
 */
#include "graph/shapes/primitives.h"

namespace {

/// From an icon's first pixel to its last.
constexpr zSize ICON_SPAN{31, 31};

}  // namespace

bool BoxedShape::setBrushStyle(const BrushStyle& brush) {
    ownBrush = brush;
    return true;
}

bool BoxedShape::setPenStyle(const PenStyle& pen) {
    ownPen = pen;
    return true;
}

void RoundRectShape::stroke(zDisplay& display) const {
    RoundRect(display.lock(), rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom,
              corner.width, corner.height);
}

void EllipseShape::stroke(zDisplay& display) const {
    Ellipse(display.lock(), rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom);
}

void EllipsePartShape::stroke(zDisplay& display) const {
    pCall(display.lock(), rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.bottom, ptStart.x,
          ptStart.y, ptEnd.x, ptEnd.y);
}

void PatBltShape::paint(zDisplay& display) {
    PatBlt(display.lock(), rcBounds.left, rcBounds.top, rcBounds.width(), rcBounds.height(),
           nOperation);
}

void BrushedShape::paint(zDisplay& display) {
    const RECT area = toWin32(rcBounds);
    pCall(display.lock(), &area, makeBrush(ownBrush).handle());
}

void BrushedShape::outline(zDisplay& display) const {
    const zDisplayLock context = display.lock();
    const RECT area = toWin32(rcBounds);
    // Takes the brush that the display has, not ownBrush, because an outline is drawn with the
    // caller's objects.
    pCall(context, &area, static_cast<HBRUSH>(GetCurrentObject(context, OBJ_BRUSH)));
}

void ImageShape::takeSize(zDisplay& display, zSize pixels) {
    if (hasSize()) return;
    // Measured once: 32 pixels at two pixels a unit become 16 units, and later displays keep that
    // size.
    rcBounds = zRect::at(origin(), toLogicalRect(zRect::at({}, pixels), display).size());
}

void BitmapShape::paint(zDisplay& display) {
    if (!bitmap) return;
    takeSize(display, bitmap.size());
    zMemoryDisplay source(bitmap);
    display.copyFrom(source, rcBounds, {}, nOperation);
}

void IconShape::paint(zDisplay& display) {
    if (!icon) return;
    takeSize(display, ICON_SPAN);
    // DrawIcon takes only the corner; the size serves the clip test, highlight and outline.
    DrawIcon(display.lock(), rcBounds.left, rcBounds.top, icon.handle());
}
