/*
 * Creates a plain window and answers two messages itself, painting and the cursor; the rest goes
 * to zWindow.
 */
#include "framework/pane.h"

zPane::zPane(zWindow* parent, const zSizer& sizer, DWORD style, const char* className)
    : zWindow(parent, sizer) {
    const bool isChild = parent && !(style & WS_POPUP);
    create(className, style | WS_CLIPCHILDREN | (isChild ? WS_CHILD | WS_CLIPSIBLINGS : 0));
}

LRESULT zPane::windowProc(zEvent& event) {
    if (event.nMessage == WM_PAINT) {
        PAINTSTRUCT paint{};
        // Validating before onPaint() means that an area invalidated while drawing brings a new
        // WM_PAINT instead of being lost.
        BeginPaint(handle(), &paint);
        EndPaint(handle(), &paint);
        onPaint(fromWin32(paint.rcPaint));
        return 0;
    }
    // Child windows pass this message up to their parent, and borders have cursors of their own;
    // neither may get the pane's.
    if (event.nMessage == WM_SETCURSOR && reinterpret_cast<HWND>(event.wParam) == handle() &&
        LOWORD(event.lParam) == HTCLIENT) {
        SetCursor(hCursor);
        return TRUE;
    }
    return zWindow::windowProc(event);
}
