/*
 * Runs the system's file and colour dialogs and returns their answers, or nothing when there is no
 * choice. Opening and saving share askFile, which prepares the request, restores the current
 * directory and extracts the path. Opening adds a loop that asks again until the named file exists
 * or the dialog is cancelled.
 */
#include "framework/common_dialogs.h"

#include <cderr.h>

#include <array>
#include <filesystem>

#include "framework/common_dialog_library.h"

namespace {

/// The longest path that Windows knows, and its terminator.
constexpr size_t PATH_CAPACITY = 32768;

/// Every text ends in a NUL, and the string's own terminator ends the list.
std::string filterList(const std::vector<zFileFilter>& filters) {
    std::string list;
    for (const zFileFilter& filter : filters) {
        // A label "Text" with the pattern "*.txt" becomes Text, NUL, *.txt, NUL. No filters give
        // an empty string, for which askFile sets no filter at all.
        list += filter.szLabel + '\0' + filter.szPattern + '\0';
    }
    return list;
}

std::optional<std::string> askFile(decltype(&GetOpenFileNameA) run, const zWindow& owner,
                                   const zFileRequest& request, DWORD flags) {
    const std::string filters = filterList(request.filters);
    // A name that leaves no room for its terminator is dropped, not cut: 32767 characters still
    // fit. The resize then fills the rest of the buffer with NULs.
    std::string path = request.szInitialName.size() < PATH_CAPACITY ? request.szInitialName : "";
    path.resize(PATH_CAPACITY);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner.handle();
    dialog.lpstrTitle = request.szTitle.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = PATH_CAPACITY;
    dialog.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!filters.empty()) dialog.lpstrFilter = filters.c_str();
    if (!request.szDefaultExtension.empty()) {
        dialog.lpstrDefExt = request.szDefaultExtension.c_str();
    }

    // Not every version of the Open dialog heeds OFN_NOCHANGEDIR.
    std::error_code ignored;
    // The error code overloads keep a failure here from throwing.
    const std::filesystem::path directory = std::filesystem::current_path(ignored);
    bool chosen = run(&dialog);
    // The dialog fails at once, without being shown, when it dislikes the initial name; a
    // cancelled dialog reports no such error. The second run starts with an empty name in the same
    // buffer, to which lpstrFile still points.
    if (!chosen && zCommonDialogLibrary::instance().extendedError() == FNERR_INVALIDFILENAME) {
        path.front() = '\0';
        chosen = run(&dialog);
    }
    std::filesystem::current_path(directory, ignored);

    if (!chosen) return std::nullopt;
    // The string still has its full capacity as its length, so it is cut at the first NUL.
    return path.substr(0, path.find('\0'));
}

}  // namespace

std::optional<std::string> zAskFileToOpen(const zWindow& owner, zFileRequest request) {
    // With OFN_FILEMUSTEXIST, Wine would look for the file before adding the default extension.
    for (;;) {
        std::optional<std::string> path =
            askFile(zCommonDialogLibrary::instance().getOpenFileName, owner, request, 0);
        if (!path || GetFileAttributesA(path->c_str()) != INVALID_FILE_ATTRIBUTES) return path;
        owner.messageBox(*path + "\nFile not found.", MB_OK | MB_ICONWARNING);
        // The next round starts from the name that was not found, so the user can correct it. The
        // request is a copy, and the caller's own is unchanged.
        request.szInitialName = *path;
    }
}

std::optional<std::string> zAskFileToSave(const zWindow& owner, const zFileRequest& request) {
    return askFile(zCommonDialogLibrary::instance().getSaveFileName, owner, request,
                   request.bAskBeforeOverwriting ? OFN_OVERWRITEPROMPT : 0);
}

std::optional<zColour> zAskColour(const zWindow& owner, zColour initial) {
    // Static, because the dialog writes the user's custom colours back into this array and they
    // should reappear at the next call. All 16 start white.
    static auto customColours = [] {
        std::array<COLORREF, 16> colours{};
        colours.fill(ZCOLOUR_WHITE.value());
        return colours;
    }();

    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner.handle();
    dialog.rgbResult = initial.value();
    dialog.lpCustColors = customColours.data();
    // Without this flag the dialog would ignore the initial colour in rgbResult.
    dialog.Flags = CC_RGBINIT;
    if (!zCommonDialogLibrary::instance().chooseColour(&dialog)) return std::nullopt;
    return zColour(dialog.rgbResult);
}
