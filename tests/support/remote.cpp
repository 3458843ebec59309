/*
 * Operates the windows of a program from outside, by window handles and messages, and looks after
 * the program's process. waitForMatch polls the visible windows of a process, and both
 * waitForWindow and answerMessageBox find theirs through it. The methods of RemoteWindow mostly go
 * through send, which gives up on a window that hangs, or through post, which does not wait for an
 * answer. A Process ends its program when it is destroyed, and the program also ends if the test
 * process does.
 */
#include "tests/support/remote.h"

#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "tests/support/wait.h"

namespace {

constexpr UINT HANG_LIMIT_MS = 30000;
constexpr int MESSAGE_BOX_TEXT = 0xFFFF;

/// A test that CTest has to end shows what it printed until then.
[[maybe_unused]] const int UNBUFFERED = std::setvbuf(stdout, nullptr, _IONBF, 0);

BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<RemoteWindow>*>(list)->emplace_back(window);
    // TRUE keeps the enumeration going.
    return TRUE;
}

/// The text control of a message box, which is known by its icon; null for any other window.
HWND messageBoxText(const RemoteWindow& window) {
    // Other dialogs can have this class too, so it only rules windows out.
    if (window.className() != "#32770") return nullptr;
    return GetDlgItem(window.handle(), stc1) ? GetDlgItem(window.handle(), MESSAGE_BOX_TEXT)
                                             : nullptr;
}

bool hasEnded(DWORD processId) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    // A process that cannot be opened counts as ended.
    const bool ended = !process || WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    if (process) CloseHandle(process);
    return ended;
}

RemoteWindow waitForMatch(DWORD processId, const std::string& what,
                          const std::function<bool(const RemoteWindow&)>& matches) {
    RemoteWindow found;
    const bool over = waitUntil([&] {
        for (const RemoteWindow& window : visibleWindows(processId)) {
            // A window behind a modal dialog is disabled, and is passed over until it can be used
            // again. If several windows match, the last one enumerated is taken.
            if (window.isEnabled() && matches(window)) found = window;
        }
        return found.handle() != nullptr || hasEnded(processId);
    });
    // This comes first because over is true for a window that was found as well as for a program
    // that ended.
    if (found.handle()) return found;
    if (over) throw std::runtime_error("The program ended before a " + what + " appeared.");

    std::string failure = "No " + what + " appeared. On the screen:";
    for (const RemoteWindow& window : visibleWindows(processId)) {
        // For a window that is no message box the handle is null, and its text comes out empty
        // because send answers 0.
        failure += "\n  " + window.text() + " " + RemoteWindow(messageBoxText(window)).text();
    }
    throw std::runtime_error(failure);
}

/// A program that outlived a crashed test would hold up the test run, and be in the next one's way.
void endWithThisProcess(HANDLE process) {
    // The job's handle stays open. Windows closes it when this process ends, even by a crash, and
    // closing the last handle of such a job kills the programs in it.
    const HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(job, process);
}

}  // namespace

std::string RemoteWindow::text() const {
    // The extra character is for the terminating null, which WM_GETTEXT counts in the buffer's
    // size but not in its result. For "Trel" the buffer has 5 characters and is cut back to 4.
    std::string text(static_cast<size_t>(send(WM_GETTEXTLENGTH)) + 1, '\0');
    text.resize(send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string RemoteWindow::className() const {
    char name[256] = "";
    GetClassNameA(hWnd, name, sizeof name);
    return name;
}

std::vector<RemoteWindow> RemoteWindow::descendants(const std::string& ofClass) const {
    std::vector<RemoteWindow> windows;
    // This finds the children of children as well.
    EnumChildWindows(hWnd, collect, reinterpret_cast<LPARAM>(&windows));
    if (!ofClass.empty()) {
        std::erase_if(windows, [&](const RemoteWindow& w) { return w.className() != ofClass; });
    }
    return windows;
}

RECT RemoteWindow::rect() const {
    RECT onScreen{};
    GetWindowRect(hWnd, &onScreen);
    return onScreen;
}

RemoteWindow RemoteWindow::item(int id) const {
    const HWND control = GetDlgItem(hWnd, id);
    require(control, '"' + text() + "\" has no item " + std::to_string(id));
    return RemoteWindow(control);
}

LRESULT RemoteWindow::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutA(hWnd, message, wParam, lParam, SMTO_NORMAL, HANG_LIMIT_MS, &result);
    // A window that went away before it answered is no failure; the result is then 0.
    require(answered || !IsWindow(hWnd), "A window hangs.");
    return static_cast<LRESULT>(result);
}

void RemoteWindow::post(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (hWnd) PostMessageA(hWnd, message, wParam, lParam);
}

void RemoteWindow::setText(const std::string& text) const {
    send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void RemoteWindow::press(int id) const {
    const RemoteWindow button = item(id);
    require(waitUntil([&] { return button.isEnabled(); }), button.text() + " is greyed.");
    // Posting returns at once, even if the command opens a modal dialog that the test has yet to
    // answer.
    post(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button.handle()));
}

void RemoteWindow::click(int id) const {
    // Unlike press, this returns only when the button has dealt with the click, so a click that
    // opens a modal dialog would hold it up.
    item(id).send(BM_CLICK);
}

void RemoteWindow::enterFileName(const std::string& name) const {
    // File dialogs take the name either in a combo box, cmb13, or in a plain edit field, edt1.
    item(GetDlgItem(hWnd, cmb13) ? cmb13 : edt1).setText(name);
    press(IDOK);
}

void RemoteWindow::closeWith(int id) const {
    press(id);
    waitUntilClosed();
}

void RemoteWindow::waitUntilClosed() const {
    // The message is put together only after the wait has failed, when there is still a window to
    // ask for its text.
    if (!waitUntil([&] { return !IsWindow(hWnd); })) require(false, text() + " stays open.");
}

bool RemoteWindow::isComboBox() const {
    return lstrcmpiA(className().c_str(), "ComboBox") == 0;
}

std::vector<std::string> RemoteWindow::entries() const {
    const bool combo = isComboBox();
    std::vector<std::string> texts(send(combo ? CB_GETCOUNT : LB_GETCOUNT));
    for (size_t i = 0; i < texts.size(); ++i) {
        // Wine carries the text between processes intact only in its wide form.
        wchar_t entry[1024] = L"";
        SendMessageW(hWnd, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
        // The path serves only to convert the wide text to a narrow string.
        texts[i] = std::filesystem::path(entry).string();
    }
    return texts;
}

void RemoteWindow::choose(const std::string& entry) const {
    const std::vector<std::string> texts = entries();
    const auto found = std::ranges::find(texts, entry);
    require(found != texts.end(), "The list has no entry " + entry);
    send(isComboBox() ? CB_SETCURSEL : LB_SETCURSEL, found - texts.begin());
    static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
    // Selecting by message does not notify the parent, so it is told here as if the user had
    // chosen. The assertion above lets one code serve both kinds of list.
    RemoteWindow(GetParent(hWnd))
        .send(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), LBN_SELCHANGE),
              reinterpret_cast<LPARAM>(hWnd));
}

std::vector<RemoteWindow> visibleWindows(DWORD processId) {
    std::vector<RemoteWindow> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](const RemoteWindow& window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window.handle(), &owner);
        return owner != processId || !IsWindowVisible(window.handle());
    });
    return windows;
}

RemoteWindow waitForWindow(DWORD processId, const std::string& titleStart) {
    return waitForMatch(processId, "window \"" + titleStart + '"', [&](const RemoteWindow& window) {
        // A message box can have a title that starts the same, so boxes are left out.
        return !messageBoxText(window) && window.text().starts_with(titleStart);
    });
}

std::string answerMessageBox(DWORD processId, int button) {
    const RemoteWindow box = waitForMatch(processId, "message box", messageBoxText);
    // The text has to be read before the button closes the box and its controls.
    const std::string text = RemoteWindow(messageBoxText(box)).text();
    box.closeWith(button);
    return text;
}

Process::Process(const std::string& program, const std::string& workingFolder) {
    const std::string folder = workingFolder.empty()
                                   ? std::filesystem::path(program).parent_path().string()
                                   : workingFolder;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    require(CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                           folder.c_str(), &startup, &info),
            "Cannot start " + program);
    CloseHandle(info.hThread);
    endWithThisProcess(info.hProcess);
}

// Takes over a program that is already running, which the destructor then ends like one started
// here.
Process::Process(DWORD processId) {
    info.dwProcessId = processId;
    info.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    endWithThisProcess(info.hProcess);
}

Process::~Process() {
    TerminateProcess(info.hProcess, 1);
    // Termination only begins with the call above, so the end is waited for.
    WaitForSingleObject(info.hProcess, HANG_LIMIT_MS);
    CloseHandle(info.hProcess);
}

bool Process::isRunning() const {
    return WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD Process::waitForExit() const {
    // Before the end, the exit code would read as STILL_ACTIVE.
    require(waitUntil([&] { return !isRunning(); }), "The program does not end.");
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
}

void startHostProgram(const std::string& path, const std::string& arguments,
                      const char* workingFolder) {
    const std::string program = "Z:" + path;
    // The first word of a command line is the program itself, so "/bin/sh" gives "Z:/bin/sh" in
    // quotes, followed by the arguments.
    std::string line = '"' + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION none{};
    require(CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           workingFolder, &startup, &none),
            "Cannot start " + path);
}
