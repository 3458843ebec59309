#pragma once

#include "framework/window.h"

/// A modeless dialog, made from one of the program's resources. It stays hidden until it is shown.
class zDialog : public zWindow {
public:
    zDialog(zWindow* owner, const char* resourceName);

    /// Calls the handler whenever that control sends that notification.
    [[nodiscard]] zRegistration addControlHandler(int id, std::function<void()> handler,
                                                  int code = BN_CLICKED);

    bool filterKey(MSG& message) override { return IsDialogMessageA(handle(), &message); }
};
