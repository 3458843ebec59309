/*
 * Offers pictures to the system clipboard. Ownership passes only when SetClipboardData succeeds;
 * until then the objects passed in keep their handles.
 */
#include "framework/clipboard.h"

#include "framework/global_memory.h"
#include "framework/window.h"

namespace {

constexpr int HUNDREDTH_MM_PER_INCH = 2540;

}  // namespace

zClipboard::zClipboard(const zWindow& owner) : hOwner(owner.handle()) {}

bool zClipboard::clear() {
    if (!OpenClipboard(hOwner)) return false;
    const bool emptied = EmptyClipboard();
    CloseClipboard();
    return emptied;
}

void zClipboard::put(zMetafile picture) {
    if (!picture) return;
    zScreenDisplay screen;
    // The extents are in hundredths of a millimetre: 96 pixels at 96 per inch give 2540.
    const METAFILEPICT description{
        MM_ANISOTROPIC,
        MulDiv(picture.size().width, HUNDREDTH_MM_PER_INCH, screen.capability(LOGPIXELSX)),
        MulDiv(picture.size().height, HUNDREDTH_MM_PER_INCH, screen.capability(LOGPIXELSY)),
        picture.handle()};
    zGlobalMemory block = zGlobalMemory::copyOf(&description, sizeof description);
    if (put(CF_METAFILEPICT, block.handle())) {
        // The block refers to the metafile, so both handles change owner together.
        block.release();
        picture.release();
    }
}

void zClipboard::put(zBitmap bitmap) {
    if (put(CF_BITMAP, bitmap.handle())) bitmap.release();
}

bool zClipboard::put(UINT format, HANDLE data) {
    // Null is refused because SetClipboardData would take it as a promise to render the data
    // later.
    if (!data || !OpenClipboard(hOwner)) return false;
    const bool taken = SetClipboardData(format, data) != nullptr;
    CloseClipboard();
    return taken;
}
