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

    // A control may be bound to a variable, which must outlive it.

    /// Whether the content is acceptable. A control that refuses tells the user why.
    virtual bool validate() { return true; }
    /// Stores the content in the variable.
    virtual void commit() {}
    /// Shows the variable.
    virtual void load() {}

private:
    bool bBorrowed = false;
};
