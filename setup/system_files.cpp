#include "setup/system_files.h"

#include <cstdint>
#include <optional>

#include "setup/paths.h"

namespace {

using Verdict = SystemFilePlace::Verdict;

/// A message that has a file's name in its middle.
struct Wording {
    const char* szBefore;
    const char* szAfter;
};

struct SystemDirectory {
    UINT(WINAPI* getPath)(LPSTR, UINT);
    Wording question;
};

const SystemDirectory DIRECTORIES[] = {
    {GetWindowsDirectoryA,
     {"An older version of the system file '",
      "' already exists in the\nWindows directory! Do you wish the install program to overwrite "
      "the\nolder version of the file?"}},
    {GetSystemDirectoryA,
     {"An older version of the file '",
      "' already exists in the\nWindows System directory! Do you wish the install program to \n"
      "overwrite the older version of the file?"}},
};

constexpr Wording LOCKED = {"The system file '",
                            "' is currently locked by the system. To update \nthis file you will "
                            "need to copy it by hand from the install disks."};

int showBox(HWND owner, const Wording& wording, const std::string& name, UINT style) {
    return MessageBoxA(owner, (wording.szBefore + name + wording.szAfter).c_str(), "System Files",
                       style);
}

/// In whole seconds; nothing when there is no such file.
std::optional<uint64_t> modificationTime(const std::string& path) {
    constexpr uint64_t TICKS_PER_SECOND = 10'000'000;
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
    const FILETIME time = file.ftLastWriteTime;
    return (uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime) / TICKS_PER_SECOND;
}

std::string backupName(std::string path) {
    path.back() = '~';
    return path;
}

bool moveOver(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

SystemFilePlace makeRoomForSystemFile(HWND owner, const std::string& name,
                                      const std::string& source) {
    const auto sourceTime = modificationTime(source);
    for (const SystemDirectory& directory : DIRECTORIES) {
        char folder[MAX_PATH] = "";
        directory.getPath(folder, MAX_PATH);
        const std::string installed = joinPath(folder, name);
        const auto installedTime = modificationTime(installed);
        if (!installedTime) continue;
        if (!sourceTime) return {Verdict::SourceMissing};
        if (*installedTime >= *sourceTime) continue;
        if (showBox(owner, directory.question, name, MB_YESNO) != IDYES) continue;

        if (moveOver(installed, backupName(installed))) return {Verdict::Replace, installed};
        showBox(owner, LOCKED, name, MB_OK);
        break;
    }
    return {Verdict::Skip};
}

void restoreSystemFile(const std::string& path) {
    moveOver(backupName(path), path);
}
