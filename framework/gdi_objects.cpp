/*
 * Makes pens, brushes, fonts, bitmaps, icons and cursors, and hands each handle straight to an
 * owner. A failed call raises no error: its null handle simply leaves the owner empty.
 */
#include "framework/gdi_objects.h"

#include "framework/resources.h"

zPen::zPen(zColour colour, int style, int width)
    : zOwner(CreatePen(style, width, colour.value())) {}

// Deleting a stock object is harmless, so it can be owned like any other.
zPen zPen::stock(int object) {
    return zPen(static_cast<HPEN>(GetStockObject(object)));
}

zBrush::zBrush(zColour colour) : zOwner(CreateSolidBrush(colour.value())) {}

zBrush zBrush::hatched(zColour colour, int hatch) {
    return zBrush(CreateHatchBrush(hatch, colour.value()));
}

zBrush zBrush::stock(int object) {
    return zBrush(static_cast<HBRUSH>(GetStockObject(object)));
}

// The 0 is the orientation, which the description lacks; in GDI's default graphics mode the
// escapement turns the characters too.
zFont::zFont(const zFontDescription& description)
    : zOwner(CreateFontA(description.nHeight, description.nWidth, description.nEscapement, 0,
                         description.nWeight, description.nItalic, description.nUnderline,
                         description.nStrikeOut, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, description.nPitchAndFamily,
                         description.szFace.c_str())) {}

zBitmap zBitmap::fromResource(const char* name) {
    return zBitmap(LoadBitmapA(zProgramModule(), name));
}

zBitmap zBitmap::monochrome(zSize size) {
    // One plane of one bit per pixel. No initial bits are given, so the content is undefined until
    // something is drawn.
    return zBitmap(CreateBitmap(size.width, size.height, 1, 1, nullptr));
}

zSize zBitmap::size() const {
    // Zeroed first, so that an empty bitmap answers 0 by 0.
    BITMAP bitmap{};
    GetObjectA(handle(), sizeof bitmap, &bitmap);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

zIcon zIcon::fromResource(const char* name, int size) {
    // LR_DEFAULTSIZE matters only when size is 0; a size of 16 asks for 16 by 16.
    return zIcon(static_cast<HICON>(
        LoadImageA(zProgramModule(), name, IMAGE_ICON, size, size, LR_DEFAULTSIZE)));
}

zCursor zCursor::fromResource(const char* name) {
    // Without LR_DEFAULTSIZE, the zeros ask for the resource's own size.
    return zCursor(static_cast<HCURSOR>(LoadImageA(zProgramModule(), name, IMAGE_CURSOR, 0, 0, 0)));
}

zCursor zCursor::fromSystem(int id) {
    // The system's own is shared and must not be destroyed; a copy is ours.
    const HCURSOR shared = LoadCursorA(nullptr, MAKEINTRESOURCEA(id));
    return zCursor(shared ? CopyIcon(shared) : nullptr);
}
