// demo PROGRAM SESSION PICTURE
//
// Measures a filter with the real program, for ./trel run on a machine without a display. Leaves
// the session file and, as a bitmap file, a picture of the window.
#include <cstdio>
#include <utility>

#include "tests/e2e/remote_trel.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

namespace {

template <class Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// That part of the screen as a 32-bit bitmap file.
std::string screenshot(const RECT& area) {
    const LONG width = area.right - area.left, height = area.bottom - area.top;
    const BITMAPINFO info{{sizeof info.bmiHeader, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* pixels = nullptr;
    const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);

    constexpr DWORD OFFSET = sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader;
    const DWORD size = 4 * width * height;
    const std::string file = bytesOf(BITMAPFILEHEADER{0x4D42, OFFSET + size, 0, 0, OFFSET}) +
                             bytesOf(info.bmiHeader) +
                             std::string(static_cast<char*>(pixels), size);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return file;
}

}  // namespace

int main(int argc, char** argv) try {
    require(argc == 4, "usage: demo PROGRAM SESSION PICTURE");
    const Process process(argv[1]);
    const RemoteTrel trel(process.id());
    MoveWindow(trel.frame().handle(), 0, 0, 1120, 760, TRUE);
    trel.measure(200);

    for (const GraphChoice& choice :
         {GraphChoice{GRAPH_IMPULSE_RESPONSE},
          {GRAPH_COHERENCE, 0, X_AXIS_LINEAR},
          {GRAPH_TRANSFER_FUNCTION, FORMAT_MAGNITUDE, X_AXIS_LINEAR, Y_AXIS_LINEAR},
          {GRAPH_POWER_SPECTRUM_AB, 0, X_AXIS_LOG, Y_AXIS_LOG}}) {
        trel.openGraph(choice);
    }
    trel.command(CMD_TILE_VERTICAL);

    // The graphs are drawn in idle time: wait until the picture stands still.
    std::string picture;
    require(waitUntil([&] {
                Sleep(500);
                const std::string earlier = std::exchange(picture, screenshot(trel.frame().rect()));
                return picture == earlier;
            }),
            "The window does not come to rest.");
    writeFile(argv[3], picture);
    trel.saveSessionAs(argv[2]);
    trel.command(CMD_EXIT);
    return static_cast<int>(process.waitForExit());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
