// Works a program from outside, through its windows, as a user would. The windows belong to another
// process or another thread. Whatever does not appear in time throws, which fails the test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class RemoteWindow {
public:
    explicit RemoteWindow(HWND window = nullptr) : hWnd(window) {}

    HWND handle() const { return hWnd; }
    std::string text() const;
    std::string className() const;
    bool isEnabled() const { return IsWindowEnabled(hWnd); }

    /// On the screen.
    RECT rect() const;

    /// The windows inside this one, at any depth: all, or those of one class.
    std::vector<RemoteWindow> descendants(const std::string& ofClass = "") const;
    /// The dialog item with that id.
    RemoteWindow item(int id) const;

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void setText(const std::string& text) const;

    /// Presses a push button of this dialog, without waiting for what that sets off.
    void press(int id) const;
    /// Clicks a radio button or a check box of this dialog.
    void click(int id) const;
    /// Types the name into this file dialog and confirms it.
    void enterFileName(const std::string& name) const;
    /// Presses a push button and waits for the dialog to go.
    void closeWith(int id) const;
    void waitUntilClosed() const;

    /// The entries of a list box or a combo box.
    std::vector<std::string> entries() const;
    /// Selects an entry of a list box or a combo box, and tells the dialog as a click would.
    void choose(const std::string& entry) const;

private:
    bool isComboBox() const;

    HWND hWnd;
};

/// The process's top-level windows that are on the screen.
std::vector<RemoteWindow> visibleWindows(DWORD processId);

/// Waits for a visible, enabled top-level window of the process whose title starts as given.
RemoteWindow waitForWindow(DWORD processId, const std::string& titleStart);

/// Waits for a message box of the process, presses one of its buttons and returns its text.
std::string answerMessageBox(DWORD processId, int button = IDOK);

/// A started program. It is ended with this object if it still runs.
class Process {
public:
    /// An empty working folder means the program's own.
    explicit Process(const std::string& program, const std::string& workingFolder = "");
    /// One that has been started some other way.
    explicit Process(DWORD processId);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD id() const { return info.dwProcessId; }
    HANDLE handle() const { return info.hProcess; }
    bool isRunning() const;
    /// Returns the exit code.
    DWORD waitForExit() const;

    RemoteWindow window(const std::string& titleStart) const {
        return waitForWindow(id(), titleStart);
    }
    std::string answer(int button = IDOK) const { return answerMessageBox(id(), button); }

private:
    PROCESS_INFORMATION info{};
};

/// Starts a program of the Unix host beneath Wine, named by its path there. It cannot be waited
/// for.
void startHostProgram(const std::string& path, const std::string& arguments,
                      const char* workingFolder = nullptr);
