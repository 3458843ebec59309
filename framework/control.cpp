/*
 * Wraps a native control in a window object: either an item that a dialog already has, or a new
 * child window placed by its sizer.
 */
#include "framework/control.h"

#include "framework/resources.h"

zControl::zControl(zWindow& dialog, int id) : zWindow(&dialog, zSizer()), bBorrowed(true) {
    attach(GetDlgItem(dialog.handle(), id));
}

zControl::zControl(zWindow& parent, const zSizer& sizer, const char* className, DWORD style, int id,
                   void* creationData)
    : zWindow(&parent, sizer) {
    const zRect& rect = sizer.rect();
    attach(CreateWindowExA(0, className, "", style | WS_CHILD, rect.left, rect.top, rect.width(),
                           rect.height(), parent.handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), zProgramModule(),
                           creationData));
}

zControl::~zControl() {
    // A dialog's item belongs to the dialog, so it is let go before zWindow's destructor runs.
    if (bBorrowed) detach();
}
