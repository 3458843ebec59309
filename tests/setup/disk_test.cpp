// The disk that users get, as make_disk in scripts/dist.sh has laid it out.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "setup/setup_info.h"
#include "tests/setup/remote_installer.h"
#include "tests/setup/start_menu.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

namespace {

std::string onDisk(const std::string& name) {
    return builtFile("../dist/win64/" + name);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(DistributionDisk, HoldsAScriptOfCrLfLinesAndTheProgramCompressed) {
    const std::string script = readFile(onDisk("SETUP.INF"));
    const size_t lines = occurrences(script, "\r\n");
    EXPECT_GT(lines, 10u);
    // A lone CR or LF would make its own count exceed the count of CRLF pairs, so three equal
    // numbers mean that no line ends any other way.
    EXPECT_EQ(occurrences(script, "\r"), lines);
    EXPECT_EQ(occurrences(script, "\n"), lines);

    const SetupInfo info = parseSetupInf(script);
    EXPECT_FALSE(info.badLine);
    EXPECT_EQ(info.szDefDir, "C:\\TREL");
    EXPECT_EQ(info.szGroupName, "Trel");
    const auto program = std::ranges::find(info.Files, "TREL32.exe", &FileEntry::szFile);
    ASSERT_NE(program, info.Files.end());
    EXPECT_TRUE(program->bCompressed);
    // These eight bytes open a file in the format that LZ32 expands, so an entry marked as
    // compressed must really begin with them.
    EXPECT_TRUE(readFile(onDisk("TREL32.exe")).starts_with("SZDD\x88\xF0\x27\x33"));
}

TEST(DistributionDisk, InstallsAProgramThatStartsFromTheStartMenu) {
    const TempFolder drive;
    // Spaces, commas, parentheses and brackets also occur in the syntax of Program Manager
    // commands, so a path that is quoted badly on its way to the Start Menu would fail here.
    const fs::path folder = drive / "Program Files (x86), [1]";
    const StartMenuGroup group;
    const Process setup(onDisk("setup.exe"));
    ASSERT_EQ(RemoteInstaller(setup.id()).installTo(folder.string()), INSTALLED_MESSAGE);
    EXPECT_EQ(setup.waitForExit(), 0u);

    for (const std::string name : {"TREL32.exe", "mminput.dll"}) {
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message, which
        // gives the name instead.
        EXPECT_TRUE(readFile((folder / name).string()) == readFile(builtFile("bin/" + name)))
            << name;
    }
    uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(folder)) bytes += file.file_size();
    const uintmax_t announced = parseSetupInf(readFile(onDisk("SETUP.INF"))).nSpaceNeeded * 1024;
    // The script announces kilobytes. They must cover the installed files but exceed them by less
    // than 12288 bytes, so the number has to follow when the program grows.
    EXPECT_GE(announced, bytes);
    EXPECT_LT(announced, bytes + 3 * 4096);

    const std::string program = group.target("Trel");
    ASSERT_STRCASEEQ(program.c_str(), (folder / "TREL32.exe").string().c_str());
    const Process trel(program, drive.path());
    // A warning about the options would keep the main window from showing.
    EXPECT_EQ(trel.window("Trel - ").text(), "Trel - [SESSION1.TRX]");
    // Windows refuses to delete a DLL that a running process has loaded, so the failure is the
    // proof, and trel must still be running at this point.
    EXPECT_FALSE(DeleteFileA((folder / "mminput.dll").string().c_str()))
        << "The driver is not loaded.";
}

}  // namespace
