// The progress meter: a window class that exists while GAUGE.DLL is loaded.
#pragma once

#include <windows.h>

constexpr char METER_CLASS[] = "meter";

/// Both take a 16-bit count in wParam. The meter fills position / range; range 0 shows it empty.
constexpr UINT METER_SET_RANGE = WM_USER;
constexpr UINT METER_SET_POSITION = WM_USER + 2;
