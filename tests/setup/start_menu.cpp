/*
 * Empties one Start Menu folder before and after use, and reads the targets of the shortcuts in it
 * through COM, which the constructor opens and the destructor closes on the thread that runs them.
 */
#include "tests/setup/start_menu.h"

#include <windows.h>

#include <shlobj.h>
#include <wrl/client.h>

#include <filesystem>

#include "tests/support/wait.h"

namespace fs = std::filesystem;

namespace {

/// Wine shows a new group in a folder window, which would be in the way of later tests.
void closeFolderWindow() {
    // IsWindowVisible(nullptr) is false, so the wait covers both a window not yet created and one
    // not yet shown.
    HWND window = nullptr;
    if (waitUntil(
            [&] { return IsWindowVisible(window = FindWindowA("ExplorerWClass", nullptr)); })) {
        constexpr UINT LIMIT_MS = 30000;
        SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_NORMAL, LIMIT_MS, nullptr);
    }
}

}  // namespace

StartMenuGroup::StartMenuGroup() {
    CoInitialize(nullptr);
    char programs[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_PROGRAMS | CSIDL_FLAG_CREATE, nullptr, 0, programs);
    folder = std::string(programs) + "\\Trel";
    fs::remove_all(folder);
}

StartMenuGroup::~StartMenuGroup() {
    if (fs::exists(folder)) closeFolderWindow();
    // With an error_code, remove_all() reports a file system failure instead of throwing, and an
    // exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    CoUninitialize();
}

std::string StartMenuGroup::target(const std::string& item) const {
    Microsoft::WRL::ComPtr<IShellLinkA> link;
    Microsoft::WRL::ComPtr<IPersistFile> file;
    char path[MAX_PATH] = "";
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&link))) &&
        SUCCEEDED(link.As(&file)) &&
        SUCCEEDED(file->Load((fs::path(folder) / (item + ".lnk")).c_str(), STGM_READ))) {
        link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH);
    }
    return path;
}
