// What a control bar tells about the control under the mouse and the highlighted menu item: a text
// on the status target at once, and a tip after a rest.
#include "engine/driver_dll.h"
#include "framework/resources.h"
#include "shell/bars/control_bar.h"

namespace {

// With ticks of 200 ms, the mouse has to rest for about one second.
constexpr int TIP_DELAY_TICKS = 5;
// Windows sends these flags together with a null menu handle when a menu closes.
constexpr WORD MENU_CLOSED = 0xFFFF;

bool isCursorOver(const zWindow& window) {
    const RECT rect = toWin32(window.windowRect());
    POINT cursor{};
    return GetCursorPos(&cursor) && PtInRect(&rect, cursor);
}

}  // namespace

std::string commandPrompt(int command) {
    return zLoadString(command, maxDriverNameLength());
}

// Settings

void ControlBar::setStatusTarget(ControlBar* bar) {
    if (bar) pStatusTarget = bar;
}

void ControlBar::setMenuSource(zWindow* menuOwner) {
    pMenuSource.reset();
    if (!menuOwner) return;
    pMenuSource = menuOwner->addHandler(WM_MENUSELECT, [this](zEvent& event) {
        onMenuSelect(event);
        return false;
    });
}

void ControlBar::setTipsEnabled(bool enabled) {
    if (!enabled) closeTip();
    // suspendTips turns off only bTipsEnabled, and resumeTips restores it from bSavedTips, so a
    // lasting choice has to go into both.
    bTipsEnabled = bSavedTips = enabled;
}

void ControlBar::setStatusHintsEnabled(bool enabled) {
    // Must come before the flag changes, because clearStatusHint does nothing once hints are
    // disabled.
    if (!enabled) clearStatusHint();
    bStatusHintsEnabled = enabled;
}

// Events

void ControlBar::hover(bool newControl, const std::string& hint, zPoint cursor, zWindow* control) {
    bNewControl = newControl;
    pszHoverText = hint;
    ptHover = cursor;
    pHoverControl = control;
    if (!bStatusHintShown || newControl) showStatusHint();
    // The count stays high after a tip has opened, so moving on to another control swaps the tip
    // at once instead of waiting again.
    if (nHoverTicks < TIP_DELAY_TICKS) return;
    if (newControl) closeTip();
    openTip();
}

void ControlBar::tick() {
    // This comes first, or a hint would stay for good after the mouse has only brushed a control.
    if (!isCursorOver(*this)) {
        onControlInput();
        // While a menu is open the status text is the prompt of a menu item, which must not go
        // just because the mouse is elsewhere.
        if (!bMenuOpen) clearStatusHint();
    } else if (bNewControl && nHoverTicks <= TIP_DELAY_TICKS) {
        // As long as the control counts as new, the rest has not begun; a later hover with
        // newControl false lets the count run.
        nHoverTicks = 0;
    } else if (pHoverControl.get() && ++nHoverTicks >= TIP_DELAY_TICKS) {
        openTip();
    }
}

bool ControlBar::onMouseMove(const zMouseEvent&) {
    endHover();
    return true;
}

// Leaves nHoverTicks alone, unlike onControlInput: after a tip, crossing a gap between two
// controls does not start the wait anew.
void ControlBar::endHover() {
    pHoverControl = nullptr;
    closeTip();
    clearStatusHint();
}

void ControlBar::onControlInput() {
    pHoverControl = nullptr;
    closeTip();
    nHoverTicks = 0;
}

void ControlBar::onControlKeyUp(WPARAM key) {
    if (key == VK_RETURN || key == VK_ESCAPE) returnFocus();
}

void ControlBar::onActivate(bool active) {
    if (active) return resumeTips();
    suspendTips();
    clearStatusHint();
}

void ControlBar::onMenuSelect(const zEvent& event) {
    const WORD item = LOWORD(event.wParam);
    const WORD flags = HIWORD(event.wParam);
    bMenuOpen = flags != MENU_CLOSED || event.lParam != 0;
    if (bMenuOpen) {
        suspendTips();
        // For a submenu the low word is its position and not a command, so there is no prompt to
        // load.
        if (!(flags & MF_POPUP) && item != 0) showOnStatusTarget(commandPrompt(item));
    } else {
        clearStatusHint();
        resumeTips();
    }
}

// The text on the status target

void ControlBar::showStatusHint() {
    ControlBar* target = pStatusTarget.get();
    if (!bStatusHintsEnabled || !target) return;
    if (bStatusHintShown) target->refresh();
    if (pHoverControl.get()) showOnStatusTarget(pszHoverText);
}

void ControlBar::showOnStatusTarget(const std::string& text) {
    if (ControlBar* target = pStatusTarget.get()) target->setText(text);
    bStatusHintShown = true;
}

void ControlBar::clearStatusHint() {
    if (!bStatusHintsEnabled || !bStatusHintShown) return;
    if (ControlBar* target = pStatusTarget.get()) target->refresh();
    bNewControl = bStatusHintShown = false;
}

// The tip

void ControlBar::openTip() {
    zWindow* control = pHoverControl.get();
    if (!bTipsEnabled || bHintShown || !control) return;
    showHint(pszHoverText, ptHover, *control);
    bHintShown = true;
}

void ControlBar::closeTip() {
    if (!bHintShown) return;
    hideHint();
    bNewControl = bHintShown = false;
}

void ControlBar::suspendTips() {
    closeTip();
    nHoverTicks = 0;
    bTipsEnabled = false;
}

void ControlBar::resumeTips() {
    // Returning early keeps the count of a rest in progress.
    if (bTipsEnabled) return;
    bTipsEnabled = bSavedTips;
    nHoverTicks = 0;
}
