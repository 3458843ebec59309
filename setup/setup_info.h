// SETUP.INF, the installation script: its tables and its parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t MAX_SCRIPT_BYTES = 10240;
constexpr size_t MAX_DISKS = 10;
constexpr size_t MAX_DIRS = 25;
constexpr size_t MAX_FILES = 200;
constexpr size_t MAX_PM_ITEMS = 20;

// A longer description is cut. A longer path never is: its line is not stored.
constexpr size_t MAX_NAME_LENGTH = 59;
constexpr size_t MAX_BANNER_LENGTH = 89;
constexpr size_t MAX_NOTICE_LENGTH = 90;
constexpr size_t MAX_LABEL_LENGTH = 49;
constexpr size_t MAX_TITLE_LENGTH = 29;
constexpr size_t MAX_PATH_LENGTH = 259;

/// [Disks] number=label
struct DiskEntry {
    uint16_t nDisk = 0;
    std::string szLabel;
};

/// [Dirs] number=path
struct DirEntry {
    uint16_t nDir = 0;
    std::string szPath;
};

/// [Files] text,file name,dir number,disk number,system,compressed
struct FileEntry {
    std::string szText;
    std::string szFile;
    uint16_t nDir = 0;
    uint16_t nDisk = 0;
    bool bSystem = false;
    bool bCompressed = false;
};

/// [PM Info] command,title[,icon file,icon number]
struct PmItemEntry {
    std::string szCommand;
    std::string szTitle;
    std::string szIconFile;
    uint16_t nIcon = 0;
};

struct ScriptLine {
    size_t nNumber = 0;  ///< From 1.
    std::string szText;
};

struct SetupInfo {
    std::string szAppName;
    std::string szDefDir;
    uint16_t nSpaceNeeded = 0;  ///< In KB.
    std::string szGroupFile;
    std::string szGroupName;
    std::string szAppFullName;
    std::string szAppAuthorName;
    std::string szAppNotice;
    std::vector<DiskEntry> Disks;
    std::vector<DirEntry> Dirs;
    std::vector<FileEntry> Files;
    std::vector<PmItemEntry> PmItems;

    /// The first line that would lose or misplace a file. Such a script must not be installed.
    std::optional<ScriptLine> badLine;
};

/// Parses any bytes, up to "[End]". Only the first MAX_SCRIPT_BYTES are stored; the rest is merely
/// searched for a bad line.
SetupInfo parseSetupInf(std::string_view script);

/// The index of the last entry with that number, or -1.
int findDisk(const SetupInfo& info, int number);
int findDir(const SetupInfo& info, int number);

/// Without the blanks and tabs at both ends.
std::string_view trimBlanks(std::string_view text);

/// The leading decimal digits modulo 65536; 0 when there are none.
uint16_t parseNumber(std::string_view text);

bool equalIgnoringCase(std::string_view a, std::string_view b);
