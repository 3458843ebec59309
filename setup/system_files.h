// A system file only ever replaces an older copy in the Windows or the Windows System directory.
#pragma once

#include <windows.h>

#include <string>

struct SystemFilePlace {
    enum class Verdict { Replace, Skip, SourceMissing };

    Verdict verdict;
    std::string szPath{};  ///< For Replace: where the old copy was.
};

/// Finds an older copy, asks the user and moves it to its backup name, which ends in "~".
SystemFilePlace makeRoomForSystemFile(HWND owner, const std::string& name,
                                      const std::string& source);

/// Puts the old copy back, over whatever has been written of the new one.
void restoreSystemFile(const std::string& path);
