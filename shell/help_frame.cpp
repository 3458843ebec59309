/*
 * Turns requests for help and F1 presses into WinHelp calls on one file. In a menu, the frame
 * remembers the highlighted item, notices F1 while the menu idles, closes the menu and posts
 * itself a message whose handler looks up the topic. In a dialog, a message filter hook catches F1
 * before the dialog does and posts dialogHelpMessage() to the main window. Handled here, both ways
 * end in help(), which does nothing until setHelpFile() has accepted a path.
 */
#include "shell/help_frame.h"

#include <algorithm>

#include "framework/app.h"
#include "framework/resources.h"

namespace {

/// Carries the id of the menu item on which F1 was pressed.
constexpr UINT MENU_HELP_MESSAGE = WM_APP;

}  // namespace

UINT dialogHelpMessage() {
    constexpr UINT FALLBACK = WM_USER + 9;
    static const UINT registered = RegisterWindowMessageA("DialogHelp");
    return registered ? registered : FALLBACK;
}

HelpFrame::HelpFrame(const std::string& title, DWORD style, int firstChildId)
    : zMdiFrame(title, style, firstChildId),
      registrations{addHandler(WM_MENUSELECT, [this](zEvent& e) { return onMenuSelect(e); }),
                    addHandler(WM_ENTERIDLE, [this](zEvent& e) { return onEnterIdle(e); }),
                    addHandler(MENU_HELP_MESSAGE, [this](zEvent& e) { return onMenuHelp(e); }),
                    addHandler(dialogHelpMessage(), [this](zEvent&) { return onDialogHelp(); })},
      hook(SetWindowsHookExA(WH_MSGFILTER, msgFilterHook, nullptr, GetCurrentThreadId())) {}

bool HelpFrame::setHelpFile(const std::string& name) {
    // WinHelp takes no long paths; this leaves room for an 8.3 name.
    constexpr size_t MAX_FOLDER_LENGTH = MAX_PATH - 13;
    const std::string folder = zProgramFolder();
    // MAX_PATH is 260, so a folder of up to 247 characters passes: 12 for the name and 1 for the
    // closing zero still fit.
    szHelpFile = folder.size() <= MAX_FOLDER_LENGTH ? folder + name : "";
    return !szHelpFile.empty();
}

void HelpFrame::help(UINT command, ULONG_PTR data) {
    if (!szHelpFile.empty() && WinHelpA(handle(), szHelpFile.c_str(), command, data)) {
        bHelpUsed = true;
    }
}

bool HelpFrame::canClose() {
    if (bHelpUsed) help(HELP_QUIT);
    return true;
}

bool HelpFrame::onMenuSelect(const zEvent& event) {
    nMenuItem = HIWORD(event.wParam) == MF_SYSMENU ? 0 : LOWORD(event.wParam);
    return false;
}

bool HelpFrame::onEnterIdle(const zEvent& event) {
    if (event.wParam != MSGF_MENU || GetKeyState(VK_F1) >= 0) return false;

    // The menu holds the mouse until its loop has ended, so the help has to wait for that.
    EndMenu();
    // The item travels in the message, because the closing menu sends another WM_MENUSELECT that
    // overwrites nMenuItem.
    PostMessageA(handle(), MENU_HELP_MESSAGE, nMenuItem, 0);
    return false;
}

bool HelpFrame::onMenuHelp(const zEvent& event) {
    const int item = static_cast<int>(event.wParam);
    const auto entry = std::ranges::find(helpTable, item, &HelpTableEntry::nCommand);
    if (entry != helpTable.end()) {
        help(HELP_CONTEXT, entry->nContext);
    } else {
        help(HELP_CONTENTS);
    }
    return true;
}

bool HelpFrame::onDialogHelp() {
    help(HELP_CONTENTS);
    return true;
}

LRESULT CALLBACK HelpFrame::msgFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code != MSGF_DIALOGBOX || message->message != WM_KEYDOWN || message->wParam != VK_F1) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    const HWND mainWindow = zApp::instance().mainWindow()->handle();
    const int id = GetDlgCtrlID(message->hwnd);
    if (IsChild(mainWindow, message->hwnd)) {
        // For a child of the main window the message carries the parent's id and then the
        // control's; otherwise the control's id and 0.
        PostMessageA(mainWindow, dialogHelpMessage(), GetDlgCtrlID(GetParent(message->hwnd)), id);
    } else {
        PostMessageA(mainWindow, dialogHelpMessage(), id, 0);
    }
    // A nonzero result keeps the key from the dialog.
    return TRUE;
}
