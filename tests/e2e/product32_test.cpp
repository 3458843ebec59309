// The 32-bit product, worked by this 64-bit program.
#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tests/e2e/trel_fixture.h"
#include "tests/setup/remote_installer.h"
#include "tests/setup/start_menu.h"

namespace {

/// What the emulator, Wine's Unix side and wine32 print as the emulator fails, which no Windows
/// program can make them do.
constexpr const char* EMULATOR_DEATHS[] = {"qemu: uncaught target signal", "wine client error",
                                           "wine32: the emulator"};
/// Now and then a start meets a failing emulator, and the next may too.
constexpr int TRIES = 4;

/// The path by which the host knows a file.
std::string hostPath(const std::string& path) {
    using Convert = char*(CDECL*)(const WCHAR*);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    require(convert, "The tests need Wine.");
    char* const converted = convert(std::filesystem::path(path).wstring().c_str());
    require(converted, "Wine does not know " + path);
    const std::string unixPath = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return unixPath;
}

class Product32 : public TrelFixture {
protected:
    /// Under emulation a 32-bit program can only be started from outside Wine. What it prints goes
    /// to a log, so that nothing it leaves behind holds up the test run.
    void start32(const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        log = folder / (name + "." + std::to_string(logs.size()) + ".log");
        logs.push_back(log);
        const std::string output = hostPath(log);
        const std::string script = "echo $$ >'" + output +
                                   "'; exec '" PROJECT_FOLDER "/scripts/wine32' '" + path +
                                   "' >>'" + output + "' 2>&1";
        startHostProgram("/bin/sh", "-c \"" + script + '"');
        DWORD id = 0;
        require(waitUntil([&] { return (id = findProcess(name)) != 0 || emulatorDied(); }) &&
                    !emulatorDied(),
                name + " does not start.");
        process.emplace(id);
        BOOL is32 = FALSE;
        require(waitUntil([&] { return IsWow64Process(process->handle(), &is32) && is32; }),
                name + " does not run as a 32-bit program.");
    }

    /// Repeats the work while the emulator fails under the program, a few times at most. It fails
    /// whenever the program fails.
    template <class Work>
    auto emulated(const Work& work) {
        for (int tries = 1;; ++tries) {
            try {
                return work();
            } catch (const std::exception& failure) {
                if (tries == TRIES || !emulatorDied()) throw;
                std::cout << "The emulator died (" << failure.what() << "); starting again.\n";
                endEmulator();
            }
        }
    }

    /// One measurement with a graph on view, as its session file.
    std::string measuredSession(const std::string& file) {
        trel.emplace(process->id());
        trel->openGraph({GRAPH_IMPULSE_RESPONSE});
        trel->measure(6);
        trel->saveSessionAs(file);
        trel->command(CMD_EXIT);
        const DWORD code = process->waitForExit();
        require(code == 0, "The program ends with " + std::to_string(code));
        return readFile(file);
    }

    void TearDown() override {
        endEmulator();
        if (!HasFailure()) return;
        for (const std::string& each : logs) std::cout << each << ":\n" << readFile(each) << '\n';
    }

private:
    bool emulatorDied() const {
        const std::string output = readFile(log);
        return std::ranges::any_of(EMULATOR_DEATHS, [&](const char* death) {
            return output.find(death) != std::string::npos;
        });
    }

    /// Whatever the emulator still runs of the program, which Wine may no longer know.
    void endEmulator() {
        const std::string output = readFile(log);
        const std::string emulator = output.substr(0, output.find('\n'));
        const std::string commandLine = "Z:/proc/" + emulator + "/cmdline";
        const auto running = [&] { return readFile(commandLine).starts_with("qemu-i386"); };
        if (emulator.empty() || !running()) return;
        startHostProgram("/bin/sh", "-c \"kill -9 " + emulator + '"');
        if (!waitUntil([&] { return !running(); })) std::cout << "The emulator cannot be ended.\n";
        process.reset();
    }

    static DWORD findProcess(const std::string& name) {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        DWORD id = 0;
        for (BOOL more = Process32First(snapshot, &entry); more;
             more = Process32Next(snapshot, &entry)) {
            if (name == entry.szExeFile) id = entry.th32ProcessID;
        }
        CloseHandle(snapshot);
        return id;
    }

    std::string log;
    std::vector<std::string> logs;
};

TEST_F(Product32, MeasuresTheSameBytesAsThe64BitProgram) {
    // Loud and quiet blocks in turn, so that both ways through the transforms are taken.
    const std::string options = testDriverOptions(
        "[Trel Test Input]\nAmplitudeA=0.95\nAmplitudeB=0.6\nDelayB=7\nTap1B=0.5\n"
        "OddBlockGain=0.5\nVrefB=2.5\n");
    start(options);
    const std::string expected = measuredSession(folder / "64.trx");
    ASSERT_EQ(expected.size(), 24688u);

    const TempFolder folder32;
    writeFile(folder32 / "TREL32.INI", options);
    const std::string program32 = copyProgram(folder32.path(), "win32");
    const std::string session = emulated([&] {
        start32(program32);
        return measuredSession(folder32 / "32.trx");
    });
    EXPECT_TRUE(session == expected);
}

TEST_F(Product32, InstallsFromItsDisk) {
    const std::string target = folder / "Program Files (x86)";
    const StartMenuGroup group;
    emulated([&] {
        std::filesystem::remove_all(target);
        start32(builtFile("../dist/win32/setup.exe"));
        const std::string message = RemoteInstaller(process->id()).installTo(target);
        require(message == INSTALLED_MESSAGE, "The installer says: " + message);
        const DWORD code = process->waitForExit();
        require(code == 0, "The installer ends with " + std::to_string(code));
    });

    for (const std::string name : {"TREL32.exe", "mminput.dll"}) {
        EXPECT_TRUE(readFile(target + "\\" + name) == readFile(builtFile("../win32/bin/" + name)))
            << name;
    }
    EXPECT_STRCASEEQ(group.target("Trel").c_str(), (target + "\\TREL32.exe").c_str());
}

}  // namespace
