/*
 * Connects a control with its bar in both directions. Handlers added to the control report
 * hovering, keys and clicks to the bar without swallowing them, while calls from outside place,
 * show, enable or refocus the control. The control is held by a reference that may become null, so
 * it is tested before use. A ButtonItem works through the button's own flags, a WindowItem through
 * the window's enabled state.
 */
#include "shell/bars/tool_item.h"

namespace {

/// Of any bar.
zWindowRef<zWindow> pLastHovered;

}  // namespace

ToolItem::ToolItem(zWindow& control, ControlBar& bar, std::string hint)
    : pBar(&bar),
      pControl(&control),
      szHint(std::move(hint)),
      rcItem(control.sizer().rect()),
      nId(GetDlgCtrlID(control.handle())) {
    listen({WM_SETFOCUS, WM_KILLFOCUS}, [this](zEvent& e) { onFocus(e.nMessage == WM_SETFOCUS); });
    listen({WM_MOUSEMOVE}, [this](zEvent& e) { onMouseMove(zMouseEvent(e)); });
    listen({WM_KEYUP}, [this](zEvent& e) { pBar->onControlKeyUp(e.wParam); });
    listen({WM_KEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN},
           [this](zEvent&) { pBar->onControlInput(); });
}

/// The control still gets the messages.
void ToolItem::listen(std::initializer_list<UINT> messages,
                      const std::function<void(zEvent&)>& listener) {
    if (!control()) return;
    for (const UINT message : messages) {
        // The listener is copied into the handler, because the one passed in is a temporary that
        // ends with the call to listen().
        listeners.push_back(control()->addHandler(message, [listener](zEvent& event) {
            listener(event);
            return false;
        }));
    }
}

void ToolItem::onMouseMove(const zMouseEvent& event) {
    zWindow* window = control();
    if (!window) return;
    // The first argument is true when the pointer was last over another control, or none, so
    // pLastHovered is updated only after the call. The window is withheld while the left button is
    // down.
    pBar->hover(window != pLastHovered.get(), szHint, window->toScreen(event.pt),
                event.isLeftHeld() ? nullptr : window);
    pLastHovered = window;
}

void ToolItem::setSize(zSize size) {
    // Only the size is kept, and negative lengths become 0: -3 by 20 is stored as 0 by 20.
    rcItem = {0, 0, std::max(size.width, 0), std::max(size.height, 0)};
}

void ToolItem::move(const zRect& place) {
    setSize(place.size());
    if (control()) control()->move(zRect::at(place.topLeft(), size()));
}

void ToolItem::show() {
    if (control()) control()->show(SW_SHOWNOACTIVATE);
}

void ToolItem::hide() {
    if (control()) control()->show(SW_HIDE);
}

void ToolItem::setFont(const zFont& font, bool redraw) {
    if (control()) control()->send(WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), redraw);
}

void ToolItem::giveUpFocus() {
    // The flag follows the control's focus messages, so focus held elsewhere is not disturbed.
    if (bHasFocus) pBar->returnFocus();
}

void ButtonItem::setState(bool checked) {
    if (button()) button()->setChecked(checked);
}

void ButtonItem::enable() {
    if (button()) button()->enable();
}

void ButtonItem::disable() {
    if (button()) button()->disable();
}

void WindowItem::move(const zRect& place) {
    // Moving a window can carry its old pixels along; invalidating all of it first has it drawn
    // afresh.
    if (control()) InvalidateRect(control()->handle(), nullptr, TRUE);
    ToolItem::move(place);
}

void WindowItem::enable() {
    if (control()) control()->enable(true);
}

void WindowItem::disable() {
    if (control()) control()->enable(false);
}
