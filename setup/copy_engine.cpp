/*
 * Creates the installation's directories and copies its files, reporting each step to the progress
 * dialog. A file goes through a loop of attempt and offerRetry that share one Transfer, so what
 * one attempt achieved, such as room made for a system file, is kept for the next. The cancel flag
 * is read between directories and between attempts, not in the middle of a copy. Both public
 * functions stop at the first directory or file that is given up, and do not remove what was
 * finished before it.
 */
#include "setup/copy_engine.h"

#include "setup/dialogs.h"
#include "setup/file_copy.h"
#include "setup/installer.h"
#include "setup/paths.h"
#include "setup/resources/ids.h"
#include "setup/setup_queries.h"
#include "setup/system_files.h"

namespace {

// The progress dialog raises bCancel while it handles a click, so the messages must be dispatched
// before the flag is read.
bool isCancelled() {
    dispatchPendingMessages();
    return bCancel;
}

// Entering is tried first, so a directory that exists needs no creation. CreateDirectoryA makes
// one level only: a parent has to be entered before its children.
bool enterDirectory(HWND progress, const std::string& directory) {
    const char* const path = directory.c_str();
    if (SetCurrentDirectoryA(path)) return true;
    showItem(progress, directory);
    if (CreateDirectoryA(path, nullptr) && SetCurrentDirectoryA(path)) return true;
    showSetupMessage(progress, IDS_CANNOT_CREATE_DIRECTORY, MB_OK | MB_ICONINFORMATION, path);
    return false;
}

/// One file on its way, through as many attempts as it takes.
struct Transfer {
    std::string szName;
    std::string szDiskLabel;
    bool bCompressed;
    bool bSystem;
    /// Empty for a system file until an old copy has made room for it.
    std::string szDestination;
};

Transfer beginTransfer(int file) {
    const std::string name = setupText(Query::FileName, file);
    const std::string directory = installDirectory(szDestDir, setupText(Query::FileDir, file));
    const bool system = setupNumber(Query::FileIsSystem, file);
    return {.szName = name,
            .szDiskLabel = setupText(Query::FileDisk, file),
            .bCompressed = setupNumber(Query::FileIsCompressed, file) != 0,
            .bSystem = system,
            .szDestination = system ? "" : joinPath(directory, name)};
}

/// A system file that is skipped counts as copied.
CopyResult attempt(HWND progress, Transfer& transfer) {
    std::string source = joinPath(szSourceDir, transfer.szName);
    if (transfer.bCompressed) source = findCompressedFile(source);

    // Once a destination is set, a retry does not make room again. After SourceMissing it is still
    // empty, so the next attempt asks anew.
    if (transfer.szDestination.empty()) {
        const SystemFilePlace place = makeRoomForSystemFile(progress, transfer.szName, source);
        switch (place.verdict) {
            case SystemFilePlace::Verdict::Skip: return CopyResult::Copied;
            case SystemFilePlace::Verdict::SourceMissing: return CopyResult::SourceUnreadable;
            case SystemFilePlace::Verdict::Replace: transfer.szDestination = place.szPath;
        }
    }
    return transfer.bCompressed ? copyCompressedFile(source, transfer.szDestination)
                                : copyPlainFile(source, transfer.szDestination);
}

bool offerRetry(HWND progress, const Transfer& transfer, CopyResult failure) {
    // The dialog may change szSourceDir, from which attempt builds the source path afresh each
    // time.
    if (failure == CopyResult::SourceUnreadable) {
        return askForDisk(progress, transfer.szDiskLabel + " for file " + transfer.szName);
    }
    const UINT text = failure == CopyResult::NoMemory ? IDS_NO_MEMORY_TO_COPY : IDS_CANNOT_WRITE;
    return showSetupMessage(progress, text, MB_RETRYCANCEL | MB_ICONINFORMATION) == IDRETRY;
}

bool installFile(HWND progress, int file) {
    Transfer transfer = beginTransfer(file);
    while (!isCancelled()) {
        const CopyResult result = attempt(progress, transfer);
        if (result == CopyResult::Copied) return true;
        // Declining a retry does not end the loop by itself: unless the user also confirms the
        // cancellation, the file is tried again.
        if (!offerRetry(progress, transfer, result) && confirmCancel(progress)) break;
    }
    // The destination of a system file is set only by the verdict Replace, so before that there is
    // nothing to restore.
    if (transfer.bSystem && !transfer.szDestination.empty()) {
        restoreSystemFile(transfer.szDestination);
    }
    return false;
}

}  // namespace

bool createDestinationTree(HWND progress) {
    const int count = setupNumber(Query::DirCount);
    // The extra step is szDestDir itself. With 3 directories the range is 4: position 1 here, then
    // 2, 3 and 4 in the loop.
    showStep(progress, "Creating destination directory tree...", count + 1);
    showItem(progress, szDestDir);
    if (!enterDirectory(progress, szDestDir)) return false;
    showMeterPosition(progress, 1);

    for (int dir = 0; dir < count; ++dir) {
        const std::string directory = installDirectory(szDestDir, setupText(Query::DirPath, dir));
        if (isCancelled() || !enterDirectory(progress, directory)) return false;
        showMeterPosition(progress, dir + 2);
    }
    return true;
}

bool copyInstallFiles(HWND progress) {
    const int count = setupNumber(Query::FileCount);
    showStep(progress, "Copying files...", count);
    for (int file = 0; file < count; ++file) {
        showItem(progress, setupText(Query::FileText, file));
        if (!installFile(progress, file)) return false;
        showMeterPosition(progress, file + 1);
    }
    return true;
}
