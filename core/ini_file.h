#pragma once

#include <cstdint>
#include <string>

#include "framework/colour.h"
#include "framework/font_description.h"
#include "framework/geometry.h"

/// An options file in Windows' private-profile format, and the section of it that is being used.
///
/// A writer answers whether the value reached the file. A reader sets its target to the default and
/// then takes over the value's fields from the left, for as long as they parse; of a value that is
/// too long, the first 255 characters are read.
class IniFile {
public:
    IniFile(std::string file, std::string section);

    const std::string& file() const { return szFile; }

    /// Both answer the name that they replace. Null changes nothing and is answered with null.
    const char* setSection(const char* name);
    const char* setFile(const char* name);

    /// Whether every write so far has succeeded.
    [[nodiscard]] bool isGood() const { return bGood; }

    bool writeString(const std::string& value, const std::string& key);
    bool writeShort(int16_t value, const std::string& key) { return writeInt(value, key); }
    bool writeUShort(uint16_t value, const std::string& key) { return writeUInt(value, key); }
    bool writeInt(int32_t value, const std::string& key);
    bool writeUInt(uint32_t value, const std::string& key);
    bool writeLong(int32_t value, const std::string& key) { return writeInt(value, key); }
    bool writeULong(uint32_t value, const std::string& key) { return writeUInt(value, key); }
    bool writeFloat(float value, const std::string& key) { return writeDouble(value, key); }
    bool writeDouble(double value, const std::string& key);
    bool writePoint(zPoint value, const std::string& key);
    bool writeRect(const zRect& value, const std::string& key);
    bool writeColour(zColour value, const std::string& key);
    bool writeFont(const zFontDescription& value, const std::string& key);

    /// Reads at most size - 1 characters.
    void readString(std::string& target, const std::string& key, const std::string& fallback,
                    int size) const;
    void readShort(int16_t& target, const std::string& key, int16_t fallback) const;
    void readUShort(uint16_t& target, const std::string& key, uint16_t fallback) const;
    void readInt(int32_t& target, const std::string& key, int32_t fallback) const;
    void readUInt(uint32_t& target, const std::string& key, uint32_t fallback) const;
    void readLong(int32_t& target, const std::string& key, int32_t fallback) const;
    void readULong(uint32_t& target, const std::string& key, uint32_t fallback) const;
    void readFloat(float& target, const std::string& key, float fallback) const;
    void readDouble(double& target, const std::string& key, double fallback) const;
    void readPoint(zPoint& target, const std::string& key, zPoint fallback) const;
    void readRect(zRect& target, const std::string& key, zRect fallback) const;
    void readColour(zColour& target, const std::string& key, zColour fallback) const;
    void readFont(zFontDescription& target, const std::string& key,
                  const zFontDescription& fallback) const;

private:
    std::string readText(const std::string& key) const;

    std::string szFile;
    std::string szPrevFile;
    std::string szSection;
    std::string szPrevSection;
    bool bGood = true;
};

/// Switches an options file to a section, and back again at the end of the scope.
class IniSection {
public:
    IniSection(IniFile& ini, const char* name) : pIni(&ini), szPrevious(ini.setSection(name)) {}
    ~IniSection() { pIni->setSection(szPrevious.c_str()); }
    IniSection(const IniSection&) = delete;
    IniSection& operator=(const IniSection&) = delete;

private:
    IniFile* pIni;
    std::string szPrevious;
};
