/*
 * Builds the main window and routes its commands. A command passes onCommand(), which asks the
 * menu whether it is enabled, and then carryOut(), which hands it to the UI state, the analyser,
 * the help or a new dialog. The bars, the UI state and the printer settings belong to the frame,
 * while the analyser, the graph properties and the graph request are borrowed through connect(),
 * which has to come before the first command. Moves and resizes are recorded along the way, so
 * that the options file can keep the window's place.
 */
#include "shell/main_frame.h"

#include "engine/analyser.h"
#include "framework/app.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/drivers_dialog.h"
#include "shell/dialogs/fft_options_dialog.h"
#include "shell/dialogs/graph_properties_dialog.h"
#include "shell/dialogs/new_graph_dialog.h"
#include "shell/dialogs/print_setup_dialog.h"
#include "shell/dialogs/property_options_dialog.h"

namespace {

constexpr int FIRST_CHILD_ID = 1500;
constexpr DWORD CONTENTS_CONTEXT = 0xC001;

// Maps menu commands to help topics for F1 in a menu; a command without an entry opens the
// contents. The frame keeps a span of this table, so it needs static storage.
constexpr HelpTableEntry HELP_TABLE[] = {
    {CMD_SESSION_NEW, 0xC019},
    {CMD_SESSION_OPEN, 0xC01A},
    {CMD_SESSION_SAVE, 0xC01B},
    {CMD_SESSION_SAVE_AS, 0xC01C},
    {CMD_PRINT, 0xC01D},
    {CMD_PRINT_SETUP, 0xC01E},
    {CMD_EXIT, 0xC01F},
    {CMD_GRAPH_NEW, 0xC024},
    {CMD_ZOOM_ALL, 0xC020},
    {CMD_CLIPBOARD_COPY, 0xC021},
    {CMD_AUTO_SCALE, 0xC022},
    {CMD_GRAPH_PROPERTIES, 0xC023},
    {CMD_CURSOR_SELECT, 0xC025},
    {CMD_CURSOR_ZOOM_IN, 0xC026},
    {CMD_CURSOR_ZOOM_OUT, 0xC027},
    {CMD_CURSOR_PAN, 0xC028},
    {CMD_CURSOR_DATA, 0xC029},
    {CMD_ANALYSER_START, 0xC02A},
    {CMD_ANALYSER_STOP, 0xC02B},
    {CMD_ANALYSER_CONTINUE, 0xC02C},
    {CMD_DRIVER_SETUP, 0xC02D},
    {CMD_DRIVERS_INSTALL, 0xC02E},
    {CMD_FFT_ENGINE, 0xC02F},
    {CMD_GLOBAL_PROPERTIES, 0xC030},
    {CMD_TOOL_BAR, 0xC031},
    {CMD_STATUS_BAR, 0xC032},
    {CMD_OPTIONS_SAVE, 0xC033},
    {CMD_OPTIONS_OPEN, 0xC034},
    {CMD_TILE_HORIZONTAL, 0xC035},
    {CMD_TILE_VERTICAL, 0xC036},
    {CMD_CASCADE, 0xC037},
    {CMD_ARRANGE_ICONS, 0xC038},
    {CMD_CLOSE_ALL, 0xC039},
    {CMD_HELP_CONTENTS, 0xC03A},
    {CMD_HELP_SEARCH, 0xC03B},
    {CMD_HELP_ON_HELP, 0xC03C},
    {CMD_ABOUT, 0xC03D},
};

}  // namespace

MainFrame::MainFrame() : HelpFrame("Trel", WS_OVERLAPPEDWINDOW, FIRST_CHILD_ID) {
    setAccelerators("MdiAccel");
    buildMenu();
    setIcon("APP");
    setHelpFile("TREL32.HLP");
    setHelpTable(HELP_TABLE);

    // Both bars come before UiState, which is given references to them; as it is declared after
    // them, it is also destroyed first.
    pToolBar = std::make_unique<AppToolBar>(*this);
    pStatusBar = std::make_unique<AppStatusBar>(*this);
    pToolBar->setStatusTarget(pStatusBar.get());
    pToolBar->layout();
    pStatusBar->layout();
    pUiState = std::make_unique<UiState>(*this, *pToolBar, *pStatusBar);

    pPrintSetup = std::make_unique<zPrinterSettings>(zPrinterSettings::defaultPrinter());
    // writePlacement() saves this and readPlacement() falls back on it, so it needs a value before
    // the first move.
    rRestored = windowRect();
}

MainFrame::~MainFrame() {
    // The graphs and dialogs refer to this object's members.
    deleteAdopted();
}

void MainFrame::buildMenu() {
    zMenu bar = zMenu::fromResource("MdiMenu");
    zMenu windowMenu = zMenu::fromResource("MdiWindowMenu");
    // The handle is read before the move gives the menu away; setMenu() is told with it which
    // popup is the graph list.
    const HMENU graphList = windowMenu.handle();
    bar.appendPopup(std::move(windowMenu), "&Window");
    bar.appendPopup(zMenu::fromResource("MdiHelpMenu"), "&Help");
    setMenu(std::move(bar), graphList);
}

// Until this has run the three pointers are null, and carryOut() and mayChange() follow them
// without a check.
void MainFrame::connect(Analyser& analyser, GraphProperties& properties, NewGraphRequest& request) {
    pAnalyser = &analyser;
    pGraphProperties = &properties;
    pNewGraphRequest = &request;
}

bool MainFrame::ask(const std::string& question) const {
    return messageBox(question, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void MainFrame::warn(const std::string& text) const {
    messageBox(text, MB_OK | MB_ICONWARNING);
}

bool MainFrame::mayChange() const {
    return !pAnalyser->isRunning() && pUiState->buffersSaved();
}

// Hands the new dialog to the frame, which owns it from then on; the destructor deletes what is
// left.
template <class Dialog, class... Arguments>
void MainFrame::openDialog(Arguments&&... arguments) {
    adopt(std::make_unique<Dialog>(*this, std::forward<Arguments>(arguments)...));
}

bool MainFrame::onCommand(const zCommandEvent& command) {
    // The menu is the one record of what may be done, whichever way a command arrives.
    return isEnabled() && menu().isEnabled(command.nId) && carryOut(command.nId);
}

// True means that the command was recognised, not that it succeeded: with no active graph,
// CMD_GRAPH_PROPERTIES does nothing and still answers true.
bool MainFrame::carryOut(int command) {
    switch (command) {
        case CMD_SESSION_NEW: newSession(); break;
        case CMD_SESSION_OPEN: openSession(); break;
        case CMD_SESSION_SAVE: saveSession(); break;
        case CMD_SESSION_SAVE_AS: saveSessionAs(); break;
        case CMD_PRINT: pUiState->printActiveGraph(); break;
        case CMD_PRINT_SETUP: openDialog<PrintSetupDialog>(printSetup()); break;
        case CMD_EXIT:
            if (canClose()) zApp::quit();
            break;

        case CMD_GRAPH_NEW:
            openDialog<NewGraphDialog>(*pNewGraphRequest, *pGraphProperties,
                                       pAnalyser->corEnabled(), pAnalyser->pdfEnabled(),
                                       printSetup());
            break;
        case CMD_ZOOM_ALL: pUiState->zoomAllActiveGraph(); break;
        case CMD_CLIPBOARD_COPY: pUiState->copyActiveGraph(); break;
        case CMD_AUTO_SCALE: pUiState->toggleAutoScale(); break;
        case CMD_GRAPH_PROPERTIES:
            if (auto* graph = pUiState->activeGraph()) openDialog<GraphPropertiesDialog>(*graph);
            break;

        case CMD_CURSOR_SELECT:
        case CMD_CURSOR_ZOOM_IN:
        case CMD_CURSOR_ZOOM_OUT:
        case CMD_CURSOR_PAN:
        case CMD_CURSOR_DATA: pUiState->selectMode(command); break;

        case CMD_ANALYSER_START:
            // A result of 0 is taken as a failure to start.
            if (pAnalyser->start() == 0) offerDriverSetup();
            break;
        case CMD_ANALYSER_STOP: pAnalyser->stop(); break;
        case CMD_ANALYSER_CONTINUE:
            if (pAnalyser->resume() == 0) offerDriverSetup();
            break;

        case CMD_DRIVER_SETUP: configureDriver(); break;
        // mayChange() is asked once, as the dialog opens; the dialog gets the answer as an
        // argument.
        case CMD_DRIVERS_INSTALL: openDialog<DriversDialog>(*pAnalyser, mayChange()); break;

        case CMD_FFT_ENGINE: openDialog<FftOptionsDialog>(*pAnalyser, mayChange()); break;
        case CMD_GLOBAL_PROPERTIES: openDialog<PropertyOptionsDialog>(*pGraphProperties); break;
        case CMD_TOOL_BAR: pUiState->toggleToolBar(); break;
        case CMD_STATUS_BAR: pUiState->toggleStatusBar(); break;
        case CMD_OPTIONS_SAVE: saveOptionsAs(); break;
        case CMD_OPTIONS_OPEN: openOptions(); break;

        case CMD_TILE_HORIZONTAL: client().send(WM_MDITILE, MDITILE_HORIZONTAL); break;
        case CMD_TILE_VERTICAL: client().send(WM_MDITILE, MDITILE_VERTICAL); break;
        case CMD_CASCADE: client().send(WM_MDICASCADE); break;
        case CMD_ARRANGE_ICONS: client().send(WM_MDIICONARRANGE); break;
        case CMD_CLOSE_ALL: closeAllGraphs(); break;

        case CMD_HELP_CONTENTS: help(HELP_CONTEXT, CONTENTS_CONTEXT); break;
        case CMD_HELP_SEARCH: help(HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>("")); break;
        case CMD_HELP_ON_HELP: help(HELP_HELPONHELP); break;
        case CMD_ABOUT: openDialog<AboutDialog>(); break;

        // The graphs in the Window menu, and a maximised graph's buttons, are Windows' business.
        default: return false;
    }
    return true;
}

// Asks for the active child anew each time, because destroying one changes which is active; no
// active child ends the loop.
void MainFrame::closeAllGraphs() {
    while (zMdiChild* child = activeChild()) child->destroy();
}

void MainFrame::newSession() {
    pUiState->newSession();
    if (!pAnalyser->driverManager().driver() &&
        ask("Analyser cannot run as no driver is configured\n"
            "as default. Do you want to install a driver?")) {
        // Goes straight to carryOut(), so the menu's enabled state is not asked here.
        carryOut(CMD_DRIVERS_INSTALL);
    }
}

void MainFrame::offerDriverSetup() {
    if (ask("Unable start analyser. The hardware is not setup properly.\n"
            "Do you want to setup the driver?")) {
        configureDriver();
    }
}

void MainFrame::configureDriver() {
    pAnalyser->configureDriver(*this, mayChange(), windowRect().centre());
}

// While the analyser runs, No keeps the window open and Yes closes it without offering to save.
// When it is stopped with unsaved data, No closes, and Yes closes unless the file could not be
// written.
bool MainFrame::canClose() {
    if (pUiState->isRunning()) {
        if (!ask(
                "The spectrum analyser is currently running.\nDo you wish to quit this session?")) {
            return false;
        }
    } else if (!pUiState->buffersSaved()) {
        const bool save = ask(
            "The spectrum analyser buffers contain unsaved data.\nDo you wish to save this data?");
        if (save && !saveSession()) return false;
    }
    // Last, because it closes the help window, which should stay if the user stays.
    return HelpFrame::canClose();
}

void MainFrame::onMove() {
    HelpFrame::onMove();
    // A minimised or maximised window reports a place that Restore should not return to.
    if (!IsIconic(handle()) && !IsZoomed(handle())) rRestored = windowRect();
}

void MainFrame::onSize(const zSizeEvent& event) {
    HelpFrame::onSize(event);
    // Closed while maximised, the frame thus keeps SW_SHOWMAXIMIZED together with the rectangle
    // from before, and both go into the options file.
    switch (event.nType) {
        case SIZE_RESTORED:
            rRestored = windowRect();
            nShowState = SW_SHOWNORMAL;
            break;
        case SIZE_MINIMIZED: nShowState = SW_SHOWMINIMIZED; break;
        case SIZE_MAXIMIZED: nShowState = SW_SHOWMAXIMIZED; break;
    }
}
