#pragma once

#include "framework/window.h"

/// One of Windows' own controls.
class zControl : public zWindow {
public:
    /// Takes over an item of a dialog, and gives it back when deleted.
    zControl(zWindow& dialog, int id);
    /// Makes a new, hidden control of a system class.
    zControl(zWindow& parent, const zSizer& sizer, const char* className, DWORD style, int id,
             void* creationData = nullptr);
    ~zControl() override;

    int id() const { return GetDlgCtrlID(handle()); }

private:
    bool bBorrowed = false;
};
