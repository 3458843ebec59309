/*
 * Runs the dialogs of the setup: two modal ones that ask for a directory and a modeless one that
 * shows progress. The modal ones share onDirectoryCommand, which closes on OK only if the accept
 * function passed to it agrees, and their answers go to szDestDir and szSourceDir. The progress
 * dialog raises bCancel, which the copying code reads between its steps. The show functions write
 * to its two text fields and send messages to its meter.
 */
#include "setup/dialogs.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "setup/gauge/meter.h"
#include "setup/installer.h"
#include "setup/resources/ids.h"
#include "setup/setup_queries.h"

namespace {

void setItemText(HWND dialog, int id, const std::string& text) {
    SetDlgItemTextA(dialog, id, text.c_str());
}

std::string itemText(HWND dialog, int id) {
    // One more than the length, for the terminator that GetDlgItemTextA writes. The count it
    // returns leaves that out: a text of 6 characters gets a buffer of 7 and is cut back to 6.
    std::string text(GetWindowTextLengthA(GetDlgItem(dialog, id)) + 1, '\0');
    text.resize(GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size())));
    return text;
}

/// Gives the dialog its caption and its place, a little above the middle of the screen.
void introduce(HWND dialog) {
    SetWindowTextA(dialog, (setupText(Query::AppName) + " Setup").c_str());
    RECT frame;
    GetWindowRect(dialog, &frame);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    // A third of the spare height goes above the dialog: on a screen of 600 lines, one 300 high
    // starts at 100 instead of 150.
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 3;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

/// The commands of a dialog that asks for a directory in the edit field `editId`.
void onDirectoryCommand(HWND dialog, int id, int editId, bool (*accept)(HWND dialog)) {
    if (id == editId) {
        // The notification code is not looked at, so whatever the field reports brings OK into
        // line with its text.
        EnableWindow(GetDlgItem(dialog, IDOK), !itemText(dialog, editId).empty());
    } else if (id == IDCANCEL || (id == IDOK && accept(dialog))) {
        // The id becomes the result of DialogBoxParamA, which the callers compare with IDOK.
        EndDialog(dialog, id);
    }
}

// The parameter is unsigned because a signed char above 127 would be negative and pass for a
// control character. The colon is missing from the list since a full path contains one; qualify
// checks for others.
bool isForbiddenInPath(unsigned char character) {
    return character < ' ' || std::string_view("<>|?*\"").find(character) != std::string::npos;
}

/// The full path; nothing when no directory can have that name.
std::optional<std::string> qualify(const std::string& typed) {
    char buffer[MAX_PATH];
    const DWORD length = GetFullPathNameA(typed.c_str(), MAX_PATH, buffer, nullptr);
    // When the buffer is too small, GetFullPathNameA returns the size it needs, so a result of
    // MAX_PATH or more means that nothing usable was written.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;

    std::string path(buffer, length);
    // The search starts behind the drive's colon: C:\AB passes, while C:\A:B is refused for the
    // colon at index 4.
    const bool strayColon = path.find(':', 2) != std::string::npos;
    if (strayColon || std::ranges::any_of(path, isForbiddenInPath)) return std::nullopt;
    path[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    return path;
}

bool acceptDestination(HWND dialog) {
    // szDestDir changes only when the path is valid. Otherwise the dialog stays open with the
    // focus back in the field.
    if (const auto path = qualify(itemText(dialog, IDC_DESTINATION))) {
        szDestDir = *path;
        return true;
    }
    MessageBeep(MB_OK);
    MessageBoxA(dialog, "The directory specified is not valid!", SETUP_CAPTION,
                MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, IDC_DESTINATION));
    return false;
}

INT_PTR CALLBACK DestDirDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            introduce(dialog);
            setItemText(dialog, IDC_DESTINATION, setupText(Query::DefDir));
            return TRUE;
        case WM_COMMAND:
            onDirectoryCommand(dialog, LOWORD(wParam), IDC_DESTINATION, acceptDestination);
            return TRUE;
        default: return FALSE;
    }
}

bool acceptSource(HWND dialog) {
    // Nothing is checked here. If the file cannot be read from the new directory, the next attempt
    // fails and the user is asked again.
    szSourceDir = itemText(dialog, IDC_SOURCE);
    return true;
}

INT_PTR CALLBACK InsertDiskDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            introduce(dialog);
            // The pointer is to the prompt of askForDisk, which stays alive because the dialog is
            // modal.
            setItemText(dialog, IDC_PROMPT, *reinterpret_cast<const std::string*>(lParam));
            setItemText(dialog, IDC_SOURCE, szSourceDir);
            SendDlgItemMessageA(dialog, IDC_SOURCE, EM_LIMITTEXT, MAX_PATH - 1, 0);
            MessageBeep(MB_OK);
            return TRUE;
        case WM_COMMAND:
            onDirectoryCommand(dialog, LOWORD(wParam), IDC_SOURCE, acceptSource);
            return TRUE;
        default: return FALSE;
    }
}

void resetProgress(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDCANCEL), TRUE);
    showStep(dialog, "", 0);
    showItem(dialog, "");
}

void onProgressCancel(HWND dialog) {
    bCancel = confirmCancel(dialog);
    // Once confirmed, the request needs no second click. resetProgress enables the button again
    // for another run.
    if (bCancel) EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
}

INT_PTR CALLBACK ProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            introduce(dialog);
            setItemText(dialog, IDC_FULL_NAME, setupText(Query::AppFullName));
            setItemText(dialog, IDC_AUTHOR, setupText(Query::AppAuthorName));
            setItemText(dialog, IDC_NOTICE, setupText(Query::AppNotice));
            return TRUE;
        case WM_SHOWWINDOW:
        case WM_SETUP_RESET:
            // WM_SHOWWINDOW has a non-zero wParam when the window is being shown, and
            // WM_SETUP_RESET follows the same convention. Hiding the dialog resets nothing.
            if (wParam) resetProgress(dialog);
            return FALSE;
        case WM_SETUP_GROUPS:
            // The two fields together form one sentence.
            setItemText(dialog, IDC_STEP, "Creating program group, program items and ");
            setItemText(dialog, IDC_ITEM, "file associations. Please wait.");
            return TRUE;
        case WM_COMMAND:
            // Enter can reach a dialog as IDOK, and here it asks for confirmation just as Cancel
            // does.
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) onProgressCancel(dialog);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

bool askForDestination() {
    return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_DESTINATION), nullptr, DestDirDlgProc,
                           0) == IDOK;
}

bool askForDisk(HWND progress, const std::string& prompt) {
    return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_INSERT_DISK), progress,
                           InsertDiskDlgProc, reinterpret_cast<LPARAM>(&prompt)) == IDOK;
}

HWND createProgressDialog() {
    return CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_PROGRESS), nullptr, ProgressDlgProc,
                              0);
}

void showStep(HWND progress, const char* step, int meterRange) {
    setItemText(progress, IDC_STEP, step);
    // The meter repaints at each message, so the old position is cleared before the new range
    // could show it at a wrong length.
    showMeterPosition(progress, 0);
    SendDlgItemMessageA(progress, IDC_METER, METER_SET_RANGE, meterRange, 0);
}

void showItem(HWND progress, const std::string& item) {
    setItemText(progress, IDC_ITEM, item);
}

void showMeterPosition(HWND progress, int position) {
    SendDlgItemMessageA(progress, IDC_METER, METER_SET_POSITION, position, 0);
}
