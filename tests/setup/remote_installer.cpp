/*
 * Works the installer's dialogs from outside its process, by finding a window, setting a field and
 * closing with OK. Waiting is built into the search for a dialog, so callers can name the next
 * step without knowing whether the installer has reached it. A dialog that does not appear in time
 * ends in an exception.
 */
#include "tests/setup/remote_installer.h"

#include <stdexcept>

#include "setup/resources/ids.h"
#include "tests/support/wait.h"

namespace {

constexpr char TITLE[] = "Trel Setup";

void typeAndConfirm(const RemoteWindow& dialog, int id, const std::string& text) {
    dialog.item(id).setText(text);
    dialog.closeWith(IDOK);
}

}  // namespace

DWORD RemoteInstaller::findProcess() {
    DWORD processId = 0;
    const bool found = waitUntil(
        [&] { return GetWindowThreadProcessId(FindWindowA(nullptr, TITLE), &processId); });
    if (!found) throw std::runtime_error("No installer is running.");
    return processId;
}

RemoteWindow RemoteInstaller::destinationDialog() const {
    return dialogWith(IDC_DESTINATION);
}

RemoteWindow RemoteInstaller::insertDiskDialog() const {
    return dialogWith(IDC_SOURCE);
}

void RemoteInstaller::chooseDestination(const std::string& directory) const {
    typeAndConfirm(destinationDialog(), IDC_DESTINATION, directory);
}

void RemoteInstaller::offerDisk(const std::string& directory) const {
    typeAndConfirm(insertDiskDialog(), IDC_SOURCE, directory);
}

std::string RemoteInstaller::installTo(const std::string& directory) const {
    chooseDestination(directory);
    return answer();
}

// All three dialogs have the same title, so an item has to tell them apart.
RemoteWindow RemoteInstaller::dialogWith(int id) const {
    RemoteWindow dialog;
    const bool found = waitUntil([&] {
        // The window is looked up again on each try, since the one found first may be an earlier
        // dialog that is about to close.
        dialog = waitForWindow(nProcessId, TITLE);
        return GetDlgItem(dialog.handle(), id) != nullptr;
    });
    if (!found) throw std::runtime_error("No dialog has the item " + std::to_string(id));
    return dialog;
}
