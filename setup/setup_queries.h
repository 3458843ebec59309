// The loaded script, and the accessor through which the rest of the installer reads it.
#pragma once

#include <cstdint>
#include <string>

#include "setup/setup_info.h"

extern SetupInfo setupInfo;

enum class Query : uint8_t {
    Load,  ///< Loads the file whose path is in the buffer; answers a LOAD_ result.
    AppName,
    DefDir,
    SpaceNeeded,
    DiskCount,
    DiskLabel,
    FindDisk,  ///< The index of the disk with that number, or -1.
    DirCount,
    DirPath,
    FindDir,  ///< The index of the directory with that number, or -1.
    FileCount,
    FileText,
    FileName,
    FileDir,   ///< The directory's path; answers its number.
    FileDisk,  ///< The disk's label; answers its number.
    FileIsCompressed,
    FileIsSystem,
    DirOfFile,  ///< The directory index of the first file with the name in the buffer, or -1.
    GroupName,
    GroupFile,
    ItemCount,
    ItemCommand,  ///< Answers DirOfFile for the command.
    ItemTitle,
    ItemIcon,  ///< The icon file, else the command; answers the icon number and, in the low word,
               ///< DirOfFile for that text.
    AppFullName,
    AppAuthorName,
    AppNotice,
};

constexpr int32_t LOAD_DONE = 0;
constexpr int32_t LOAD_NO_MEMORY = 1;
constexpr int32_t LOAD_NOT_OPENED = 2;

/// Puts a text into the buffer, answers a number, or both. An index outside its table reads as an
/// empty entry; an unknown code answers 0.
int32_t querySetupInf(Query code, int index, std::string& buffer);

/// For callers that want only the text, or only the number.
std::string setupText(Query code, int index = 0);
int32_t setupNumber(Query code, int index = 0);
