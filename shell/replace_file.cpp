/*
 * Writes new contents to a draft in the target's own folder and renames it over the target. Each
 * step runs only if those before it succeeded, and a failure deletes the draft.
 */
#include "shell/replace_file.h"

#include <windows.h>

#include <fstream>

namespace {

/// Makes an empty file beside the path, under a name that is not taken.
HANDLE createBeside(const std::string& path, std::string& name) {
    // Without a separator, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.find_last_of("\\/:") + 1);
    for (int attempt = 0;; ++attempt) {
        name = folder + "~trel" + std::to_string(attempt) + ".tmp";
        const HANDLE file =
            CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        CREATE_NEW, 0, nullptr);
        // Only a taken name leads to another attempt.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
}

}  // namespace

bool replaceFile(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    std::string draft;
    const HANDLE file = createBeside(path, draft);
    if (file == INVALID_HANDLE_VALUE) return false;

    std::ofstream out(draft, std::ios::binary);
    bool good = out && write(out);
    out.close();
    // Closing the stream may fail too, so it is tested again here.
    good = good && out && FlushFileBuffers(file);
    CloseHandle(file);

    good = good && MoveFileExA(draft.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!good) DeleteFileA(draft.c_str());
    return good;
}
