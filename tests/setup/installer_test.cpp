// The real setup.exe and GAUGE.DLL, on small disks made for each case.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "setup/resources/ids.h"
#include "tests/setup/compressed.h"
#include "tests/setup/program_manager.h"
#include "tests/setup/remote_installer.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

const std::string VERIFY_DISK = "\nPlease verify the distribution diskette.";
const std::string CANNOT_WRITE = "Cannot create destination file.\nTry again or cancel Setup.";
const std::string REALLY_CANCEL =
    "Setup has not completed installing the software.\nAre you sure you want to cancel?";
const std::string NOT_INSTALLED =
    "The software has not been successfully installed.\n"
    "You must run Setup again before using the software.";
const std::string NO_GROUP =
    "Setup has installed the software successfully\n"
    "but could not add the application(s) to the Program Manager.";

/// Nine lines, after which [Files] is open.
const std::string OPENING =
    "[Application]\r\nAppName=Trel\r\nDefDir=C:\\TREL\r\nDefPMGroup=,Group\r\n"
    "[Disks]\r\n1=Disk one\r\n[Dirs]\r\n1=.\r\n[Files]\r\n";

// The parameter is a copy, which CharUpperA changes in place, so the caller's string keeps its
// case.
std::string capitals(std::string text) {
    return CharUpperA(text.data());
}

/// As it appears on the screen.
double filledFraction(const RemoteWindow& meter) {
    RECT frame;
    GetWindowRect(meter.handle(), &frame);
    const HDC screen = GetDC(nullptr);
    // One row of pixels through the middle of the meter is enough. The pixels come from the screen
    // and not from the window, so anything lying over the meter falsifies the result.
    const int y = (frame.top + frame.bottom) / 2;
    int filled = 0;
    for (int x = frame.left; x < frame.right; ++x) {
        filled += GetPixel(screen, x, y) == GetSysColor(COLOR_HIGHLIGHT);
    }
    ReleaseDC(nullptr, screen);
    return static_cast<double>(filled) / (frame.right - frame.left);
}

// Gives each test its own disk with the real installer, an empty drive to install to, and a
// Program Manager that records its commands. A test adds files, starts the installer with a
// script, works its dialogs and finishes with expectEnd. Members are destroyed in reverse order,
// so the process goes before the shell and the folders it uses.
class Installer : public testing::Test {
protected:
    Installer() {
        for (const std::string name : {"setup.exe", "GAUGE.DLL"}) {
            writeFile(disk / name, readFile(builtFile("bin/" + name)));
        }
    }

    RemoteInstaller start() {
        // A second start in the same test destroys the earlier Process before it creates the new
        // one.
        process.emplace(disk / "setup.exe");
        return RemoteInstaller(process->id());
    }

    RemoteInstaller start(const std::string& files) {
        writeFile(disk / "SETUP.INF", OPENING + files);
        return start();
    }

    /// The progress dialog, also while it is hidden or something modal stands over it.
    static RemoteWindow progress() {
        // The installer's dialogs share one title, so the search goes on from each window found
        // until one contains the meter. If none does, the result holds a null handle, which
        // callers can poll for.
        HWND dialog = nullptr;
        do {
            dialog = FindWindowExA(nullptr, dialog, nullptr, "Trel Setup");
        } while (dialog && !GetDlgItem(dialog, IDC_METER));
        return RemoteWindow(dialog);
    }

    // The exit code is 0 after failures and cancellations too, so only the text of the last
    // message tells how the installation ended.
    void expectEnd(const std::string& lastMessage) {
        EXPECT_EQ(process->answer(), lastMessage);
        EXPECT_EQ(process->waitForExit(), 0u);
    }

    std::string installed(const std::string& name) const { return readFile(target + '\\' + name); }

    const TempFolder disk, drive;
    // The installer turns the destination into capitals, so paths expected in its messages and
    // commands must be built from this form. It is initialized from drive and has to be declared
    // after it.
    const std::string target = capitals(drive / "app");
    ProgramManager shell;
    std::optional<Process> process;
};

TEST_F(Installer, BuildsTheTreeCopiesTheFilesAndMakesTheGroup) {
    writeFile(disk / "A.EXE", compressed("program"));
    writeFile(disk / "B.DA_", compressed("deep"));
    writeFile(disk / "C.TXT", "elsewhere");
    // The fields after the file name are directory, disk, system file and compressed. B.DAT is
    // stored on the disk as B.DA_, and the installer must find it under that name.
    const std::string files = "A,A.EXE,1,1,N,Y\r\nB,B.DAT,3,1,N,Y\r\nC,C.TXT,4,1,N,N\r\n";
    // These directories come after the files that refer to them, and in a second [Dirs] section,
    // so numbers can be resolved only when the whole script is read. Number 4 is a full path and
    // leads out of the destination.
    const std::string dirs = "[Dirs]\r\n2=ONE\r\n3=ONE\\TWO\r\n4=" + drive / "APART" + "\r\n";
    start(files + dirs + "[PM Info]\r\nA.EXE,Title").chooseDestination(drive / "app");
    expectEnd(INSTALLED_MESSAGE);

    EXPECT_EQ(installed("A.EXE"), "program");
    EXPECT_EQ(installed("ONE\\TWO\\B.DAT"), "deep");
    EXPECT_EQ(readFile(drive / "APART\\C.TXT"), "elsewhere");
    const std::string program = target + "\\A.EXE";
    const std::string addItem = "[AddItem(" + program + ",Title," + program + ",0)]";
    EXPECT_EQ(shell.heard(), (Texts{"[CreateGroup(Group)]", addItem, "terminate"}));
    // The installer must keep the shell's window disabled while it sends commands, and enable it
    // again at the end.
    EXPECT_FALSE(shell.wasEnabledAtWork());
    EXPECT_TRUE(shell.isEnabled());
}

TEST_F(Installer, FaultyDiskEndsWithItsReason) {
    const std::string script = disk / "SETUP.INF";
    start("Fine,A.DAT,1,1,N,N\r\n100%s lost,B.DAT,2,1,N,N\r\n");
    expectEnd("The " + script + " file cannot be used because of line 11:\n" +
              "100%s lost,B.DAT,2,1,N,N" + VERIFY_DISK);

    fs::remove(script);
    start();
    expectEnd("The " + script + " file cannot be found." + VERIFY_DISK);

    fs::remove(disk / "GAUGE.DLL");
    // The script is still missing as well, so this message also shows that the DLL is looked for
    // first.
    start();
    expectEnd("Setup cannot find the GAUGE.DLL file." + VERIFY_DISK);
}

TEST_F(Installer, SecondInstanceEndsSilentlyAndSoDoesCancel) {
    const RemoteWindow dialog = start("").destinationDialog();
    // The first instance is held at its dialog meanwhile. The second has to end without a message,
    // or the wait would not succeed.
    EXPECT_EQ(Process(disk / "setup.exe").waitForExit(), 0u);
    dialog.closeWith(IDCANCEL);
    EXPECT_EQ(process->waitForExit(), 0u);
    EXPECT_TRUE(shell.heard().empty());
}

TEST_F(Installer, AsksAgainUntilTheDestinationWillDo) {
    const RemoteInstaller setup = start("[Application]\r\nSpaceNeeded=1234");
    const RemoteWindow dialog = setup.destinationDialog();
    const RemoteWindow field = dialog.item(IDC_DESTINATION);
    EXPECT_EQ(field.text(), "C:\\TREL");
    field.setText("");
    EXPECT_FALSE(dialog.item(IDOK).isEnabled());
    // The last name contains no forbidden character and is refused for its length.
    for (const std::string& invalid : Texts{"C:\\WHAT?", "C:\\A:B", std::string(255, 'X')}) {
        field.setText(invalid);
        dialog.press(IDOK);
        EXPECT_EQ(setup.answer(), "The directory specified is not valid!") << invalid;
    }

    // The test needs a machine without a drive Q:, which then counts as having no free space. The
    // message shows the letter as a capital although it was typed small.
    EXPECT_EQ(setup.installTo("q:\\trel"),
              "Drive Q: contains 0K of free disk space.\nSetup requires a minimum of 1234K.\n"
              "Please select another drive.");
    const std::string orphan = target + '\\' + std::string(150, 'X');
    EXPECT_EQ(setup.installTo(orphan),
              "The " + orphan +
                  " directory cannot be created.\nEnter another directory or try another drive.");

    const RemoteWindow again = setup.destinationDialog();
    // The field itself turns the text into capitals, and a relative directory is created beside
    // setup.exe, not in the current directory of the tests.
    again.item(IDC_DESTINATION).setText("relative");
    EXPECT_EQ(again.item(IDC_DESTINATION).text(), "RELATIVE");
    again.closeWith(IDOK);
    expectEnd(INSTALLED_MESSAGE);
    EXPECT_TRUE(fs::is_directory(disk / "RELATIVE"));
}

TEST_F(Installer, AsksForTheDiskUntilTheFileIsThereAndWhole) {
    writeFile(disk / "A.DAT", "first");
    // Twenty bytes are the 14 of the header, one byte of flags and the five letters "secon", while
    // the header promises 11 bytes. The file therefore opens but cannot be expanded to its end.
    writeFile(drive / "damaged\\B.DAT", compressed("second file").substr(0, 20));
    writeFile(drive / "good\\B.DAT", compressed("second file"));
    writeFile(drive / "good\\C.DAT", "third");
    const RemoteInstaller setup =
        start("First,A.DAT,1,1,N,N\r\nSecond,B.DAT,1,1,N,Y\r\nThird,C.DAT,1,1,N,N");
    setup.chooseDestination(target);

    const RemoteWindow dialog = setup.insertDiskDialog();
    EXPECT_EQ(dialog.item(IDC_PROMPT).text(), "Disk one for file B.DAT");
    EXPECT_EQ(dialog.item(IDC_SOURCE).text(), capitals(disk.path()) + '\\');
    EXPECT_EQ(progress().item(IDC_STEP).text(), "Copying files...");
    EXPECT_EQ(progress().item(IDC_ITEM).text(), "Second");
    // Moves the dialog into the corner of the screen, as filledFraction would otherwise read its
    // pixels where it covers the meter.
    SetWindowPos(dialog.handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const RemoteWindow meter = progress().item(IDC_METER);
    // One file of three is done. The meter is painted by another process, so its state has to be
    // awaited.
    EXPECT_TRUE(waitUntil([&] { return std::abs(filledFraction(meter) - 1.0 / 3) < 0.02; }));

    dialog.closeWith(IDCANCEL);
    // Answering No brings back the request for the disk, which the next line relies on.
    EXPECT_EQ(setup.answer(IDNO), REALLY_CANCEL);
    setup.offerDisk(drive / "damaged");
    // This folder also serves C.DAT: the installer keeps the new source, so no further request
    // appears before the last message.
    setup.offerDisk(drive / "good");
    expectEnd(INSTALLED_MESSAGE);
    EXPECT_EQ(installed("B.DAT"), "second file");
    EXPECT_EQ(installed("C.DAT"), "third");
}

TEST_F(Installer, RetriesAnUnwritableFileUntilTheUserGivesUp) {
    writeFile(disk / "A.DAT", "first");
    writeFile(disk / "B.DAT", compressed("second"));
    // A directory with the name of the file makes the destination impossible to create, whatever
    // rights the test runs with.
    for (const char* name : {"\\A.DAT", "\\B.DAT"}) fs::create_directories(target + name);
    const RemoteInstaller setup = start("First,A.DAT,1,1,N,N\r\nSecond,B.DAT,1,1,N,Y");
    setup.chooseDestination(target);

    // The progress dialog is disabled once the message box stands over it, which means that the
    // first attempt has failed. Removing the obstacle earlier could let that attempt succeed, and
    // the expected message would never come.
    ASSERT_TRUE(waitUntil([] { return progress().handle() && !progress().isEnabled(); }));
    fs::remove(target + "\\A.DAT");
    EXPECT_EQ(setup.answer(IDRETRY), CANNOT_WRITE);
    // B.DAT is still blocked, so this is a new message for the second file and not a repetition of
    // the first.
    EXPECT_EQ(setup.answer(IDCANCEL), CANNOT_WRITE);
    EXPECT_EQ(setup.answer(IDYES), REALLY_CANCEL);
    expectEnd(NOT_INSTALLED);
    // Giving up does not remove what was already copied.
    EXPECT_EQ(installed("A.DAT"), "first");
    EXPECT_TRUE(shell.heard().empty());
}

TEST_F(Installer, CancelInTheProgressDialogStopsBeforeTheNextAttempt) {
    const RemoteInstaller setup = start("First,A.DAT,1,1,N,N");
    setup.chooseDestination(target);
    setup.insertDiskDialog();  // Holds the installation still.

    const RemoteWindow dialog = progress();
    dialog.press(IDCANCEL);
    EXPECT_EQ(setup.answer(IDNO), REALLY_CANCEL);
    dialog.press(IDCANCEL);
    EXPECT_EQ(setup.answer(IDYES), REALLY_CANCEL);
    // Once the user has confirmed, the button is disabled. Waiting for that ensures that the
    // cancellation is noted before the disk is offered.
    EXPECT_TRUE(waitUntil([&] { return !dialog.item(IDCANCEL).isEnabled(); }));

    writeFile(disk / "A.DAT", "first");
    // The file is there now and could be copied, so its absence at the end shows that the
    // cancellation is checked before the attempt.
    setup.offerDisk(disk.path());
    expectEnd(NOT_INSTALLED);
    EXPECT_FALSE(fs::exists(target + "\\A.DAT"));
}

TEST_F(Installer, CancelledTreeDoesNotSpoilTheNextDestination) {
    const RemoteInstaller setup = start("");
    setup.destinationDialog();
    // The progress dialog already exists behind the destination dialog, so a cancellation can be
    // pending before a directory is chosen.
    progress().press(IDCANCEL);
    EXPECT_EQ(setup.answer(IDYES), REALLY_CANCEL);

    // The pending cancellation ends this attempt and brings the destination dialog back. It must
    // be used up by then, or the second destination would fail as well.
    setup.chooseDestination(drive / "cancelled");
    setup.chooseDestination(target);
    expectEnd(INSTALLED_MESSAGE);
}

TEST_F(Installer, RefusedItemEndsTheConversation) {
    shell.behave(ProgramManager::Manner::RefusesItems);
    start("[PM Info]\r\nA,One\r\nB,Two").chooseDestination(target);
    expectEnd(NO_GROUP);
    // The group is accepted and the first item refused, so the item for B must not be sent, but
    // the conversation is still closed properly.
    EXPECT_EQ(shell.heard(), (Texts{"[CreateGroup(Group)]", "[AddItem(A,One,A,0)]", "terminate"}));
    EXPECT_TRUE(shell.isEnabled());
}

TEST_F(Installer, OnlyTheFirstServerToAnswerStays) {
    const ProgramManager second;
    start("").chooseDestination(target);
    expectEnd(INSTALLED_MESSAGE);
    // Which of the two hears the broadcast first depends on the order of their windows.
    Texts heard[] = {shell.heard(), second.heard()};
    // Sorting by length puts the server that heard only the end first, whichever of the two it
    // was.
    std::ranges::sort(heard, {}, &Texts::size);
    EXPECT_EQ(heard[0], Texts{"terminate"});
    EXPECT_EQ(heard[1], (Texts{"[CreateGroup(Group)]", "terminate"}));
}

TEST_F(Installer, HungShellIsGivenUpWhoeverElseAcknowledges) {
    shell.behave(ProgramManager::Manner::Hangs);
    start("").chooseDestination(target);
    // The acknowledgement comes from the desktop's window and not from the server, so the
    // installer must not take it for an answer.
    expectEnd(NO_GROUP);
    shell.wake();
    EXPECT_TRUE(waitUntil([&] { return shell.isEnabled(); }));
}

// Works in the real Windows and system directories, so the test files share the prefix TREL_ and
// are removed both before and after each test. The first removal clears what an interrupted run
// has left.
class SystemFiles : public Installer {
protected:
    SystemFiles() { removeCopies(); }
    ~SystemFiles() override { removeCopies(); }

    static std::string directory(UINT(WINAPI* get)(LPSTR, UINT)) {
        char path[MAX_PATH];
        // The function returns the length without the terminator, and the string takes just that
        // many characters from the buffer it filled.
        return std::string(path, get(path, MAX_PATH)) + '\\';
    }

    static void plant(const std::string& path, const std::string& bytes, int ageInHours) {
        writeFile(path, bytes);
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(ageInHours));
    }

    void removeCopies() const {
        for (const std::string& folder : {windows, system}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().filename().string().starts_with("TREL_")) fs::remove(entry);
            }
        }
    }

    const std::string windows = directory(GetWindowsDirectoryA);
    const std::string system = directory(GetSystemDirectoryA);
};

TEST_F(SystemFiles, ReplaceOnlyAnOlderCopyAndOnlyWithConsent) {
    std::string files;
    for (const std::string name : {"ABSENT", "NEWER", "OLDER", "BOTH", "LOCKED"}) {
        // The new files are 10 hours old. Copies planted with an age of 20 or 30 hours are
        // therefore older, and one of 0 hours is newer.
        plant(disk / ("TREL_" + name + ".SYS"), "new", 10);
        files += name + ",TREL_" + name + ".SYS,1,1,Y,N\r\n";
    }
    plant(windows + "TREL_NEWER.SYS", "newer", 0);
    plant(windows + "TREL_OLDER.SY~", "oldest", 30);
    for (const std::string& path : {windows + "TREL_OLDER.SYS", windows + "TREL_BOTH.SYS",
                                    system + "TREL_BOTH.SYS", system + "TREL_LOCKED.SYS"}) {
        plant(path, "old", 20);
    }
    // While this stream is open, until the end of the test, Windows does not let the file be
    // renamed or replaced.
    const std::ifstream lock(system + "TREL_LOCKED.SYS");

    const RemoteInstaller setup = start(files);
    setup.chooseDestination(target);
    EXPECT_EQ(setup.answer(IDYES),
              "An older version of the system file 'TREL_OLDER.SYS' already exists in the\nWindows "
              "directory! Do you wish the install program to overwrite the\nolder version of the "
              "file?");
    // TREL_BOTH.SYS is asked about once for each directory, Windows first. No here and Yes to the
    // next question must affect only their own copies.
    setup.answer(IDNO);
    EXPECT_EQ(setup.answer(IDYES),
              "An older version of the file 'TREL_BOTH.SYS' already exists in the\nWindows System "
              "directory! Do you wish the install program to \noverwrite the older version of the "
              "file?");
    // Agrees to replace the locked file, which then turns out to be impossible.
    setup.answer(IDYES);
    EXPECT_EQ(setup.answer(),
              "The system file 'TREL_LOCKED.SYS' is currently locked by the system. To update \n"
              "this file you will need to copy it by hand from the install disks.");
    expectEnd(INSTALLED_MESSAGE);

    // A file that neither directory holds is not installed there. A replaced copy is kept under
    // the extension SY~, where it takes the place of an earlier one: "oldest" gives way to "old".
    const std::pair<std::string, std::string> EXPECTED[] = {
        {windows + "TREL_ABSENT.SYS", ""},     {system + "TREL_ABSENT.SYS", ""},
        {windows + "TREL_NEWER.SYS", "newer"}, {windows + "TREL_OLDER.SYS", "new"},
        {windows + "TREL_OLDER.SY~", "old"},   {windows + "TREL_BOTH.SYS", "old"},
        {system + "TREL_BOTH.SYS", "new"},     {system + "TREL_BOTH.SY~", "old"},
        {system + "TREL_LOCKED.SYS", "old"},
    };
    for (const auto& [path, bytes] : EXPECTED) EXPECT_EQ(readFile(path), bytes) << path;
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(SystemFiles, OldCopyComesBackWhenTheNewOneFails) {
    plant(system + "TREL_LIB.SYS", "old", 20);
    // The header promises 15 bytes but only five follow, so the copy fails after the old file has
    // already been set aside.
    writeFile(drive / "TREL_LIB.SYS", compressed("the new library").substr(0, 20));
    const RemoteInstaller setup = start("Library,TREL_LIB.SYS,1,1,Y,Y");
    setup.chooseDestination(target);

    setup.offerDisk(drive.path());
    setup.answer(IDYES);
    setup.offerDisk(drive.path());  // The retry does not ask about the old copy again.
    setup.insertDiskDialog().closeWith(IDCANCEL);
    EXPECT_EQ(setup.answer(IDYES), REALLY_CANCEL);
    expectEnd(NOT_INSTALLED);
    EXPECT_EQ(readFile(system + "TREL_LIB.SYS"), "old");
}

}  // namespace
