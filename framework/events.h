#pragma once

#include "framework/win32.h"

/// A window message. A handler that deals with it may set the result.
struct zEvent {
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT nResult = 0;
};

struct zMouseEvent {
    explicit zMouseEvent(const zEvent& event)
        : nMessage(event.nMessage),
          nKeys(event.wParam),
          pt{static_cast<short>(LOWORD(event.lParam)), static_cast<short>(HIWORD(event.lParam))} {}

    bool isLeftHeld() const { return nKeys & MK_LBUTTON; }

    UINT nMessage;
    WPARAM nKeys;
    /// In client coordinates.
    zPoint pt;
};

struct zSizeEvent {
    /// Of the client area.
    zSize size;
    /// SIZE_RESTORED, SIZE_MINIMIZED and so on.
    WPARAM nType;
};

struct zCommandEvent {
    int nId;
    /// A control's notification code; 0 from a menu and 1 from an accelerator.
    int nCode = 0;
};
