// driver_probe DRIVER.DLL
//
// Calls all twenty functions of mminput or of the test driver, and checks their answers and that
// each removes its own arguments. It needs no capture device and no test framework, so that it can
// try a 32-bit driver under emulation. The exit code is 0 when all is well.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/driver/bound_driver.h"

namespace {

constexpr int LENGTH = 256;
constexpr DWORD BLOCK_LIMIT_MS = 30000;

/// The same parameters, in the words of either driver.
constexpr char OPTIONS[] =
    "[Trel Multimedia Input]\nWaveFormatIndex=5\n"
    "[Trel Test Input]\nSamplingFrequency=22050\nBits=8\nOversampling=1.1025\nConfigureAnswer=0\n";

void check(bool holds, const char* failure) {
    if (holds) return;
    std::printf("driver_probe: %s\n", failure);
    std::exit(EXIT_FAILURE);
}

[[gnu::noinline]] const void* stackLevel() {
    return __builtin_frame_address(0);
}

/// Calls a function of the driver, after which the stack must stand where it stood.
template <class Function, class... Arguments>
[[gnu::noinline]] auto call(Function* function, Arguments... arguments) {
    constexpr char FAILURE[] = "a function does not remove its own arguments";
    const void* const before = stackLevel();
    if constexpr (std::is_void_v<decltype(function(arguments...))>) {
        function(arguments...);
        check(stackLevel() == before, FAILURE);
    } else {
        const auto result = function(arguments...);
        check(stackLevel() == before, FAILURE);
        return result;
    }
}

void checkParameters(const BoundDriver& driver, void* block) {
    check(call(driver.samplingFrequency, block) == 22050, "wrong sampling frequency");
    check(call(driver.oversampling, block) == 1.1025f, "wrong oversampling");
    check(call(driver.vrefChA, block) == 1 && call(driver.vrefChB, block) == 1, "wrong Vref");
    check(call(driver.resolutionADC, block) == 8, "wrong resolution");
}

void checkOptions(const BoundDriver& driver, void* block) {
    const std::string name = "probe" + std::to_string(GetCurrentProcessId()) + ".ini";
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path) << OPTIONS;
    call(driver.readINI, block, path.c_str());
    DeleteFileA(path.c_str());
    checkParameters(driver, block);

    call(driver.writeINI, block, path.c_str());
    void* const second = call(driver.allocControlBlock);
    call(driver.readINI, second, path.c_str());
    check(DeleteFileA(path.c_str()), "no options were written");
    checkParameters(driver, second);
    call(driver.freeControlBlock, second);
}

BOOL CALLBACK cancel(HWND window, LPARAM) {
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CALLBACK cancelDialogs(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), cancel, 0);
}

void checkDialogs(const BoundDriver& driver, void* block) {
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, cancelDialogs);
    check(call(driver.about, block, nullptr, 300, 300) == 1, "DrvAbout does not answer 1");
    check(call(driver.configure, block, nullptr, 1, 300, 300) == 0, "Setup was not cancelled");
    KillTimer(nullptr, timer);
}

/// Without a device the calls go through just the same, and only their answers differ.
void checkCapture(const BoundDriver& driver, void* block) {
    check(call(driver.createBuffers, block, LENGTH) == TRUE, "no buffers");
    const BOOL opened = call(driver.open, block);
    std::printf("driver_probe: DrvOpen answers %d\n", opened);
    check(opened == TRUE || opened == FALSE, "DrvOpen answers neither TRUE nor FALSE");
    check(call(driver.start, block) == opened, "DrvStart and DrvOpen disagree");

    const DWORD begun = GetTickCount();
    do {
        check(GetTickCount() - begun < BLOCK_LIMIT_MS, "the block is never done");
        call(driver.idle, block);
    } while (!call(driver.done, block));
    for (int i = 0; i < LENGTH; ++i) {
        const int bits = call(driver.chA, block, i) | call(driver.chB, block, i);
        check((bits & 0xFFFFFF) == 0, "a sample's bits are not at the top");
    }

    call(driver.abort, block);
    check(call(driver.close, block) == opened, "DrvClose and DrvOpen disagree");
    check(call(driver.close, block) == FALSE, "the device closes twice");
}

}  // namespace

int main(int argc, char** argv) try {
    check(argc == 2, "name one driver DLL");
    const BoundDriver driver(argv[1]);
    check(!driver.name().empty(), "the driver has no name");
    void* const block = call(driver.allocControlBlock);
    check(block != nullptr, "no control block");
    checkOptions(driver, block);
    checkDialogs(driver, block);
    checkCapture(driver, block);
    call(driver.freeControlBlock, block);
    std::printf("driver_probe: %s works in %d bits\n", driver.name().c_str(),
                static_cast<int>(8 * sizeof block));
} catch (const std::exception& error) {
    check(false, error.what());
}
