#pragma once

#include <memory>

#include "shell/pictures/memory_canvas.h"

/// A bitmap of equal cells, side by side, whose pixels of the key colour are see-through.
class ImageStrip : public zBitmap {
public:
    ImageStrip(const char* bitmapName, int cellWidth, int cellHeight, int cells, zColour key);
    /// One opaque cell: Windows' own picture of a close box.
    static std::unique_ptr<ImageStrip> fromSystemBitmap();
    /// One opaque cell.
    explicit ImageStrip(zBitmap picture);

    int cellWidth() const { return nCellWidth; }
    int cellHeight() const { return nCellHeight; }
    /// An index beyond the strip stands for the first cell.
    int cellX(int index) const { return index < nCells ? index * nCellWidth : 0; }
    const MaskBitmap& mask() const { return pMask; }

    void drawCell(zDisplay& display, int index, zPoint at) const;

private:
    int nCellWidth;
    int nCellHeight;
    int nCells;
    MaskBitmap pMask;
};
