// Any bytes as SETUP.INF: the tables keep their limits, a script without a bad line has a place and
// a disk for every file, and nothing in it can break out of a Program Manager command.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "setup/group_commands.h"
#include "setup/setup_queries.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void checkField(const std::string& text, size_t limit) {
    require(text.size() <= limit);
    require(text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
}

void checkTables(const SetupInfo& info) {
    require(info.Disks.size() <= MAX_DISKS && info.Dirs.size() <= MAX_DIRS);
    require(info.Files.size() <= MAX_FILES && info.PmItems.size() <= MAX_PM_ITEMS);
    checkField(info.szAppName, MAX_NAME_LENGTH);
    checkField(info.szDefDir, MAX_PATH_LENGTH);
    checkField(info.szGroupFile, MAX_PATH_LENGTH);
    checkField(info.szGroupName, MAX_TITLE_LENGTH);
    for (const DiskEntry& disk : info.Disks) checkField(disk.szLabel, MAX_LABEL_LENGTH);
    for (const DirEntry& dir : info.Dirs) checkField(dir.szPath, MAX_PATH_LENGTH);
    for (const PmItemEntry& item : info.PmItems) checkField(item.szCommand, MAX_PATH_LENGTH);
    for (const FileEntry& file : info.Files) {
        checkField(file.szFile, MAX_PATH_LENGTH);
        require(!file.szFile.empty());
        require(info.badLine || (findDir(info, file.nDir) >= 0 && findDisk(info, file.nDisk) >= 0));
    }
}

void checkQueries() {
    for (int code = 1; code <= static_cast<int>(Query::AppNotice) + 1; ++code) {
        for (const int index : {-1, 0, 1, static_cast<int>(MAX_FILES)}) {
            checkField(setupText(static_cast<Query>(code), index), MAX_PATH_LENGTH);
        }
    }
}

/// The command's syntax: the brackets, parentheses and commas that stand outside quotes.
std::string punctuation(std::string_view command) {
    std::string marks;
    bool quoted = false;
    for (const char character : command) {
        if (character == '"') quoted = !quoted;
        if (!quoted && std::string_view("[](),").find(character) != std::string::npos) {
            marks += character;
        }
    }
    return marks;
}

void checkCommands() {
    const std::vector<std::string> commands = programManagerCommands("C:\\TREL");
    require(commands.size() == setupInfo.PmItems.size() + 1);
    require(punctuation(commands[0]) == (setupInfo.szGroupFile.empty() ? "[()]" : "[(,)]"));
    for (size_t i = 1; i < commands.size(); ++i) require(punctuation(commands[i]) == "[(,,,)]");
}

/// Whatever comes before a file's line, short of "[End]", the file is stored whole or the script
/// is refused.
void checkNoFileIsLost(std::string_view script) {
    for (size_t i = 0; i < script.size(); ++i) {
        if (equalIgnoringCase(script.substr(i, 5), "[End]")) return;
    }
    const SetupInfo info = parseSetupInf("[Dirs]\r\n0=.\r\n[Disks]\r\n0=Disk\r\n" +
                                         std::string(script) + "\r\n[Files]\r\n,LAST,0,0,N,Y");
    if (info.badLine) return;
    require(!info.Files.empty() && info.Files.back().szFile == "LAST");
    require(info.Files.back().bCompressed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    setupInfo = parseSetupInf(script);
    checkTables(setupInfo);
    if (const auto& line = setupInfo.badLine) {
        require(line->nNumber >= 1 && script.find(line->szText) != std::string_view::npos);
    }
    checkQueries();
    checkCommands();
    checkNoFileIsLost(script);
    return 0;
}
