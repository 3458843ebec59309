#pragma once

#include <windows.h>

#include <string>

#include "tests/support/remote.h"

/// Works a running installer, 32-bit or 64-bit, of which only the process id need be known.
class RemoteInstaller {
public:
    explicit RemoteInstaller(DWORD processId) : nProcessId(processId) {}

    /// Waits for a dialog of Trel's installer, however that was started, and answers its process.
    static DWORD findProcess();

    /// Each waits until that dialog is the one the user can work.
    RemoteWindow destinationDialog() const;
    RemoteWindow insertDiskDialog() const;

    void chooseDestination(const std::string& directory) const;
    void offerDisk(const std::string& directory) const;

    /// Presses a button of the next message box and returns the box's text.
    std::string answer(int button = IDOK) const { return answerMessageBox(nProcessId, button); }

    /// Chooses the destination and returns the text of the message that comes of it.
    std::string installTo(const std::string& directory) const;

private:
    RemoteWindow dialogWith(int id) const;

    DWORD nProcessId;
};

/// The last message of an installation in which everything worked.
constexpr char INSTALLED_MESSAGE[] =
    "Setup has installed the software successfully and added\n"
    "the application(s) to the Program Manager. To complete\n"
    "the installation you should add Trel to the system path.";
