/*
 * Provides a progress meter as a window class, registered when the library is loaded and removed
 * when it is unloaded. Each meter keeps its range and position in its own extra bytes, where
 * messages set them and paint reads them.
 */
#include <windows.h>

#include <algorithm>

#include "setup/gauge/meter.h"

namespace {

// Offsets into the window's extra bytes.
constexpr int RANGE = 0;
constexpr int POSITION = sizeof(LONG);
// These bytes start as zeros, so a new meter has range 0 and is drawn empty.
constexpr int EXTRA_BYTES = 2 * sizeof(LONG);

/// Repaints at once: whoever shows progress is too busy to dispatch messages.
void setValue(HWND meter, int offset, WPARAM value) {
    // Only the low 16 bits are kept, so both values lie between 0 and 65535.
    SetWindowLongA(meter, offset, LOWORD(value));
    RedrawWindow(meter, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void paint(HWND meter) {
    const LONG range = GetWindowLongA(meter, RANGE);
    // A position beyond the range fills the meter and no more.
    const LONG position = std::min(GetWindowLongA(meter, POSITION), range);
    RECT filled;
    GetClientRect(meter, &filled);
    RECT rest = filled;
    // A range of 0 is handled apart because MulDiv cannot divide by it. With a width of 200,
    // position 3 of 4 fills 150.
    filled.right = rest.left = range == 0 ? 0 : MulDiv(rest.right, position, range);

    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(meter, &painting);
    FillRect(dc, &filled, GetSysColorBrush(COLOR_HIGHLIGHT));
    FillRect(dc, &rest, GetSysColorBrush(COLOR_WINDOW));
    EndPaint(meter, &painting);
}

LRESULT CALLBACK MeterWndProc(HWND meter, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case METER_SET_RANGE: setValue(meter, RANGE, wParam); return 0;
        case METER_SET_POSITION: setValue(meter, POSITION, wParam); return 0;
        case WM_PAINT: paint(meter); return 0;
        default: return DefWindowProcA(meter, message, wParam, lParam);
    }
}

bool registerMeterClass(HINSTANCE library) {
    WNDCLASSA windowClass{};
    // CS_GLOBALCLASS lets dialogs of other modules in the process use the class, and CS_HREDRAW
    // repaints the whole meter when its width changes.
    windowClass.style = CS_GLOBALCLASS | CS_HREDRAW;
    windowClass.lpfnWndProc = MeterWndProc;
    windowClass.cbWndExtra = EXTRA_BYTES;
    windowClass.hInstance = library;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = METER_CLASS;
    return RegisterClassA(&windowClass);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void*) {
    // Answering FALSE here makes the loading of the library fail if the class could not be
    // registered.
    if (reason == DLL_PROCESS_ATTACH) return registerMeterClass(library);
    if (reason == DLL_PROCESS_DETACH) UnregisterClassA(METER_CLASS, library);
    return TRUE;
}
