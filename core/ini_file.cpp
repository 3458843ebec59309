#include "core/ini_file.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int VALUE_CAPACITY = 256;

/// Takes comma-separated fields off a text. After the first that does not parse, none does.
class Fields {
public:
    explicit Fields(std::string value) : szText(std::move(value)) {}

    /// A target narrower than 32 bits gets the low bits. A number that fits no 32-bit type does not
    /// parse, rather than wrap into some other setting.
    template <class Integer>
    Fields& number(Integer& target) {
        if (!startField()) return *this;
        const char* start = szText.c_str() + nPosition;
        char* end = nullptr;
        const long long value = std::strtoll(start, &end, 10);
        bGood = end != start && value >= INT32_MIN && value <= UINT32_MAX;
        if (bGood) target = static_cast<Integer>(value);
        nPosition += end - start;
        return *this;
    }

    void rest(std::string& target, size_t maxLength) {
        if (startField() && nPosition < szText.size()) target = szText.substr(nPosition, maxLength);
    }

private:
    bool startField() {
        if (bGood && nPosition > 0) bGood = szText[nPosition++] == ',';
        return bGood;
    }

    std::string szText;
    size_t nPosition = 0;
    bool bGood = true;
};

template <class Integer>
Integer integerOr(std::string text, Integer fallback) {
    Fields(std::move(text)).number(fallback);
    return fallback;
}

std::string joined(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

const char* replace(std::string& current, std::string& previous, const char* name) {
    if (!name) return nullptr;
    previous = std::exchange(current, name);
    return previous.c_str();
}

}  // namespace

IniFile::IniFile(std::string file, std::string section)
    : szFile(std::move(file)), szSection(std::move(section)) {}

const char* IniFile::setSection(const char* name) {
    return replace(szSection, szPrevSection, name);
}

const char* IniFile::setFile(const char* name) {
    return replace(szFile, szPrevFile, name);
}

bool IniFile::writeString(const std::string& value, const std::string& key) {
    const bool written =
        WritePrivateProfileStringA(szSection.c_str(), key.c_str(), value.c_str(), szFile.c_str());
    bGood = bGood && written;
    return written;
}

bool IniFile::writeInt(int32_t value, const std::string& key) {
    return writeString(std::to_string(value), key);
}

bool IniFile::writeUInt(uint32_t value, const std::string& key) {
    return writeString(std::to_string(value), key);
}

bool IniFile::writeDouble(double value, const std::string& key) {
    char text[VALUE_CAPACITY];
    std::snprintf(text, sizeof text, "%g", value);
    return writeString(text, key);
}

bool IniFile::writePoint(zPoint value, const std::string& key) {
    return writeString(joined({value.x, value.y}), key);
}

bool IniFile::writeRect(const zRect& value, const std::string& key) {
    return writeString(joined({value.left, value.top, value.right, value.bottom}), key);
}

bool IniFile::writeColour(zColour value, const std::string& key) {
    return writeString(joined({value.red(), value.green(), value.blue()}), key);
}

bool IniFile::writeFont(const zFontDescription& value, const std::string& key) {
    const std::string numbers =
        joined({value.nHeight, value.nWeight, value.nItalic, value.nUnderline, value.nStrikeOut});
    return writeString(numbers + "," + value.szFace, key);
}

void IniFile::readString(std::string& target, const std::string& key, const std::string& fallback,
                         int size) const {
    std::string text(size, '\0');
    text.resize(GetPrivateProfileStringA(szSection.c_str(), key.c_str(), fallback.c_str(),
                                         text.data(), size, szFile.c_str()));
    target = std::move(text);
}

std::string IniFile::readText(const std::string& key) const {
    std::string text;
    readString(text, key, "", VALUE_CAPACITY);
    return text;
}

void IniFile::readShort(int16_t& target, const std::string& key, int16_t fallback) const {
    target = integerOr(readText(key), fallback);
}

void IniFile::readUShort(uint16_t& target, const std::string& key, uint16_t fallback) const {
    target = integerOr(readText(key), fallback);
}

void IniFile::readInt(int32_t& target, const std::string& key, int32_t fallback) const {
    target = integerOr(readText(key), fallback);
}

void IniFile::readUInt(uint32_t& target, const std::string& key, uint32_t fallback) const {
    target = integerOr(readText(key), fallback);
}

void IniFile::readLong(int32_t& target, const std::string& key, int32_t fallback) const {
    readInt(target, key, fallback);
}

void IniFile::readULong(uint32_t& target, const std::string& key, uint32_t fallback) const {
    readUInt(target, key, fallback);
}

void IniFile::readFloat(float& target, const std::string& key, float fallback) const {
    double value = 0;
    readDouble(value, key, fallback);
    target = static_cast<float>(value);
}

void IniFile::readDouble(double& target, const std::string& key, double fallback) const {
    const std::string text = readText(key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    target = end == text.c_str() ? fallback : value;
}

void IniFile::readPoint(zPoint& target, const std::string& key, zPoint fallback) const {
    target = fallback;
    Fields(readText(key)).number(target.x).number(target.y);
}

void IniFile::readRect(zRect& target, const std::string& key, zRect fallback) const {
    target = fallback;
    Fields fields(readText(key));
    fields.number(target.left).number(target.top).number(target.right).number(target.bottom);
}

void IniFile::readColour(zColour& target, const std::string& key, zColour fallback) const {
    uint8_t red = fallback.red();
    uint8_t green = fallback.green();
    uint8_t blue = fallback.blue();
    Fields(readText(key)).number(red).number(green).number(blue);
    // Only the three bytes are read: a palette entry's flag stays as the default has it.
    target = zColour((fallback.value() & 0xFF000000u) | zColour(red, green, blue).value());
}

void IniFile::readFont(zFontDescription& target, const std::string& key,
                       const zFontDescription& fallback) const {
    target = fallback;
    Fields(readText(key))
        .number(target.nHeight)
        .number(target.nWeight)
        .number(target.nItalic)
        .number(target.nUnderline)
        .number(target.nStrikeOut)
        .rest(target.szFace, zFontDescription::MAX_FACE_LENGTH);
}
