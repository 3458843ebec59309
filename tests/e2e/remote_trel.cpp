/*
 * Works the running program from another process through its menu commands, dialogs and window
 * texts. Commands are posted and report nothing back, so each step takes its proof from what the
 * windows show: a dialog's title, one more graph, a rising frame count or the session's path in
 * the main title. Dialogs must be closed before the next command, which waits for the main window
 * to be enabled. The functions at the end prepare a program folder, its options and a set of
 * graphs for tests.
 */
#include "tests/e2e/remote_trel.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "shell/dialogs/dialog_ids.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

RemoteTrel::RemoteTrel(DWORD processId) : nProcessId(processId), mainWindow(window("Trel - ")) {}

// A modal dialog disables its owner, so an enabled main window can take the command. Returning
// does not mean that the command has been carried out; the caller has to wait for its effect.
void RemoteTrel::command(int id) const {
    require(waitUntil([&] { return mainWindow.isEnabled(); }), "A dialog is in the way.");
    mainWindow.post(WM_COMMAND, id);
}

RemoteWindow RemoteTrel::openDialog(int commandId, const std::string& title) const {
    command(commandId);
    return window(title);
}

RemoteWindow RemoteTrel::openGraph(const GraphChoice& choice) const {
    const RemoteWindow dialog = openDialog(CMD_GRAPH_NEW, "New Graph");
    // Counted before the dialog is confirmed, so that the new graph cannot slip into the old
    // count.
    const size_t before = graphs().size();
    // A 0 leaves the dialog's own choice: for {GRAPH_POWER_SPECTRUM_AB, 0, X_AXIS_LOG, Y_AXIS_LOG}
    // the format is passed over.
    for (const int button : {choice.nType, choice.nFormat, choice.nXAxis, choice.nYAxis}) {
        if (button != 0) dialog.click(button);
    }
    dialog.closeWith(IDOK);
    require(waitUntil([&] { return graphs().size() > before; }), "No graph appeared.");
    return graphs().back();
}

std::vector<RemoteWindow> RemoteTrel::graphs() const {
    std::vector<RemoteWindow> children = mainWindow.descendants("zMdiChild");
    std::erase_if(children, [](const RemoteWindow& w) { return !IsWindowVisible(w.handle()); });
    // Windows lists child windows by their stacking, which changes as they are activated. MDI
    // children get rising IDs, so this order puts the newest last, as openGraph expects.
    std::ranges::sort(children, {}, [](const RemoteWindow& w) { return GetDlgCtrlID(w.handle()); });
    return children;
}

RemoteWindow RemoteTrel::statusPane(StatusPane pane) const {
    std::vector<RemoteWindow> panes = mainWindow.descendants("Static");
    // The values of StatusPane must follow the panes from left to right.
    std::ranges::sort(panes, {}, [](const RemoteWindow& w) { return w.rect().left; });
    return panes.at(static_cast<size_t>(pane));
}

int RemoteTrel::frames() const {
    return std::atoi(status(StatusPane::Frames).c_str());
}

void RemoteTrel::waitForFrames(int atLeast) const {
    const RemoteWindow pane = statusPane(StatusPane::Frames);
    // The limit is on each block, so that a long run on a slow machine is not cut short.
    for (std::string seen; std::atoi((seen = pane.text()).c_str()) < atLeast;) {
        Sleep(50);  // Asking more often would slow the run down.
        // Compares with the text judged above, so a block that finished during the sleep ends this
        // wait at once.
        require(waitUntil([&] { return pane.text() != seen; }), "No more blocks are measured.");
    }
}

void RemoteTrel::measure(int blocks) const {
    const RemoteWindow engine = openDialog(CMD_FFT_ENGINE, "FFT Engine Options");
    // A click toggles the box, so it is clicked only when it is set.
    if (engine.item(IDC_EXP_AVERAGE).send(BM_GETCHECK)) engine.click(IDC_EXP_AVERAGE);
    engine.item(IDC_AVERAGE_PERIOD).setText(std::to_string(blocks));
    engine.closeWith(IDOK);
    command(CMD_ANALYSER_START);
    waitForFrames(blocks);
}

void RemoteTrel::saveSessionAs(const std::string& path) const {
    openDialog(CMD_SESSION_SAVE_AS, "Save Session As").enterFileName(path);
    waitForSession(path);
}

void RemoteTrel::openSession(const std::string& path) const {
    openDialog(CMD_SESSION_OPEN, "Open Session").enterFileName(path);
    waitForSession(path);
}

void RemoteTrel::waitForSession(const std::string& path) const {
    window("Trel - [" + path);
}

// The three files land side by side in the folder, which must exist and not hold them yet, because
// copy throws rather than overwrite.
std::string copyProgram(const std::string& folder, const std::string& preset) {
    for (const char* file : {"bin/TREL32.exe", "bin/mminput.dll", "tests/driver/test_driver.dll"}) {
        std::filesystem::copy(builtFile("../" + preset + "/" + file), folder);
    }
    return folder + "\\TREL32.exe";
}

// The further text must open its own section, or its keys would fall under [Drivers].
std::string testDriverOptions(const std::string& more) {
    return "[Trel]\nVersionName=Trel32AppINI\n"
           "[Drivers]\nDrv0=test_driver.dll\nDefault=test_driver.dll\n" +
           more;
}

const std::vector<GraphChoice>& eightGraphs() {
    static const std::vector<GraphChoice> choices = {
        {GRAPH_INST_TIME_AB},
        {GRAPH_POWER_SPECTRUM_AB, 0, X_AXIS_LOG, Y_AXIS_LOG},
        {GRAPH_TRANSFER_FUNCTION, FORMAT_MAGNITUDE, X_AXIS_LINEAR, Y_AXIS_LINEAR},
        {GRAPH_CROSS_SPECTRUM, FORMAT_LOCUS},
        {GRAPH_COHERENCE},
        {GRAPH_AUTO_CORRELATION_AB},
        {GRAPH_IMPULSE_RESPONSE},
        {GRAPH_PROBABILITY_DENSITY_A}};
    return choices;
}
