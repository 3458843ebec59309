#pragma once

#include <initializer_list>
#include <string>

#include "core/notifier.h"
#include "framework/mdi.h"
#include "shell/commands.h"

class AppStatusBar;
class AppToolBar;
class GraphWindow;
class IniFile;

/// Keeps the menus, the tool bar and the title in step with the session, the analyser and the
/// graphs, and passes the graph commands on to the active graph.
class UiState {
public:
    /// The frame has its menu by now. Begins the first session.
    UiState(zMdiFrame& frame, AppToolBar& toolBar, AppStatusBar& statusBar);

    void newSession();
    /// An opened session can be looked at, printed and saved, but not measured into.
    void sessionOpened(const std::string& path);
    void sessionSaved(const std::string& path);
    void markSaved();
    void markUnsaved();

    /// A proposal for a new session, and otherwise its file's full path.
    std::string sessionName() const { return szSessionName; }
    /// Neither saved nor opened yet.
    bool isNewSession() const { return bNewSession; }
    /// Nothing has been acquired since the session was begun, opened or saved.
    bool buffersSaved() const { return bBuffersSaved; }
    bool isRunning() const { return bRunning; }

    /// The graph that last had the focus. When there is none, the commands below do nothing.
    GraphWindow* activeGraph() const;
    void printActiveGraph();
    void zoomAllActiveGraph();
    void copyActiveGraph();
    void toggleAutoScale();
    void selectMode(int mode) { setCursorMode(mode); }

    void toggleToolBar();
    void toggleStatusBar();
    void writeIni(IniFile& ini) const;
    void readIni(IniFile& ini);

private:
    /// Enables or greys the menu items, and the tool buttons of those that have one.
    void enable(std::initializer_list<int> commands, bool enabled);
    void setSessionName(const std::string& name);
    void setCursorMode(int mode);
    void showCursorMode(int mode);
    void showAutoScale();
    void showRunning(bool running);
    void applyToolBar();
    void applyStatusBar();
    void clearMessage();

    bool onGraphCount(const Notification& notification);
    bool onGraphFocus(const Notification& notification);
    bool onCursorMode(const Notification& notification);
    bool onAutoScale(const Notification& notification);
    bool onStarted(const Notification& notification);
    bool onStopped(const Notification& notification);
    bool onContinued(const Notification& notification) { return onStarted(notification); }
    bool onDriver(const Notification& notification);

    zMenu* pMenu;
    zMdiFrame* pFrame;
    AppToolBar* pToolBar;
    AppStatusBar* pStatusBar;
    zWindowRef<GraphWindow> pActiveGraph;
    int nGraphCount = 0;
    unsigned nSessionCount = 0;
    int nCursorMode = CMD_CURSOR_SELECT;
    std::string szSessionName;
    bool bNewSession = true;
    bool bBuffersSaved = true;
    bool bRunning = false;
    bool bToolBarShown = true;
    bool bStatusBarShown = true;
    /// A driver has been selected at some time.
    bool bDriverAvailable = false;

    ScopedSubscription subscriptions[8] = {{{this, &UiState::onGraphCount}, EV_GRAPH_COUNT},
                                           {{this, &UiState::onGraphFocus}, EV_GRAPH_FOCUS},
                                           {{this, &UiState::onCursorMode}, EV_CURSOR_MODE},
                                           {{this, &UiState::onAutoScale}, EV_AUTO_SCALE},
                                           {{this, &UiState::onStarted}, EV_ANALYSER_STARTED},
                                           {{this, &UiState::onStopped}, EV_ANALYSER_STOPPED},
                                           {{this, &UiState::onContinued}, EV_ANALYSER_CONTINUED},
                                           {{this, &UiState::onDriver}, EV_DRIVER}};
};
