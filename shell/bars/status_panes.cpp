/*
 * Draws short texts without flicker at a limited rate, and supplies the time and lock-key states
 * as such texts. A new text marks the pane as changed and invalidates it, and painting goes
 * through a buffer and starts a short rest. Changes during the rest are only noted, and the timer
 * that ends it has the latest text painted. The clock and key panes work out their text on refresh
 * and pass it to update, which drops repeats.
 */
#include "shell/bars/status_panes.h"

#include <cstdio>

#include "framework/app.h"
#include "shell/pictures/memory_canvas.h"
#include "shell/pictures/system_colours.h"

namespace {

constexpr UINT_PTR REST_TIMER = 1;
constexpr UINT REST_MS = 40;

}  // namespace

TextPane::TextPane(zWindow& bar, const zSizer& sizer, DWORD style, const std::string& text, int id)
    : zControl(bar, sizer, "STATIC", style | WS_VISIBLE, id) {
    setText(text);
}

TextPane::TextPane(zWindow& dialog, int id) : zControl(dialog, id) {}

void TextPane::update(const std::string& newText) {
    if (newText != text()) setText(newText);
}

LRESULT TextPane::windowProc(zEvent& event) {
    switch (event.nMessage) {
        case WM_SETTEXT:
            bTextChanged = true;
            if (!bResting) invalidate();
            // Past the static control, which would wipe and redraw itself at once.
            return DefWindowProcA(handle(), event.nMessage, event.wParam, event.lParam);
        case WM_PAINT: paint(); return 0;
        case WM_TIMER:
            // Windows timers repeat, so this one is stopped after its first message. If nothing
            // changed during the rest, nothing is painted.
            KillTimer(handle(), REST_TIMER);
            bResting = false;
            if (bTextChanged) invalidate();
            return 0;
        default: return zControl::windowProc(event);
    }
}

void TextPane::paint() {
    // Windows keeps sending WM_PAINT while part of the window is invalid, so the area is marked
    // valid by hand.
    ValidateRect(handle(), nullptr);
    zWindowDisplay display(*this);
    paintBuffered(display, [this](zDisplay& buffer) { draw(buffer); });
    bTextChanged = false;
    // If no timer can be had, the pane does not rest; otherwise later changes would wait for a
    // message that never comes.
    bResting = SetTimer(handle(), REST_TIMER, REST_MS, nullptr) != 0;
}

void TextPane::draw(zDisplay& display) const {
    const auto saved = display.saveState();
    const zDisplayLock context = display.lock();
    display.fill(display.visibleArea(), zBrush(clrButtonFace));
    display.setBackgroundColour(clrButtonFace);
    display.setTextColour(zColour(GetSysColor(isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
    SelectObject(context, reinterpret_cast<HFONT>(send(WM_GETFONT)));

    // The alignment bits of the window style are passed to DrawText unchanged, which works only
    // while these constants agree. With neither bit set, the text is left-aligned.
    static_assert(SS_CENTER == DT_CENTER && SS_RIGHT == DT_RIGHT);
    const UINT alignment = GetWindowLongA(handle(), GWL_STYLE) & (SS_CENTER | SS_RIGHT);
    RECT area = toWin32(display.visibleArea());
    DrawTextA(context, text().c_str(), -1, &area, alignment | DT_SINGLELINE | DT_NOPREFIX);
}

std::string clockText(int hour, int minute) {
    char text[32];
    // Hour 0 gives 11 % 12 + 1 = 12 AM, hour 12 gives 23 % 12 + 1 = 12 PM, and hour 13 gives 24 %
    // 12 + 1 = 1 PM.
    std::snprintf(text, sizeof text, " %02d:%02d %s", (hour + 11) % 12 + 1, minute,
                  hour >= 12 ? "PM" : "AM");
    return text;
}

ClockPane::ClockPane(zWindow& bar, const zSizer& sizer, DWORD style, bool ownTimer, int id)
    : TextPane(bar, sizer, style, "", id) {
    constexpr int PERIOD_MS = 450;
    if (ownTimer) pTimer = zApp::instance().addTimer(PERIOD_MS, [this] { refresh(); });
}

void ClockPane::refresh() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    update(clockText(now.wHour, now.wMinute));
}

// Only the pointers are kept, so both strings must outlive the pane, as literals do.
void KeyStatePane::setKey(int virtualKey, const char* label, const char* offText) {
    nVirtualKey = virtualKey;
    pszLabel = label;
    pszOffText = offText;
}

void KeyStatePane::refresh() {
    // The low bit of GetKeyState is the toggle state, not whether the key is held down. Until
    // setKey has given a key, the text is left alone.
    if (nVirtualKey != 0) update(GetKeyState(nVirtualKey) & 1 ? pszLabel : pszOffText);
}
