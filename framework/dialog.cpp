#include "framework/dialog.h"

#include "framework/resources.h"

namespace {

/// Everything goes through the window procedure. No control takes the focus before the dialog is
/// shown, for only then is it known which are greyed and which radio buttons are checked.
INT_PTR CALLBACK dialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace

zDialog::zDialog(zWindow* owner, const char* resourceName) : zWindow(owner, zSizer()) {
    attach(CreateDialogParamA(zProgramModule(), resourceName, owner ? owner->handle() : nullptr,
                              dialogProc, 0));
}

void zDialog::enableItem(int id, bool enabled) {
    const HWND item = GetDlgItem(handle(), id);
    // A greyed control that kept the focus would leave the keyboard dead.
    if (!enabled && item == GetFocus()) send(WM_NEXTDLGCTL);
    EnableWindow(item, enabled);
}

void zDialog::setItemText(int id, const std::string& text) {
    SetDlgItemTextA(handle(), id, text.c_str());
}

zRegistration zDialog::addControlHandler(int id, std::function<void()> handler, int code) {
    return addHandler(WM_COMMAND, [this, id, code, call = std::move(handler)](const zEvent& event) {
        if (LOWORD(event.wParam) != id || HIWORD(event.wParam) != code) return false;
        if (isItemEnabled(id)) call();
        return true;
    });
}
