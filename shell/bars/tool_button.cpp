/*
 * Turns mouse input on a picture button into a command, with the whole state held in one set of
 * flags. A press captures the mouse, moves over and off the face set and clears TB_PRESSED, and a
 * release while it is set makes a click. The click updates the check, repaints and sends
 * WM_COMMAND. Buttons given a partner form a circular list, which a newly checked radio button
 * walks to uncheck the others. Painting takes one depth from the flags for both the picture's
 * offset and the edges.
 */
#include "shell/bars/tool_button.h"

#include <utility>

#include "framework/app.h"
#include "shell/pictures/system_colours.h"

namespace {

/// How far the button is pushed in: the picture's distance from the top left corner.
enum Depth : int { RAISED = 1, SUNKEN = 2, DEEP = 3 };

// Disabled is tested first, so such a button looks raised even when checked. TB_PRESSED |
// TB_TOGGLE gives DEEP, while TB_PRESSED alone gives SUNKEN.
Depth depthOf(unsigned flags) {
    if (flags & TB_DISABLED) return RAISED;
    if (flags & TB_PRESSED) return flags & (TB_TOGGLE | TB_RADIO) ? DEEP : SUNKEN;
    return flags & TB_CHECKED ? SUNKEN : RAISED;
}

void drawEdges(zDisplay& display, const zRect& r, Depth depth) {
    if (depth == RAISED) {
        drawEdge(display, clrButtonHighlight, {{r.left, r.bottom - 1}, r.topLeft(), r.topRight()});
        drawEdge(display, clrButtonShadow, {r.topRight(), r.bottomRight(), r.bottomLeft()});
        return;
    }
    drawEdge(display, clrButtonShadow, {r.bottomLeft(), r.topLeft(), r.topRight()});
    // A second shadow line, one pixel further in, tells a held toggle from one that is merely
    // checked.
    if (depth == DEEP) {
        drawEdge(display, clrButtonShadow,
                 {r.topRight(),
                  {r.right, r.top + 1},
                  {r.left + 1, r.top + 1},
                  {r.left + 1, r.bottom + 1}});
    }
}

}  // namespace

ToolButton::ToolButton(ControlBar& bar, const zSizer& sizer, unsigned flags, int command, int image,
                       ToolButton* ringPartner)
    : zPane(&bar, sizer, WS_BORDER), pBar(&bar), nFlags(flags), nCommand(command), nImage(image) {
    // The new button goes in just before its partner: with A and B in the ring, adding C with
    // partner A gives A, B, C and back to A. Without a partner both links point to the button
    // itself, so neither the walk nor the destructor needs a null test.
    if (ringPartner) {
        pNext = ringPartner;
        pPrev = std::exchange(ringPartner->pPrev, this);
        pPrev->pNext = this;
    }
    // ToolItem reads this id in its constructor, so it must be set before the item is made.
    SetWindowLongPtrA(handle(), GWLP_ID, command);
    setBackground(clrButtonFace);
    zPane::show();
}

ToolButton::~ToolButton() {
    pPrev->pNext = pNext;
    pNext->pPrev = pPrev;
}

// State

void ToolButton::setChecked(bool checked) {
    if (nFlags & TB_TOGGLE) {
        setFlag(TB_PRESSED, false);
        setFlag(TB_CHECKED, checked);
        uncheckRing();
    }
    paint();
}

void ToolButton::uncheckRing() {
    // This test also ends the recursion: setChecked(false) on another button comes back here with
    // TB_CHECKED already cleared.
    if (!(nFlags & TB_RADIO) || !(nFlags & TB_CHECKED)) return;
    for (ToolButton* other = pNext; other != this; other = other->pNext) {
        if (other->nFlags & TB_RADIO) other->setChecked(false);
    }
}

void ToolButton::enable() {
    setFlag(TB_DISABLED | TB_PRESSED, false);
    paint();
}

void ToolButton::disable() {
    // A run may end while Stop is being held, and a disabled button would never let the mouse go.
    if (bCaptured) ReleaseCapture();
    setFlag(TB_PRESSED, false);
    setFlag(TB_DISABLED, true);
    paint();
}

bool ToolButton::keepChecked() {
    // The kind of button is dropped too: TB_CHECKED | TB_TOGGLE | TB_RADIO, 0x0E, becomes 0x02.
    // Nothing is repainted.
    nFlags &= TB_CHECKED;
    return nFlags != 0;
}

void ToolButton::setPressed(bool pressed) {
    const unsigned before = nFlags;
    setFlag(TB_PRESSED, pressed);
    if (nFlags != before) paint();
}

// The mouse

LRESULT ToolButton::windowProc(zEvent& event) {
    // Covers capture lost to another window as well as the release in disable(). The press is
    // dropped without a click.
    if (event.nMessage == WM_CAPTURECHANGED && std::exchange(bCaptured, false)) setPressed(false);
    return zPane::windowProc(event);
}

bool ToolButton::onButtonDown(const zMouseEvent& event) {
    if (event.nMessage != WM_LBUTTONDOWN || bCaptured || nFlags & TB_DISABLED) return false;
    setPressed(true);
    SetCapture(handle());
    bCaptured = true;
    return true;
}

bool ToolButton::onMouseMove(const zMouseEvent& event) {
    if (!bCaptured || !event.isLeftHeld()) return false;
    const RECT face = toWin32(clientRect());
    // With the capture, moves arrive from outside the face too, so the button comes out when the
    // mouse leaves it and goes in again on return.
    setPressed(PtInRect(&face, toWin32(event.pt)));
    return true;
}

bool ToolButton::onButtonUp(const zMouseEvent& event) {
    // bCaptured is cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise clear
    // TB_PRESSED and lose the click.
    if (event.nMessage != WM_LBUTTONUP || !std::exchange(bCaptured, false)) return false;
    ReleaseCapture();
    if (nFlags & TB_PRESSED) click();
    return true;
}

void ToolButton::click() {
    // Clicking the checked radio button neither unchecks it nor sends its command again, so a
    // click cannot leave the ring with none checked.
    const bool isRepeat = nFlags & TB_RADIO && nFlags & TB_CHECKED;
    setFlag(TB_PRESSED, false);
    if (!isRepeat && nFlags & (TB_TOGGLE | TB_RADIO)) {
        nFlags ^= TB_CHECKED;
        uncheckRing();
    }
    paint();
    const zWindow* mainWindow = zApp::instance().mainWindow();
    // Sent last, so that the command's handler finds the button in its new state and may change it
    // again.
    if (!isRepeat && mainWindow) mainWindow->send(WM_COMMAND, nCommand);
}

bool ToolButton::onFocus(bool gained) {
    if (gained) pBar->returnFocus();
    return gained;
}

// Looks

void ToolButton::paint() {
    // This draws straight to the window, not through WM_PAINT alone, so a hidden button has to be
    // skipped here.
    if (!isVisible()) return;
    zWindowDisplay display(*this);
    paintBuffered(display, [this](zDisplay& buffer) { draw(buffer); });
}

void ToolButton::draw(zDisplay& display) const {
    const zRect face = display.visibleArea();
    const Depth depth = depthOf(nFlags);
    display.fill(face, zBrush(clrButtonFace));
    const ImageStrip* strip = nFlags & TB_DISABLED ? pBar->disabledStrip() : pBar->enabledStrip();
    if (strip) strip->drawCell(display, nImage, {depth, depth});
    // Right and bottom are exclusive: a face 24 pixels wide has its last column at 23.
    drawEdges(display, {0, 0, face.right - 1, face.bottom - 1}, depth);
}
