#include "setup/installer.h"

#include "setup/resources/ids.h"

HINSTANCE hInstance = nullptr;
std::string szSourceDir;
std::string szDestDir;
bool bCancel = false;

std::string loadString(UINT id) {
    char text[256] = "";
    LoadStringA(hInstance, id, text, sizeof text);
    return text;
}

bool confirmCancel(HWND owner) {
    return showSetupMessage(owner, IDS_CONFIRM_CANCEL, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void dispatchPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
