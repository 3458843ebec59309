// The 32-bit product, worked by this 64-bit program.
#include <windows.h>

#include <tlhelp32.h>

#include "tests/e2e/trel_fixture.h"
#include "tests/setup/remote_installer.h"
#include "tests/setup/start_menu.h"

namespace {

class Product32 : public TrelFixture {
protected:
    /// Under emulation a 32-bit program can only be started from outside Wine.
    void start32(const std::string& path) {
        startHostProgram(PROJECT_FOLDER "/scripts/wine32", '"' + path + '"');
        const std::string name = std::filesystem::path(path).filename().string();
        DWORD id = 0;
        require(waitUntil([&] { return (id = findProcess(name)) != 0; }),
                name + " does not start.");
        process.emplace(id);
        BOOL is32 = FALSE;
        EXPECT_TRUE(waitUntil([&] { return IsWow64Process(process->handle(), &is32) && is32; }));
    }

    /// One measurement with a graph on view, as its session file.
    std::string measuredSession(const std::string& file) {
        trel.emplace(process->id());
        trel->openGraph({GRAPH_IMPULSE_RESPONSE});
        trel->measure(6);
        trel->saveSessionAs(file);
        exitCleanly();
        return readFile(file);
    }

private:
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
    start32(copyProgram(folder32.path(), "win32"));
    EXPECT_TRUE(measuredSession(folder32 / "32.trx") == expected);
}

TEST_F(Product32, InstallsFromItsDisk) {
    const std::string target = folder / "Program Files (x86)";
    const StartMenuGroup group;
    start32(builtFile("../dist/win32/setup.exe"));
    ASSERT_EQ(RemoteInstaller(process->id()).installTo(target), INSTALLED_MESSAGE);
    EXPECT_EQ(process->waitForExit(), 0u);

    for (const std::string name : {"TREL32.exe", "mminput.dll"}) {
        EXPECT_TRUE(readFile(target + "\\" + name) == readFile(builtFile("../win32/bin/" + name)))
            << name;
    }
    EXPECT_STRCASEEQ(group.target("Trel").c_str(), (target + "\\TREL32.exe").c_str());
}

}  // namespace
