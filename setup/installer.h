// What all the steps of an installation share.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

extern HINSTANCE hInstance;

/// Where the files come from: the installer's own directory until the user names another.
extern std::string szSourceDir;

/// The chosen destination, fully qualified.
extern std::string szDestDir;

/// The user has confirmed Cancel in the progress dialog.
extern bool bCancel;

constexpr char SETUP_CAPTION[] = "Setup";

std::string loadString(UINT id);

/// Shows the string with that id, formatted as by printf, and answers the button that was pressed.
template <class... Arguments>
int showSetupMessage(HWND owner, UINT id, UINT style, Arguments... arguments) {
    std::string text = loadString(id);
    if constexpr (sizeof...(arguments) > 0) {
        const std::string format = text;
        text.resize(std::snprintf(nullptr, 0, format.c_str(), arguments...));
        std::snprintf(text.data(), text.size() + 1, format.c_str(), arguments...);
    }
    return MessageBoxA(owner, text.c_str(), SETUP_CAPTION, style);
}

/// Asks whether the user really wants to give up.
bool confirmCancel(HWND owner);

/// There is no message loop: this is what serves the progress dialog.
void dispatchPendingMessages();

/// Shows the hourglass while it lives.
class WaitCursor {
public:
    WaitCursor() : hPrevious(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(hPrevious); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR hPrevious;
};
