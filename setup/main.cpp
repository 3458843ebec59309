// The installation, from the first check to the last message.
#include <windows.h>

#include <cstdint>

#include "setup/copy_engine.h"
#include "setup/dde_client.h"
#include "setup/dialogs.h"
#include "setup/free_space.h"
#include "setup/installer.h"
#include "setup/owner.h"
#include "setup/paths.h"
#include "setup/resources/ids.h"
#include "setup/setup_queries.h"

namespace {

void inform(UINT id, auto... arguments) {
    showSetupMessage(nullptr, id, MB_OK | MB_TASKMODAL | MB_ICONINFORMATION, arguments...);
}

/// With its last backslash.
std::string ownDirectory() {
    char buffer[MAX_PATH];
    const std::string path(buffer, GetModuleFileNameA(hInstance, buffer, MAX_PATH));
    return path.substr(0, path.rfind('\\') + 1);
}

int32_t readScript(std::string& path) {
    const WaitCursor hourglass;
    return querySetupInf(Query::Load, 0, path);
}

bool loadScript() {
    std::string path = joinPath(szSourceDir, "SETUP.INF");
    const int32_t result = readScript(path);
    if (result == LOAD_NO_MEMORY) {
        inform(IDS_NO_MEMORY);
    } else if (result != LOAD_DONE) {
        inform(IDS_NO_SCRIPT, path.c_str());
    } else if (const auto& line = setupInfo.badLine) {
        inform(IDS_BAD_SCRIPT, path.c_str(), static_cast<long>(line->nNumber),
               line->szText.c_str());
    }
    return result == LOAD_DONE && !setupInfo.badLine;
}

bool hasEnoughSpace() {
    const uint64_t available = freeKilobytes(szDestDir);
    const uint64_t needed = setupNumber(Query::SpaceNeeded);
    if (available >= needed) return true;
    inform(IDS_NO_SPACE, szDestDir[0], static_cast<long>(available), static_cast<long>(needed));
    return false;
}

/// Asks until a destination has the room and its directories stand. False for Cancel.
bool prepareDestination(HWND progress) {
    while (askForDestination()) {
        if (!hasEnoughSpace()) continue;
        ShowWindow(progress, SW_SHOW);
        UpdateWindow(progress);
        if (createDestinationTree(progress)) return true;

        // The next destination gets a fresh start, also after Cancel.
        ShowWindow(progress, SW_HIDE);
        bCancel = false;
    }
    return false;
}

void install(HWND progress) {
    SetCurrentDirectoryA(szDestDir.c_str());
    if (!copyInstallFiles(progress)) return inform(IDS_NOT_INSTALLED);

    SendMessageA(progress, WM_SETUP_GROUPS, 0, 0);
    dispatchPendingMessages();
    if (!addProgramManagerItems()) return inform(IDS_INSTALLED_WITHOUT_GROUP);
    inform(IDS_INSTALLED, setupText(Query::AppName).c_str());
}

void runSetup() {
    szSourceDir = ownDirectory();
    const Owner<HMODULE, FreeLibrary> meterLibrary(
        LoadLibraryA(joinPath(szSourceDir, "GAUGE.DLL").c_str()));
    if (!meterLibrary) return inform(IDS_NO_GAUGE);
    if (!loadScript()) return;

    const Owner<HWND, DestroyWindow> progress(createProgressDialog());
    if (!progress) return inform(IDS_NO_GAUGE);  // Some other library: it brought no meter.
    if (prepareDestination(progress.get())) install(progress.get());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const Owner<HANDLE, CloseHandle> running(CreateMutexA(nullptr, FALSE, "TrelSetupRunning"));
    if (GetLastError() == ERROR_ALREADY_EXISTS) return 0;

    hInstance = instance;
    SetErrorMode(SEM_FAILCRITICALERRORS);  // The installer asks for a missing disk itself.
    if (registerDdeClientClass()) runSetup();
    return 0;
}
