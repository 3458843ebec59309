#pragma once

#include "framework/owner.h"
#include "framework/win32.h"

class zWindow;

struct zDestroyMenu {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

/// A menu bar or a pop-up menu. Items are named by their command ids, at any depth.
class zMenu : public zOwner<HMENU, zDestroyMenu> {
public:
    using zOwner::zOwner;
    static zMenu fromResource(const char* name);
    static zMenu popup() { return zMenu(CreatePopupMenu()); }

    /// The flags are Windows' MF_ ones.
    void append(int id, const char* text, UINT flags = 0);
    void appendSeparator();
    void appendPopup(zMenu popup, const char* text);

    void enable(int id, bool enabled);
    void check(int id, bool checked);
    /// False, too, when there is no such item.
    bool isEnabled(int id) const;

    /// Shows a pop-up menu until the user has chosen; the choice reaches the owner as a command.
    void track(const zWindow& owner, zPoint onScreen) const;
};
