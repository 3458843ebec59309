/*
 * Draws see-through pictures with two-colour masks and raster operations, and paints displays
 * through an off-screen buffer. cutOut() makes a mask and blackens the keyed pixels of the
 * picture; drawMasked() needs both, as it first clears the display where the picture goes and then
 * ORs the picture in.
 */
#include "shell/pictures/memory_canvas.h"

namespace {

/// Destination OR (brush AND NOT source).
constexpr DWORD BRUSH_WHERE_BLACK = 0xBA0B09;

/// Chooses the colours in which the two kinds of pixels of a mask arrive on the display.
void setMaskColours(zDisplay& display, zColour keyed, zColour others) {
    display.setBackgroundColour(keyed);
    display.setTextColour(others);
}

}  // namespace

MaskBitmap::MaskBitmap(const zBitmap& source, zColour key) : zBitmap(monochrome(source.size())) {
    MemoryCanvas from(source);
    MemoryCanvas to(*this);
    // Copied to a monochrome bitmap, a pixel equal to the source's background colour turns white
    // and any other black, so this has to precede the copy.
    from.setBackgroundColour(key);
    from.copyTo(to, to.visibleArea());
}

void MemoryCanvas::copyTo(zDisplay& destination, const zRect& target, zPoint from,
                          DWORD operation) {
    destination.copyFrom(*this, target, from, operation);
}

void MemoryCanvas::stencil(const MaskBitmap& mask, Pixels pixels, zColour colour, zPoint at) {
    const auto saved = saveState();
    const auto brush = select(zBrush(colour));
    // The chosen pixels arrive black and the rest white. AND clears the chosen ones to 0, and the
    // second copy then ORs the brush into them. Elsewhere AND with white and OR with nothing leave
    // the canvas as it was.
    if (pixels == Pixels::Keyed) {
        setMaskColours(*this, ZCOLOUR_BLACK, ZCOLOUR_WHITE);
    } else {
        setMaskColours(*this, ZCOLOUR_WHITE, ZCOLOUR_BLACK);
    }
    MemoryCanvas source(mask);
    const zRect target = zRect::at(at, mask.size());
    source.copyTo(*this, target, {}, SRCAND);
    source.copyTo(*this, target, {}, BRUSH_WHERE_BLACK);
}

MaskBitmap cutOut(const zBitmap& picture, zColour key) {
    // The mask is taken first, while the key colour can still be told apart.
    MaskBitmap mask(picture, key);
    MemoryCanvas(picture).stencil(mask, MemoryCanvas::Pixels::Keyed, ZCOLOUR_BLACK);
    return mask;
}

void drawMasked(zDisplay& display, const zRect& target, const zBitmap& picture,
                const MaskBitmap& mask, zPoint from) {
    const auto saved = display.saveState();
    setMaskColours(display, ZCOLOUR_WHITE, ZCOLOUR_BLACK);
    // Where the mask is white the display survives, and the blackened pixels then add nothing to
    // it.
    MemoryCanvas(mask).copyTo(display, target, from, SRCAND);
    MemoryCanvas(picture).copyTo(display, target, from, SRCPAINT);
}

void paintBuffered(zDisplay& display, const std::function<void(zDisplay& buffer)>& draw) {
    const zDisplayLock lock = display.lock();
    const zRect area = display.visibleArea();
    const zBitmap bitmap = display.makeBitmap(area.size());
    MemoryCanvas buffer(display, bitmap);
    draw(buffer);
    buffer.copyTo(display, area);
}

void drawEdge(zDisplay& display, zColour colour, std::initializer_list<zPoint> points) {
    const auto pen = display.select(zPen(colour));
    display.polyline(points);
}
