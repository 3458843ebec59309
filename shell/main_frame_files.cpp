// The main frame's session files and options files.
#include <fstream>

#include "core/ini_file.h"
#include "engine/analyser.h"
#include "framework/common_dialogs.h"
#include "graph/graph_properties.h"
#include "graph/kinds/new_graph_request.h"
#include "shell/main_frame.h"
#include "shell/replace_file.h"

namespace {

// Marks a file as Trel's options: writeOptions() writes this entry first, and readOptions()
// refuses a file in which it does not read the same.
constexpr char IDENTITY_SECTION[] = "Trel";
constexpr char IDENTITY_KEY[] = "VersionName";
constexpr char IDENTITY[] = "Trel32AppINI";
constexpr int IDENTITY_CAPACITY = 64;

const zFileFilter ALL_FILES{"All Files (*.*)", "*.*"};

zFileRequest sessionFile(const char* title, const std::string& name) {
    return {title, name, {{"Trel Files (*.trx)", "*.trx"}, ALL_FILES}, "trx"};
}

zFileRequest optionsFile(const char* title) {
    return {title, OPTIONS_FILE_NAME, {{"INI Files (*.ini)", "*.ini"}, ALL_FILES}, "ini"};
}

std::string saveFailure(const std::string& path) {
    return "Unable to save " + path + ".";
}

/// Whether the user could see and reach a window there.
bool isUsablePosition(const zRect& position) {
    constexpr zRect COORDINATE_RANGE{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};
    const RECT rect = toWin32(position);
    // MonitorFromRect answers null when the rectangle touches no monitor, as after a second screen
    // has been unplugged; an empty rectangle is refused too.
    return COORDINATE_RANGE.contains(position.topLeft()) &&
           COORDINATE_RANGE.contains(position.bottomRight()) && !IsRectEmpty(&rect) &&
           MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
}

}  // namespace

// Sessions

void MainFrame::openSession() {
    const auto path = zAskFileToOpen(*this, sessionFile("Open Session", pUiState->sessionName()));
    if (!path) return;

    std::ifstream in(*path, std::ios::binary);
    if (pAnalyser->readSession(in)) {
        pUiState->sessionOpened(*path);
    } else {
        warn("Unable to open " + *path + ".\nThe file has been corrupted. ");
        // A failed read ends in a new session, so the name of the bad file is not taken over.
        pUiState->newSession();
    }
}

bool MainFrame::saveSession() {
    // A new session has no file yet, so Save has to ask for one.
    return pUiState->isNewSession() ? saveSessionAs() : writeSession(pUiState->sessionName());
}

bool MainFrame::saveSessionAs() {
    zFileRequest request = sessionFile("Save Session As", pUiState->sessionName());
    // Every start of the program proposes the same name again.
    request.bAskBeforeOverwriting = true;
    const auto path = zAskFileToSave(*this, request);
    return !path || writeSession(*path);
}

bool MainFrame::writeSession(const std::string& path) {
    // sessionSaved() is reached only after the file has been replaced, so a failure does not make
    // the session take the new name.
    if (!replaceFile(path, [this](std::ostream& out) { return pAnalyser->writeSession(out); })) {
        warn(saveFailure(path));
        return false;
    }
    pUiState->sessionSaved(path);
    return true;
}

// Options

void MainFrame::saveOptionsAs() {
    const auto path = zAskFileToSave(*this, optionsFile("Save Options"));
    if (path && !writeOptions(*path)) warn(saveFailure(*path));
}

void MainFrame::openOptions() {
    if (const auto path = zAskFileToOpen(*this, optionsFile("Open Options"))) readOptions(*path);
}

// Each part writes its own settings to the same file, and isGood() is asked once at the end. The
// warning is left to the caller: saveOptionsAs() shows one, the write at exit does not.
bool MainFrame::writeOptions(const std::string& path) {
    IniFile ini(path, IDENTITY_SECTION);
    ini.writeString(IDENTITY, IDENTITY_KEY);
    pAnalyser->writeIni(ini);
    pNewGraphRequest->writeIni(ini);
    GraphProperties::writeIni(ini);
    pUiState->writeIni(ini);
    writePlacement(ini);
    return ini.isGood();
}

bool MainFrame::readOptions(const std::string& path) {
    IniFile ini(path, IDENTITY_SECTION);
    std::string identity;
    ini.readString(identity, IDENTITY_KEY, "", IDENTITY_CAPACITY);
    if (identity != IDENTITY) {
        MessageBeep(MB_OK);
        warn(path + " is not a valid Trel INI file");
        return false;
    }

    pAnalyser->readIni(ini);
    pNewGraphRequest->readIni(ini);
    GraphProperties::readIni(ini);
    pUiState->readIni(ini);
    readPlacement(ini);
    return true;
}

void MainFrame::writePlacement(IniFile& ini) const {
    const IniSection section(ini, "Window");
    ini.writeInt(nShowState, "State");
    ini.writeRect(rRestored, "Position");
}

void MainFrame::readPlacement(IniFile& ini) {
    const IniSection section(ini, "Window");
    int32_t state = 0;
    zRect position;
    // A missing entry falls back to the present state or rectangle.
    ini.readInt(state, "State", nShowState);
    ini.readRect(position, "Position", rRestored);

    // Accepts 1 to 3, which are normal, minimised and maximised; 0, which would hide the window,
    // or 7 becomes SW_SHOWNORMAL.
    nStartShowState = state >= SW_SHOWNORMAL && state <= SW_SHOWMAXIMIZED ? state : SW_SHOWNORMAL;
    if (!isUsablePosition(position)) return;
    if (!IsZoomed(handle()) && !IsIconic(handle())) return move(position);

    // Moved now, it would stay maximised or minimised but no longer fill the screen or sit in its
    // place, and Restore would return to where it was. The rectangle is where Restore goes.
    WINDOWPLACEMENT shown{};
    shown.length = sizeof shown;
    // Read first, so that the fields not set below, such as the show state, go back unchanged.
    GetWindowPlacement(handle(), &shown);
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const zPoint workspaceOrigin{workArea.left, workArea.top};
    // rcNormalPosition counts from the corner of the work area, not of the screen: with a task bar
    // 40 pixels high at the top, a window at y = 100 is stored as 60.
    shown.rcNormalPosition =
        toWin32(zRect::at(position.topLeft() - workspaceOrigin, position.size()));
    SetWindowPlacement(handle(), &shown);
    // onMove() skips a minimised or maximised window, so the rectangle is recorded here.
    rRestored = position;
}
