/*
 * Puts a bitmap on the screen in a disabled popup and closes it from a timer. The constructor
 * recolours and centres the picture before showing the window, so it first appears finished and in
 * place. Repaints then just copy the prepared bitmap.
 */
#include "shell/pictures/splash_window.h"

#include "framework/app.h"
#include "shell/pictures/memory_canvas.h"
#include "shell/pictures/system_colours.h"

SplashWindow::SplashWindow(zWindow& owner, const char* bitmapName, int milliseconds,
                           zColour faceKey, zColour highlightKey, zColour shadowKey)
    : zPane(&owner, zSizer(), WS_POPUP | WS_DISABLED), pBitmap(zBitmap::fromResource(bitmapName)) {
    // Without a bitmap the window is still shown and timed, so it closes by the same path.
    if (pBitmap) {
        recolour(faceKey, highlightKey, shadowKey);
        centre();
    }
    show(SW_SHOWNOACTIVATE);
    // The message loop starts only when the program is ready.
    UpdateWindow(handle());
    pCloseTimer = zApp::instance().addTimer(milliseconds, [this] { onTimer(); });
}

void SplashWindow::recolour(zColour faceKey, zColour highlightKey, zColour shadowKey) {
    // All masks come first: a new colour may well be one of the other keys.
    const std::pair<MaskBitmap, zColour> replacements[] = {
        {MaskBitmap(pBitmap, faceKey), clrButtonFace},
        {MaskBitmap(pBitmap, highlightKey), clrButtonHighlight},
        {MaskBitmap(pBitmap, shadowKey), clrButtonShadow}};
    MemoryCanvas canvas(pBitmap);
    for (const auto& [mask, colour] : replacements) {
        canvas.stencil(mask, MemoryCanvas::Pixels::Keyed, colour);
    }
}

void SplashWindow::centre() {
    const zSize screen = zScreenDisplay().visibleArea().size();
    const zSize size = pBitmap.size();
    // A 400 by 300 picture on a 1024 by 768 area gets its corner at 312, 234.
    move(zRect::at({(screen.width - size.width) / 2, (screen.height - size.height) / 2}, size));
}

void SplashWindow::paint() {
    if (!pBitmap) return;
    zWindowDisplay display(*this);
    MemoryCanvas(pBitmap).copyTo(display, clientRect());
}

void SplashWindow::onTimer() {
    // The timer goes first, since the close may destroy this window and its members.
    pCloseTimer.reset();
    send(WM_CLOSE);
}
