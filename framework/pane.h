#pragma once

#include "framework/window.h"

/// A plain window that draws itself. It is made hidden, as a child of its parent unless it has none
/// or its style says WS_POPUP.
class zPane : public zWindow {
public:
    zPane(zWindow* parent, const zSizer& sizer, DWORD style = 0, const char* className = "zPane");

    /// The cursor shown over the pane, from now on. It stays the caller's; null shows none.
    void setCursor(HCURSOR cursor) { hCursor = cursor; }

protected:
    LRESULT windowProc(zEvent& event) override;

    /// The area needs painting. It has been validated already.
    virtual void onPaint(const zRect& /*area*/) {}

private:
    HCURSOR hCursor = LoadCursor(nullptr, IDC_ARROW);
};
