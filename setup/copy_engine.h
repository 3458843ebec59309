// The two long steps of an installation. Both report to the progress dialog and heed its Cancel.
#pragma once

#include <windows.h>

/// Creates szDestDir and the script's directories, one level each. False when the user cancelled
/// or has been told that one cannot be created. Changes the current directory.
[[nodiscard]] bool createDestinationTree(HWND progress);

/// Copies the script's files, retrying each until it is done. False when the user gave up.
[[nodiscard]] bool copyInstallFiles(HWND progress);
