#pragma once

#include <string>
#include <vector>

#include "graph/kinds/new_graph_request.h"
#include "shell/commands.h"
#include "tests/support/remote.h"

/// The title of the main window in a program that has just started.
constexpr char FIRST_TITLE[] = "Trel - [SESSION1.TRX]";

/// The status bar's panes, from the left.
enum class StatusPane { Message, Bins, Period, Frames };

/// What is chosen in the New Graph dialog. A choice of 0 is left as the dialog offers it.
struct GraphChoice {
    int nType;
    int nFormat = 0;
    int nXAxis = 0;
    int nYAxis = 0;
};

/// Works a running TREL32, 32-bit or 64-bit, through its windows.
class RemoteTrel {
public:
    /// Waits for the process's main window.
    explicit RemoteTrel(DWORD processId);

    DWORD id() const { return nProcessId; }
    const RemoteWindow& frame() const { return mainWindow; }

    /// Gives the command as its menu item would, once no dialog is in the way. Does not wait.
    void command(int id) const;
    RemoteWindow window(const std::string& title) const { return waitForWindow(id(), title); }
    RemoteWindow openDialog(int commandId, const std::string& title) const;
    std::string answer(int button = IDOK) const { return answerMessageBox(id(), button); }

    /// Returns the new child window.
    RemoteWindow openGraph(const GraphChoice& choice) const;
    /// The child windows that hold the graphs, in the order of their making.
    std::vector<RemoteWindow> graphs() const;

    std::string status(StatusPane pane) const { return statusPane(pane).text(); }
    int frames() const;
    void waitForFrames(int atLeast) const;

    /// Starts a linear run of that many blocks in a new session, and waits for its end.
    void measure(int blocks) const;
    /// Waits until the title names the file.
    void saveSessionAs(const std::string& path) const;
    void openSession(const std::string& path) const;

private:
    RemoteWindow statusPane(StatusPane pane) const;
    void waitForSession(const std::string& path) const;

    DWORD nProcessId;
    RemoteWindow mainWindow;
};

/// Copies a build's TREL32.exe and drivers into the folder, and returns the program's path there.
std::string copyProgram(const std::string& folder, const std::string& preset = "win64");

/// An options file that selects the test driver, followed by more sections.
std::string testDriverOptions(const std::string& more = "");

/// Eight graphs that cover the kinds of series, format and axis.
const std::vector<GraphChoice>& eightGraphs();
