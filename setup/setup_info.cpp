#include "setup/setup_info.h"

#include <algorithm>
#include <cctype>

namespace {

using Fields = std::vector<std::string_view>;

/// At most `count` trimmed fields, the last of which is the rest of the line.
Fields split(std::string_view line, char separator, size_t count) {
    Fields fields;
    while (fields.size() + 1 < count) {
        const size_t end = line.find(separator);
        if (end == std::string_view::npos) break;
        fields.push_back(trimBlanks(line.substr(0, end)));
        line.remove_prefix(end + 1);
    }
    fields.push_back(trimBlanks(line));
    return fields;
}

std::string cut(std::string_view text, size_t length) {
    return std::string(text.substr(0, length));
}

bool fitsPath(std::string_view path) {
    return path.size() <= MAX_PATH_LENGTH;
}

bool isYes(std::string_view flag) {
    return flag.starts_with('Y') || flag.starts_with('y');
}

// Each of the functions that store a line answers false when a file would be lost or misplaced.

struct Description {
    std::string_view key;
    std::string SetupInfo::*pText;
    size_t nLength;
};

constexpr Description DESCRIPTIONS[] = {
    {"AppName", &SetupInfo::szAppName, MAX_NAME_LENGTH},
    {"AppFullName", &SetupInfo::szAppFullName, MAX_BANNER_LENGTH},
    {"AppAuthorName", &SetupInfo::szAppAuthorName, MAX_BANNER_LENGTH},
    {"AppCopyright", &SetupInfo::szAppNotice, MAX_NOTICE_LENGTH},
};

bool storeSetting(SetupInfo& info, std::string_view line) {
    const Fields fields = split(line, '=', 2);
    if (fields.size() < 2) return true;
    const std::string_view key = fields[0], value = fields[1];

    if (equalIgnoringCase(key, "DefDir")) {
        if (!fitsPath(value)) return false;
        info.szDefDir = value;
    } else if (equalIgnoringCase(key, "SpaceNeeded")) {
        info.nSpaceNeeded = parseNumber(value);
    } else if (equalIgnoringCase(key, "DefPMGroup")) {
        const Fields group = split(value, ',', 2);
        info.szGroupFile = group.size() == 2 && fitsPath(group[0]) ? group[0] : "";
        info.szGroupName = cut(group.back(), MAX_TITLE_LENGTH);
    }
    for (const auto& [name, text, length] : DESCRIPTIONS) {
        if (equalIgnoringCase(key, name)) info.*text = cut(value, length);
    }
    return true;
}

bool storeDisk(SetupInfo& info, std::string_view line) {
    const Fields fields = split(line, '=', 2);
    if (fields.size() == 2 && info.Disks.size() < MAX_DISKS) {
        info.Disks.push_back({parseNumber(fields[0]), cut(fields[1], MAX_LABEL_LENGTH)});
    }
    return true;
}

bool storeDir(SetupInfo& info, std::string_view line) {
    const Fields fields = split(line, '=', 2);
    if (fields.size() < 2) return true;
    if (info.Dirs.size() == MAX_DIRS || !fitsPath(fields[1])) return false;
    info.Dirs.push_back({parseNumber(fields[0]), std::string(fields[1])});
    return true;
}

bool storeFile(SetupInfo& info, std::string_view line) {
    const Fields fields = split(line, ',', 6);
    if (fields.size() < 6 || fields[1].empty() || !fitsPath(fields[1])) return false;
    if (info.Files.size() == MAX_FILES) return false;
    info.Files.push_back({cut(fields[0], MAX_NAME_LENGTH), std::string(fields[1]),
                          parseNumber(fields[2]), parseNumber(fields[3]), isYes(fields[4]),
                          isYes(fields[5])});
    return true;
}

bool storePmItem(SetupInfo& info, std::string_view line) {
    Fields fields = split(line, ',', 4);
    if (fields.size() < 2 || info.PmItems.size() == MAX_PM_ITEMS) return true;
    fields.resize(4);
    if (fitsPath(fields[0]) && fitsPath(fields[2])) {
        info.PmItems.push_back({std::string(fields[0]), cut(fields[1], MAX_TITLE_LENGTH),
                                std::string(fields[2]), parseNumber(fields[3])});
    }
    return true;
}

struct Section {
    std::string_view header;
    bool (*store)(SetupInfo&, std::string_view);
    bool bPlacesFiles;
};

constexpr Section SECTIONS[] = {
    {"[Application]", storeSetting, false},
    {"[Disks]", storeDisk, false},
    {"[Dirs]", storeDir, true},
    {"[Files]", storeFile, true},
    {"[PM Info]", storePmItem, false},
};

const Section* findSection(std::string_view header) {
    for (const Section& section : SECTIONS) {
        if (equalIgnoringCase(header, section.header)) return &section;
    }
    return nullptr;
}

struct Line {
    size_t nNumber;
    std::string_view text;
    std::string_view storable;  ///< As much of the text as lies within MAX_SCRIPT_BYTES.
};

/// Takes the line that begins at `position` and moves on past its CR LF, or a CR or LF alone.
Line takeLine(std::string_view script, size_t& position, size_t number) {
    const size_t start = position;
    const size_t end = std::min(script.find_first_of("\r\n", start), script.size());
    position = end + (script.substr(end).starts_with("\r\n") ? 2 : 1);

    const std::string_view text = script.substr(start, end - start);
    const size_t room = MAX_SCRIPT_BYTES - std::min(start, MAX_SCRIPT_BYTES);
    return {number, trimBlanks(text), trimBlanks(text.substr(0, room))};
}

bool storeLine(SetupInfo& info, const Section& section, const Line& line) {
    if (section.bPlacesFiles && line.storable.size() < line.text.size()) return false;
    return section.store(info, line.storable);
}

void noteBadLine(SetupInfo& info, const Line& line) {
    if (info.badLine && info.badLine->nNumber < line.nNumber) return;
    info.badLine = ScriptLine{line.nNumber, std::string(line.text)};
}

template <class Entry>
int findLast(const std::vector<Entry>& entries, uint16_t Entry::*key, int number) {
    int index = static_cast<int>(entries.size()) - 1;
    while (index >= 0 && entries[index].*key != number) --index;
    return index;
}

}  // namespace

SetupInfo parseSetupInf(std::string_view script) {
    while (script.ends_with('\0')) script.remove_suffix(1);

    SetupInfo info;
    const Section* section = nullptr;
    std::vector<Line> fileLines;
    for (size_t position = 0, number = 1; position < script.size(); ++number) {
        const Line line = takeLine(script, position, number);
        if (equalIgnoringCase(line.text, "[End]")) break;
        if (line.text.empty() || line.text.starts_with(';')) continue;

        if (line.text.find('\0') != std::string_view::npos) {
            noteBadLine(info, line);  // Damaged, or UTF-16: there is no telling what it meant.
        } else if (line.text.starts_with('[')) {
            section = findSection(line.text);
        } else if (section && !storeLine(info, *section, line)) {
            noteBadLine(info, line);
        }
        if (fileLines.size() < info.Files.size()) fileLines.push_back(line);
    }

    // The sections may come in any order, so only now is it known which numbers exist.
    for (size_t i = 0; i < info.Files.size(); ++i) {
        if (findDir(info, info.Files[i].nDir) < 0 || findDisk(info, info.Files[i].nDisk) < 0) {
            noteBadLine(info, fileLines[i]);
        }
    }
    return info;
}

int findDisk(const SetupInfo& info, int number) {
    return findLast(info.Disks, &DiskEntry::nDisk, number);
}

int findDir(const SetupInfo& info, int number) {
    return findLast(info.Dirs, &DirEntry::nDir, number);
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

uint16_t parseNumber(std::string_view text) {
    uint16_t value = 0;
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789"))) {
        value = static_cast<uint16_t>(value * 10 + (digit - '0'));
    }
    return value;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}
