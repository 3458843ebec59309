/*
 * Wraps the Win32 menu functions for the handle that a zMenu owns: filling the menu, setting its
 * items' states and popping it up.
 */
#include "framework/menu.h"

#include "framework/resources.h"
#include "framework/window.h"

zMenu zMenu::fromResource(const char* name) {
    return zMenu(LoadMenuA(zProgramModule(), name));
}

void zMenu::append(int id, const char* text, UINT flags) {
    AppendMenuA(handle(), MF_STRING | flags, id, text);
}

void zMenu::appendSeparator() {
    AppendMenuA(handle(), MF_SEPARATOR, 0, nullptr);
}

void zMenu::appendPopup(zMenu popup, const char* text) {
    // Windows destroys an attached pop-up along with its parent menu, so the wrapper has to give
    // up the handle here or it would be destroyed twice.
    AppendMenuA(handle(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.release()), text);
}

void zMenu::enable(int id, bool enabled) {
    EnableMenuItem(handle(), id, enabled ? MF_ENABLED : MF_GRAYED);
}

void zMenu::check(int id, bool checked) {
    CheckMenuItem(handle(), id, checked ? MF_CHECKED : MF_UNCHECKED);
}

bool zMenu::isEnabled(int id) const {
    // The state of a missing item has every bit set.
    return !(GetMenuState(handle(), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

void zMenu::track(const zWindow& owner, zPoint onScreen) const {
    TrackPopupMenu(handle(), TPM_RIGHTBUTTON, onScreen.x, onScreen.y, 0, owner.handle(), nullptr);
}
