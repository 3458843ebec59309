/*
 * Asks the root of the path's drive for the space available to the user.
 */
#include "setup/free_space.h"

#include <windows.h>

#include <shlwapi.h>

#include "setup/paths.h"

uint64_t freeKilobytes(std::string path) {
    PathStripToRootA(path.data());
    // PathStripToRootA shortens the text in place but not the string's size, so c_str() is passed
    // on to end at the new terminator.
    const std::string root = joinPath(path.c_str(), "");
    ULARGE_INTEGER bytes;
    return GetDiskFreeSpaceExA(root.c_str(), &bytes, nullptr, nullptr) ? bytes.QuadPart / 1024 : 0;
}
