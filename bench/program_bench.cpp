// Measures the real program from outside, at order 12 with eight live graphs: how long a sent
// message waits, and how much memory it takes. Prints one line "name value" for each.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tests/e2e/remote_trel.h"
#include "tests/support/files.h"

namespace {

/// The 99th percentile, in milliseconds.
double messageWait(const RemoteWindow& window) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> waits(1000);
    for (double& wait : waits) {
        // The pause spreads the messages over all that the program does.
        Sleep(7);
        const Clock::time_point sent = Clock::now();
        window.send(WM_NULL);
        wait = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    }
    std::ranges::sort(waits);
    return waits[waits.size() * 99 / 100];
}

double residentMegabytes(const Process& process) {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(process.handle(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / (1 << 20);
}

}  // namespace

int main() {
    const TempFolder folder;
    writeFile(folder / "TREL32.INI", testDriverOptions("[Hardware]\nFFTOrder=12\n"));
    const Process empty(builtFile("bench/empty_window.exe"));
    empty.window("Empty");
    const Process process(copyProgram(folder.path()));
    const RemoteTrel trel(process.id());
    for (const GraphChoice& choice : eightGraphs()) trel.openGraph(choice);
    trel.command(CMD_TILE_VERTICAL);
    trel.command(CMD_ANALYSER_START);
    trel.waitForFrames(10);

    std::printf("wait %.1f\n", messageWait(trel.frame()));
    std::printf("memory %.1f\n", residentMegabytes(process) - residentMegabytes(empty));
}
