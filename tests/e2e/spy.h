// Tells a test what cannot be seen from outside a process. The spy is a DLL that a hook carries
// into the program, where it answers one message to the main window.
#pragma once

#include <windows.h>

#include "tests/support/remote.h"

enum class SpyQuery {
    /// GetMenuState of the item whose id is the argument.
    MenuState,
    HeapBlocks,
    GdiObjects,
    /// Loses one heap block and one pen.
    Leak,
    FreedMemoryIsPoisoned,
    /// Posted with a number, which LatestMark then answers.
    Mark,
    LatestMark,
};

inline UINT spyMessage() {
    return RegisterWindowMessageA("TrelSpy");
}

class Spy {
public:
    explicit Spy(const RemoteWindow& mainWindow);

    LRESULT ask(SpyQuery query, LPARAM argument = 0) const;
    /// Waits until the program has taken every message posted to it so far.
    void catchUp() const;

    /// These catch up first.
    bool isEnabled(int command) const { return !(menuState(command) & MF_GRAYED); }
    bool isChecked(int command) const { return menuState(command) & MF_CHECKED; }

private:
    LRESULT menuState(int command) const;

    RemoteWindow frame;
};
