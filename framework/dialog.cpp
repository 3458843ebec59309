#include "framework/dialog.h"

#include "framework/resources.h"

namespace {

/// Everything goes through the window procedure; this only asks for the usual first focus.
INT_PTR CALLBACK dialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

}  // namespace

zDialog::zDialog(zWindow* owner, const char* resourceName) : zWindow(owner, zSizer()) {
    attach(CreateDialogParamA(zProgramModule(), resourceName, owner ? owner->handle() : nullptr,
                              dialogProc, 0));
}

zRegistration zDialog::addControlHandler(int id, std::function<void()> handler, int code) {
    return addHandler(WM_COMMAND, [id, code, call = std::move(handler)](const zEvent& event) {
        if (LOWORD(event.wParam) != id || HIWORD(event.wParam) != code) return false;
        call();
        return true;
    });
}
