#pragma once

#include <windows.h>

#include <string>

/// To the progress dialog, with a non-zero wParam: enables Cancel, empties the texts and the meter.
constexpr UINT WM_SETUP_RESET = WM_USER + 667;

/// To the progress dialog: announces the Program Manager step.
constexpr UINT WM_SETUP_GROUPS = WM_USER + 668;

/// Lets the user choose szDestDir. False for Cancel.
bool askForDestination();

/// Lets the user change the disk or szSourceDir. False for Cancel.
bool askForDisk(HWND progress, const std::string& prompt);

/// Modeless and still hidden; the meter library must be loaded. Showing it resets it.
HWND createProgressDialog();

void showStep(HWND progress, const char* step, int meterRange);
void showItem(HWND progress, const std::string& item);
void showMeterPosition(HWND progress, int position);
