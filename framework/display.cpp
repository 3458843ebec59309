/*
 * Draws with GDI on windows, the screen and bitmaps. Each operation takes a lock, which shares the
 * device context that is already open or has the subclass open one; when the last holder lets go,
 * the context's deleter gives it back. Text is measured on whatever measuringDisplay() answers, so
 * a subclass can leave that to another display.
 */
#include "framework/display.h"

#include <algorithm>

#include "framework/window.h"

namespace {

const POINT* asWin32(std::span<const zPoint> points) {
    static_assert(sizeof(zPoint) == sizeof(POINT));
    return reinterpret_cast<const POINT*>(points.data());
}

zDeviceContext windowContext(HWND window) {
    return {GetDC(window), [window](HDC context) { ReleaseDC(window, context); }};
}

}  // namespace

zDisplayLock zDisplay::lock() {
    zDeviceContext context = pLocked.lock();
    // A count of 0 means that no lock is alive, or that open() answered nullptr, as it does for a
    // window without a handle; in that case each later lock tries again. pLocked is weak, so it
    // never keeps a context open by itself.
    if (context.use_count() == 0) pLocked = context = open();
    return zDisplayLock(std::move(context));
}

void zDisplay::line(zPoint from, zPoint to) {
    const zDisplayLock context = lock();
    MoveToEx(context, from.x, from.y, nullptr);
    LineTo(context, to.x, to.y);
}

void zDisplay::polyline(std::span<const zPoint> points) {
    Polyline(lock(), asWin32(points), static_cast<int>(points.size()));
}

void zDisplay::polygon(std::span<const zPoint> points) {
    Polygon(lock(), asWin32(points), static_cast<int>(points.size()));
}

void zDisplay::rectangle(const zRect& rect) {
    Rectangle(lock(), rect.left, rect.top, rect.right, rect.bottom);
}

void zDisplay::fill(const zRect& rect, const zBrush& brush) {
    const RECT area = toWin32(rect);
    FillRect(lock(), &area, brush.handle());
}

void zDisplay::copyFrom(zDisplay& source, const zRect& target, zPoint from, DWORD operation) {
    // Both locks last until the call ends. If source is this same display, they share one context.
    BitBlt(lock(), target.left, target.top, target.width(), target.height(), source.lock(), from.x,
           from.y, operation);
}

zSize zDisplay::textExtent(std::string_view text, const zFont& font) {
    zDisplay& display = measuringDisplay();
    // The selection holds a lock, so the lock taken below reaches the same context with the font
    // still selected.
    const auto selected = display.select(font);
    SIZE extent{};
    GetTextExtentPoint32A(display.lock(), text.data(), static_cast<int>(text.size()), &extent);
    return {extent.cx, extent.cy};
}

int zDisplay::textAscent(const zFont& font) {
    zDisplay& display = measuringDisplay();
    const auto selected = display.select(font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(display.lock(), &metrics);
    return metrics.tmAscent;
}

zBitmap zDisplay::makeBitmap(zSize size) {
    // For an empty size Windows answers with its shared stock bitmap, which whoever came to own it
    // would delete: the clipboard does, and the next empty bitmap then crashes the program.
    return zBitmap(
        CreateCompatibleBitmap(lock(), std::max(size.width, 1), std::max(size.height, 1)));
}

zDeviceContext zDisplay::borrow(const zDeviceContext& context) {
    // The new pointer has a count of its own, so lockCount() leaves out the display's own hold on
    // the context. The deleter object lives on while pLocked refers to it, hence the explicit
    // reset: without it the copy would outlast the lock.
    return {context.get(), [keptOpen = context](HDC) mutable { keptOpen.reset(); }};
}

zRect zWindowDisplay::visibleArea() const {
    return pWindow->clientRect();
}

void zWindowDisplay::invalidate(const zRect& area) {
    pWindow->invalidate(area);
}

zDeviceContext zWindowDisplay::open() {
    // To GetDC a null window means the whole screen.
    return pWindow->handle() ? windowContext(pWindow->handle()) : nullptr;
}

zRect zScreenDisplay::visibleArea() const {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

zDeviceContext zScreenDisplay::open() {
    return windowContext(nullptr);
}

// The context is declared before hOriginalBitmap and so is initialised first, which the selection
// needs.
zMemoryDisplay::zMemoryDisplay(HDC compatible, const zBitmap& bitmap)
    : pContext(CreateCompatibleDC(compatible), DeleteDC),
      hOriginalBitmap(SelectObject(pContext.get(), bitmap.handle())),
      size(bitmap.size()) {}

zMemoryDisplay::~zMemoryDisplay() {
    // A lock may keep the context open for longer, but the bitmap is its owner's again.
    SelectObject(pContext.get(), hOriginalBitmap);
}
