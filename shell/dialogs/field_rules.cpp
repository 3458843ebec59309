#include "shell/dialogs/field_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Whether a scan that stopped at `end` has read something, and left only blanks.
bool readAll(const std::string& text, const char* end) {
    return end != text.c_str() && end[std::strspn(end, " \t\r\n")] == '\0';
}

std::string limitText(float limit) {
    constexpr int DIGITS = 6;
    return formatFloat(limit, DIGITS);
}

std::string limitText(int64_t limit) {
    return std::to_string(limit);
}

template <class Number>
std::string checkRange(Number value, Number maximum, Number minimum) {
    // Written so that NaN fails.
    if (!(value <= maximum)) {
        return "The input value was too large.  It must be less than " + limitText(maximum);
    }
    if (value < minimum) {
        return "The input value was too small.  It must be greater than " + limitText(minimum);
    }
    return {};
}

struct NameComplaints {
    const char* szLongExtension;
    const char* szNoExtension;
    const char* szLongName;
    const char* szNoName;
};

constexpr NameComplaints DIRECTORY_COMPLAINTS{
    "Directory extension too long.", "No directory extension given.", "Directory name too long.",
    "No directory name given."};
constexpr NameComplaints FILE_COMPLAINTS{"File name extension too long.",
                                         "No file name extension given.", "File name too long.",
                                         "No file name given."};

std::string checkName(std::string_view name, const NameComplaints& complaints) {
    constexpr size_t MAX_STEM = 8;
    constexpr size_t MAX_EXTENSION = 3;
    if (name.find("..") != name.npos) return "\\ needs to follow .. in directory path.";

    const std::string_view stem = name.substr(0, name.find('.'));
    if (stem != name) {
        const std::string_view extension = name.substr(stem.size() + 1);
        if (extension.size() > MAX_EXTENSION || extension.find('.') != extension.npos) {
            return complaints.szLongExtension;
        }
        if (extension.empty()) return complaints.szNoExtension;
    }
    if (stem.size() > MAX_STEM) return complaints.szLongName;
    return stem.empty() ? complaints.szNoName : "";
}

}  // namespace

std::optional<float> scanFloat(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    return readAll(text, end) ? std::optional(value) : std::nullopt;
}

std::optional<int64_t> scanInteger(const std::string& text) {
    char* end = nullptr;
    const int64_t value = std::strtoll(text.c_str(), &end, 10);
    return readAll(text, end) ? std::optional(value) : std::nullopt;
}

std::optional<int64_t> scanHex(const std::string& text) {
    char* end = nullptr;
    const int64_t value = std::strtoll(text.c_str(), &end, 16);
    if (end == text.c_str()) return std::nullopt;
    return 0 <= value && value <= UINT32_MAX ? static_cast<int32_t>(value) : value;
}

std::string formatFloat(float value, int significantDigits) {
    char text[32] = "";
    std::snprintf(text, sizeof text, "%.*g", std::min(significantDigits, 17), value);
    return text;
}

std::string formatHex(int32_t value) {
    char text[9] = "";
    std::snprintf(text, sizeof text, "%X", static_cast<uint32_t>(value));
    return text;
}

std::string checkFloat(const std::string& text, float maximum, float minimum) {
    if (const auto value = scanFloat(text)) return checkRange(*value, maximum, minimum);
    return "Floating point format not recognised.  The number must be in one of the following "
           "formats: [+-]X.XXXXE[+-]XX or [+-]X.XXXX";
}

std::string checkInteger(const std::string& text, int32_t maximum, int32_t minimum) {
    if (const auto value = scanInteger(text)) return checkRange<int64_t>(*value, maximum, minimum);
    return "Integer format not recognised.  The number must be in the following format: "
           "[+-]XXXXXXXXX";
}

std::string checkHex(const std::string& text, int32_t maximum, int32_t minimum) {
    if (const auto value = scanHex(text)) return checkRange<int64_t>(*value, maximum, minimum);
    return "Hex integer format not recognised";
}

std::string checkDosPath(std::string_view path) {
    std::string_view rest = path;
    if (const size_t colon = rest.find(':'); colon != rest.npos) {
        if (colon != 1) return "Drive specification too long or not present.";
        rest.remove_prefix(2);
        if (rest.find(':') != rest.npos) return "Too many drive specifications (':').";
    }
    if (rest.starts_with('\\')) rest.remove_prefix(1);

    for (size_t end = rest.find('\\'); end != rest.npos; end = rest.find('\\')) {
        const std::string_view directory = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (directory == "..") continue;
        if (auto complaint = checkName(directory, DIRECTORY_COMPLAINTS); !complaint.empty()) {
            return complaint;
        }
    }
    if (auto complaint = checkName(rest, FILE_COMPLAINTS); !complaint.empty()) return complaint;
    return path.find_first_of("*?") != path.npos ? "Wildcards are not allowed." : "";
}
