#include "setup/setup_queries.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>

SetupInfo setupInfo;

namespace {

int32_t load(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return LOAD_NOT_OPENED;
    try {
        std::string script;
        std::array<char, MAX_SCRIPT_BYTES> block;
        while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
            script.append(block.data(), count);
        }
        if (std::ferror(file.get())) return LOAD_NOT_OPENED;
        setupInfo = parseSetupInf(script);
    } catch (const std::bad_alloc&) {
        return LOAD_NO_MEMORY;
    }
    return LOAD_DONE;
}

template <class Entry>
const Entry& entryAt(const std::vector<Entry>& entries, int index) {
    static const Entry EMPTY;
    return index >= 0 && index < std::ssize(entries) ? entries[index] : EMPTY;
}

template <class Entry>
int32_t countOf(const std::vector<Entry>& entries) {
    return static_cast<int32_t>(entries.size());
}

int dirOfFile(const std::string& name) {
    for (const FileEntry& file : setupInfo.Files) {
        if (equalIgnoringCase(file.szFile, name)) return findDir(setupInfo, file.nDir);
    }
    return -1;
}

int32_t packWords(uint16_t high, uint16_t low) {
    return static_cast<int32_t>(uint32_t{high} << 16 | low);
}

}  // namespace

int32_t querySetupInf(Query code, int index, std::string& buffer) {
    const SetupInfo& info = setupInfo;
    const FileEntry& file = entryAt(info.Files, index);
    const PmItemEntry& item = entryAt(info.PmItems, index);
    switch (code) {
        case Query::Load: return load(buffer);
        case Query::AppName: buffer = info.szAppName; break;
        case Query::DefDir: buffer = info.szDefDir; break;
        case Query::SpaceNeeded: return info.nSpaceNeeded;
        case Query::DiskCount: return countOf(info.Disks);
        case Query::DiskLabel: buffer = entryAt(info.Disks, index).szLabel; break;
        case Query::FindDisk: return findDisk(info, index);
        case Query::DirCount: return countOf(info.Dirs);
        case Query::DirPath: buffer = entryAt(info.Dirs, index).szPath; break;
        case Query::FindDir: return findDir(info, index);
        case Query::FileCount: return countOf(info.Files);
        case Query::FileText: buffer = file.szText; break;
        case Query::FileName: buffer = file.szFile; break;
        case Query::FileDir:
            buffer = entryAt(info.Dirs, findDir(info, file.nDir)).szPath;
            return file.nDir;
        case Query::FileDisk:
            buffer = entryAt(info.Disks, findDisk(info, file.nDisk)).szLabel;
            return file.nDisk;
        case Query::FileIsCompressed: return file.bCompressed;
        case Query::FileIsSystem: return file.bSystem;
        case Query::DirOfFile: return dirOfFile(buffer);
        case Query::GroupName: buffer = info.szGroupName; break;
        case Query::GroupFile: buffer = info.szGroupFile; break;
        case Query::ItemCount: return countOf(info.PmItems);
        case Query::ItemCommand: buffer = item.szCommand; return dirOfFile(buffer);
        case Query::ItemTitle: buffer = item.szTitle; break;
        case Query::ItemIcon:
            buffer = item.szIconFile.empty() ? item.szCommand : item.szIconFile;
            return packWords(item.nIcon, static_cast<uint16_t>(dirOfFile(buffer)));
        case Query::AppFullName: buffer = info.szAppFullName; break;
        case Query::AppAuthorName: buffer = info.szAppAuthorName; break;
        case Query::AppNotice: buffer = info.szAppNotice; break;
    }
    return 0;
}

std::string setupText(Query code, int index) {
    std::string text;
    querySetupInf(code, index, text);
    return text;
}

int32_t setupNumber(Query code, int index) {
    std::string unused;
    return querySetupInf(code, index, unused);
}
