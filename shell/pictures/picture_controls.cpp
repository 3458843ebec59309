/*
 * Shows an icon or bitmap as a dialog control with a see-through background and, by flag, a frame
 * and a shadow. Each constructor loads its resource and calls prepare(), which composes the image,
 * cuts it out and sizes the window to it. Painting then needs only the finished image and its
 * mask.
 */
#include "shell/pictures/picture_controls.h"

#include "shell/pictures/system_colours.h"

namespace {

constexpr int ICON_SIZE = 32;
/// In pixels of the icon, before it is magnified.
constexpr int ICON_SHADOW = 2;
constexpr int BITMAP_SHADOW = 4;

void drawFrame(zDisplay& display, const zRect& rect) {
    const auto pen = display.select(zPen(clrWindowFrame));
    const auto brush = display.select(zBrush::stock(NULL_BRUSH));
    drawRectangle(display, rect);
}

}  // namespace

void PictureControl::prepare(zSize size, int shadowOffset, zColour key, unsigned flags,
                             const Painter& draw) {
    const int frame = flags & PICTURE_FRAME ? 1 : 0;
    const zRect place = zRect::at({frame, frame}, size);
    const zRect framed = place.grown(frame, frame);
    // For an icon with factor 2, frame and shadow, place is (1, 1) to (65, 65), framed is (0, 0)
    // to (66, 66), and the shadow offset of 4 makes the whole 70 by 70.
    const zRect whole{0, 0, framed.right + shadowOffset, framed.bottom + shadowOffset};
    pImage = zScreenDisplay().makeBitmap(whole.size());

    // The canvas lives only inside the lambda, because pImage must be free again before a mask is
    // made from it.
    const auto compose = [&](const MaskBitmap& silhouette) {
        MemoryCanvas canvas(pImage);
        canvas.fill(whole, zBrush(key));
        if (silhouette) {
            canvas.stencil(silhouette, MemoryCanvas::Pixels::Others, clrButtonShadow,
                           {shadowOffset, shadowOffset});
        }
        draw(canvas, place);
        if (frame) drawFrame(canvas, framed);
    };
    compose({});
    // The shadow copies the outline of what the first pass drew, frame included, so everything is
    // drawn a second time on top of it. The painter has to bear being called twice.
    if (flags & PICTURE_SHADOW) compose(MaskBitmap(pImage, key));
    pImageMask = cutOut(pImage, key);

    SetWindowPos(handle(), nullptr, 0, 0, whole.width(), whole.height(),
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

LRESULT PictureControl::windowProc(zEvent& event) {
    if (event.nMessage != WM_PAINT) return zControl::windowProc(event);
    paint();
    return 0;
}

void PictureControl::paint() {
    zWindowDisplay display(*this);
    drawMasked(display, clientRect(), pImage, pImageMask);
    // Windows repeats WM_PAINT as long as any of the window is invalid.
    ValidateRect(handle(), nullptr);
}

IconPicture::IconPicture(zWindow& dialog, const char* iconName, int id, zColour key, int factor,
                         unsigned flags)
    : PictureControl(dialog, id) {
    const zIcon icon = zIcon::fromResource(iconName, ICON_SIZE);
    const int side = ICON_SIZE * factor;
    prepare({side, side}, ICON_SHADOW * factor, key, flags,
            [&](MemoryCanvas& canvas, const zRect& place) {
                DrawIconEx(canvas.lock(), place.left, place.top, icon.handle(), side, side, 0,
                           nullptr, DI_NORMAL);
            });
}

BitmapPicture::BitmapPicture(zWindow& dialog, const char* bitmapName, int id, zColour key,
                             unsigned flags)
    : PictureControl(dialog, id) {
    const zBitmap bitmap = zBitmap::fromResource(bitmapName);
    prepare(bitmap.size(), flags & PICTURE_SHADOW ? BITMAP_SHADOW : 0, key, flags,
            [&](MemoryCanvas& canvas, const zRect& place) {
                // A monochrome bitmap takes these two colours when it is copied, so its white
                // pixels become the key colour and thus see-through.
                canvas.setTextColour(zColour(GetSysColor(COLOR_BTNTEXT)));
                canvas.setBackgroundColour(key);
                MemoryCanvas(bitmap).copyTo(canvas, place);
            });
}
