/*
 * Loads strips of pictures and draws single cells from them, through a mask when the strip has one
 * and as a plain copy otherwise.
 */
#include "shell/bars/image_strip.h"

// The mask is cut from the bitmap itself, which as the base class is already loaded when pMask is
// initialised.
ImageStrip::ImageStrip(const char* bitmapName, int cellWidth, int cellHeight, int cells,
                       zColour key)
    : zBitmap(fromResource(bitmapName)),
      nCellWidth(cellWidth),
      nCellHeight(cellHeight),
      nCells(cells),
      pMask(cutOut(*this, key)) {}

ImageStrip::ImageStrip(zBitmap picture)
    : zBitmap(std::move(picture)),
      nCellWidth(size().width),
      nCellHeight(size().height),
      nCells(1) {}

std::unique_ptr<ImageStrip> ImageStrip::fromSystemBitmap() {
    constexpr int CLOSE_BOX = 32754;
    return std::make_unique<ImageStrip>(zBitmap(LoadBitmapA(nullptr, MAKEINTRESOURCEA(CLOSE_BOX))));
}

void ImageStrip::drawCell(zDisplay& display, int index, zPoint at) const {
    const zRect target = zRect::at(at, {nCellWidth, nCellHeight});
    const zPoint from{cellX(index), 0};
    if (pMask) {
        drawMasked(display, target, *this, pMask, from);
    } else {
        MemoryCanvas(*this).copyTo(display, target, from);
    }
}
