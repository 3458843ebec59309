#pragma once

#include <windows.h>

#include <commdlg.h>

/// The functions of COMDLG32, which is loaded at the first use: with the shell and the spooler that
/// it brings along, it would be a third of the program's memory.
struct zCommonDialogLibrary {
    static const zCommonDialogLibrary& instance();

    decltype(&GetOpenFileNameA) getOpenFileName;
    decltype(&GetSaveFileNameA) getSaveFileName;
    decltype(&ChooseColorA) chooseColour;
    decltype(&PrintDlgA) printDialog;
    decltype(&CommDlgExtendedError) extendedError;
};
