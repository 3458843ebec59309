/*
 * Mirrors the program's state in the menu, the tool bar and the title. Calls about the session and
 * notifications from the analyser, the driver and the graphs change a few fields, and enable or a
 * show method then carries the change to the controls. The notification handlers return false, so
 * later subscribers hear the notification too. The graph commands go to the window that
 * onGraphFocus stored last.
 */
#include "shell/ui_state.h"

#include "core/ini_file.h"
#include "graph/cursors/cursor_notifications.h"
#include "graph/window/graph_window.h"
#include "shell/bars/app_status_bar.h"
#include "shell/bars/app_tool_bar.h"

namespace {

const auto SESSION_COMMANDS = {CMD_SESSION_NEW, CMD_SESSION_OPEN, CMD_SESSION_SAVE,
                               CMD_SESSION_SAVE_AS};
const auto GRAPH_COMMANDS = {CMD_GRAPH_PROPERTIES, CMD_ZOOM_ALL, CMD_AUTO_SCALE, CMD_CLIPBOARD_COPY,
                             CMD_PRINT};
const auto CURSOR_COMMANDS = {CMD_CURSOR_SELECT, CMD_CURSOR_ZOOM_IN, CMD_CURSOR_ZOOM_OUT,
                              CMD_CURSOR_PAN, CMD_CURSOR_DATA};
const auto DRIVER_COMMANDS = {CMD_ANALYSER_START, CMD_DRIVER_SETUP};

// The flag's present value is the fallback, so a missing key changes nothing. A number other than
// 0 means true.
void readFlag(const IniFile& ini, bool& flag, const char* key) {
    int32_t value = 0;
    ini.readInt(value, key, flag);
    flag = value != 0;
}

}  // namespace

UiState::UiState(zMdiFrame& frame, AppToolBar& toolBar, AppStatusBar& statusBar)
    : pMenu(&frame.menu()), pFrame(&frame), pToolBar(&toolBar), pStatusBar(&statusBar) {
    // bDriverAvailable is still false here, so the driver commands start out greyed until onDriver
    // hears of a driver.
    newSession();
    enable(CURSOR_COMMANDS, false);
    enable(GRAPH_COMMANDS, false);
}

void UiState::enable(std::initializer_list<int> commands, bool enabled) {
    // The lists don't say which group a button belongs to, so each command is offered to all
    // three.
    for (const int command : commands) {
        pMenu->enable(command, enabled);
        pToolBar->enableSessionButton(command, enabled);
        pToolBar->enableCursorButton(command, enabled);
        pToolBar->enableAnalyserButton(command, enabled);
    }
}

void UiState::clearMessage() {
    pStatusBar->setMessage("", false, false);
}

// The session

void UiState::newSession() {
    // The count rises first, so the first proposal is SESSION1.TRX.
    setSessionName("SESSION" + std::to_string(++nSessionCount) + ".TRX");
    markSaved();
    // Has to follow markSaved, which clears this flag.
    bNewSession = true;
    enable(DRIVER_COMMANDS, bDriverAvailable);
    // Continuing becomes possible only after a stop, through showRunning(false).
    enable({CMD_ANALYSER_STOP, CMD_ANALYSER_CONTINUE}, false);
    enable({CMD_FFT_ENGINE}, true);
}

void UiState::sessionOpened(const std::string& path) {
    // This clears bNewSession, which also keeps a later onDriver from enabling the driver commands
    // for the opened session.
    sessionSaved(path);
    enable(DRIVER_COMMANDS, false);
    enable({CMD_ANALYSER_STOP, CMD_ANALYSER_CONTINUE, CMD_FFT_ENGINE}, false);
}

void UiState::sessionSaved(const std::string& path) {
    setSessionName(path);
    markSaved();
}

void UiState::markSaved() {
    bNewSession = false;
    bBuffersSaved = true;
    bRunning = false;
}

void UiState::markUnsaved() {
    // The session counts as new again, so onDriver may enable the driver commands.
    bNewSession = true;
    bBuffersSaved = false;
    bRunning = false;
}

void UiState::setSessionName(const std::string& name) {
    szSessionName = name;
    pFrame->setTitle("Trel - [" + name + "]");
}

// The analyser

bool UiState::onStarted(const Notification&) {
    // Stopping doesn't set this back; only markSaved does.
    bBuffersSaved = false;
    showRunning(true);
    return false;
}

bool UiState::onStopped(const Notification&) {
    showRunning(false);
    return false;
}

void UiState::showRunning(bool running) {
    bRunning = running;
    enable(SESSION_COMMANDS, !running);
    // An options file could name another driver, or another block length.
    enable({CMD_OPTIONS_OPEN, CMD_ANALYSER_START, CMD_ANALYSER_CONTINUE}, !running);
    enable({CMD_ANALYSER_STOP}, running);
}

// Losing the driver greys its commands in any session. Gaining one enables them only in a new
// session; otherwise it is just remembered, and the next newSession makes use of it.
bool UiState::onDriver(const Notification& notification) {
    const bool selected = notification.value() != 0;
    if (selected) bDriverAvailable = true;
    if (!selected || bNewSession) enable(DRIVER_COMMANDS, selected);
    return false;
}

// The graphs

GraphWindow* UiState::activeGraph() const {
    return pActiveGraph.get();
}

void UiState::printActiveGraph() {
    if (GraphWindow* graph = activeGraph()) graph->print();
}

void UiState::zoomAllActiveGraph() {
    if (GraphWindow* graph = activeGraph()) graph->zoomAll();
}

void UiState::copyActiveGraph() {
    if (GraphWindow* graph = activeGraph()) graph->copyToClipboard();
}

void UiState::toggleAutoScale() {
    if (GraphWindow* graph = activeGraph()) graph->setAutoscale(!graph->isAutoscale());
    // Reads the state back from the graph, so the check mark shows what the graph really has.
    showAutoScale();
}

/// The graph answers with EV_CURSOR_MODE, which brings the menu and the tool bar up to date.
void UiState::setCursorMode(int mode) {
    if (GraphWindow* graph = activeGraph()) graph->setCursorMode(mode);
}

bool UiState::onGraphCount(const Notification& notification) {
    if (notification.value() != 0) {
        // A non-zero value reports one graph more, zero one fewer. Only the steps from 0 to 1 and
        // from 1 to 0 touch the commands: closing one of two graphs changes no button. The cursor
        // commands wait for onGraphFocus, which knows the graph's mode.
        if (nGraphCount++ == 0) enable(GRAPH_COMMANDS, true);
    } else if (--nGraphCount == 0) {
        pMenu->check(nCursorMode, false);
        enable(CURSOR_COMMANDS, false);
        enable(GRAPH_COMMANDS, false);
    }
    clearMessage();
    return false;
}

bool UiState::onGraphFocus(const Notification& notification) {
    const GraphFocusPayload& focus = GraphFocusNotification::payload(notification);
    // A lost focus is ignored, so the graph stays the target of commands while the focus is
    // elsewhere.
    if (!focus.bGained) return false;
    pActiveGraph = focus.pGraph;
    enable(CURSOR_COMMANDS, true);
    showCursorMode(focus.pGraph->cursorMode());
    return false;
}

bool UiState::onCursorMode(const Notification& notification) {
    showCursorMode(CursorModeNotification::payload(notification).nMode);
    return false;
}

bool UiState::onAutoScale(const Notification& notification) {
    if (GraphWindow* graph = activeGraph()) graph->setAutoscale(notification.value() != 0);
    showAutoScale();
    return false;
}

void UiState::showCursorMode(int mode) {
    // The old item must be unchecked before nCursorMode changes, as that field is the only record
    // of which one is checked.
    pMenu->check(nCursorMode, false);
    nCursorMode = mode;
    pMenu->check(mode, true);
    pToolBar->pressCursorButton(mode, true);
    showAutoScale();
    // Auto scaling can be switched by command only in the select mode.
    enable({CMD_AUTO_SCALE}, mode == CMD_CURSOR_SELECT);
    clearMessage();
}

void UiState::showAutoScale() {
    if (const GraphWindow* graph = activeGraph())
        pMenu->check(CMD_AUTO_SCALE, graph->isAutoscale());
}

// The bars

void UiState::toggleToolBar() {
    bToolBarShown = !bToolBarShown;
    applyToolBar();
}

void UiState::toggleStatusBar() {
    bStatusBarShown = !bStatusBarShown;
    applyStatusBar();
}

void UiState::applyToolBar() {
    pMenu->check(CMD_TOOL_BAR, bToolBarShown);
    pToolBar->show(bToolBarShown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void UiState::applyStatusBar() {
    pMenu->check(CMD_STATUS_BAR, bStatusBarShown);
    pStatusBar->show(bStatusBarShown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void UiState::writeIni(IniFile& ini) const {
    const IniSection section(ini, "Window");
    ini.writeInt(bToolBarShown, "ToolBar");
    ini.writeInt(bStatusBarShown, "StatusBar");
}

void UiState::readIni(IniFile& ini) {
    const IniSection section(ini, "Window");
    readFlag(ini, bToolBarShown, "ToolBar");
    readFlag(ini, bStatusBarShown, "StatusBar");
    // Applied even if neither key was found, so that the check marks and the bars agree with the
    // flags.
    applyToolBar();
    applyStatusBar();
}
