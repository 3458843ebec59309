/*
 * Finds the running program's module and folder, and reads texts from a module's string table.
 */
#include "framework/resources.h"

HINSTANCE zProgramModule() {
    return GetModuleHandleA(nullptr);
}

std::string zProgramFolder() {
    std::string path(MAX_PATH, '\0');
    // A name that fills the buffer has been cut.
    while (GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size())) >=
           path.size() - 1) {
        path.assign(2 * path.size(), '\0');
    }
    // If the call fails, the path has no backslash: npos + 1 is 0, and the result is empty.
    return path.substr(0, path.rfind('\\') + 1);
}

std::string zLoadString(int id, int capacity, HINSTANCE module) {
    std::string text(capacity, '\0');
    text.resize(LoadStringA(module, id, text.data(), capacity));
    return text;
}
