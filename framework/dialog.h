#pragma once

#include "framework/window.h"

/// A modeless dialog, made from one of the program's resources. It stays hidden until it is shown.
class zDialog : public zWindow {
public:
    zDialog(zWindow* owner, const char* resourceName);

    /// False also for an item that the dialog does not have.
    bool isItemEnabled(int id) const { return IsWindowEnabled(GetDlgItem(handle(), id)); }
    void enableItem(int id, bool enabled);
    void setItemText(int id, const std::string& text);

    /// Calls the handler whenever that control sends that notification, unless it is greyed: the
    /// Enter and Escape keys speak for buttons in any state.
    [[nodiscard]] zRegistration addControlHandler(int id, std::function<void()> handler,
                                                  int code = BN_CLICKED);

    bool filterKey(MSG& message) override { return IsDialogMessageA(handle(), &message); }
};
