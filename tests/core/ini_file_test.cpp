/*
 * Checks the text forms of an options file in a temporary folder. Writing is compared byte by byte
 * with the expected file. For reading, a helper stores raw text under one key and hands it to the
 * chosen reader with a fallback, so each case pairs a text with the value it should give.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace {

class OptionsFile : public testing::Test {
protected:
    /// What the reader makes of that text.
    template <class Value, class Default>
    Value read(void (IniFile::*reader)(Value&, const std::string&, Default) const,
               const std::string& text, std::type_identity_t<Default> fallback) {
        EXPECT_TRUE(ini.writeString(text, "Key"));
        Value value{};
        (ini.*reader)(value, "Key", fallback);
        return value;
    }

    TempFolder folder;
    IniFile ini{folder / "options.ini", "First"};
};

TEST_F(OptionsFile, WritesEachTextFormIntoTheCurrentSection) {
    {
        // Holds for this block only; afterwards h lands in [First] again.
        const IniSection section(ini, "Second");
        ini.writeShort(-5, "a");
        ini.writeULong(4000000000, "b");
        // Expected as 0.1, not as the longer decimal expansion of the nearest float.
        ini.writeFloat(0.1f, "c");
        ini.writePoint({1, -2}, "d");
        ini.writeRect({10, 20, 630, 470}, "e");
        ini.writeColour({255, 128, 0}, "f");
        ini.writeFont({.szFace = "Two Words", .nHeight = 15, .nWeight = 700, .nItalic = 1}, "g");
    }
    // A null name leaves the section as it is, which the place of h confirms.
    EXPECT_EQ(ini.setSection(nullptr), nullptr);
    ini.writeInt(1, "h");
    EXPECT_TRUE(ini.isGood());
    EXPECT_EQ(readFile(ini.file()),
              "[Second]\r\na=-5\r\nb=4000000000\r\nc=0.1\r\nd=1,-2\r\ne=10,20,630,470\r\n"
              "f=255,128,0\r\ng=15,700,1,0,0,Two Words\r\n[First]\r\nh=1\r\n");
}

TEST_F(OptionsFile, ReadsAsFarAsTheValueParses) {
    EXPECT_EQ(read(&IniFile::readInt, "12abc", 7), 12);
    EXPECT_EQ(read(&IniFile::readInt, "abc", 7), 7);
    EXPECT_EQ(read(&IniFile::readInt, "", 7), 7);
    // A number too large for the type gives the fallback, not the largest value.
    EXPECT_EQ(read(&IniFile::readInt, std::string(5000, '9'), 7), 7);
    // Narrowing wraps: 70000 - 65536 = 4464, and -1 becomes 65535.
    EXPECT_EQ(read(&IniFile::readUShort, "70000", 7), 4464);
    EXPECT_EQ(read(&IniFile::readUShort, "-1", 7), 65535);
    EXPECT_EQ(read(&IniFile::readULong, "4000000000", 7), 4000000000u);
    EXPECT_EQ(read(&IniFile::readFloat, "2.5e3x", 7), 2500.0f);
    EXPECT_EQ(read(&IniFile::readDouble, "x", 7), 7.0);
    EXPECT_EQ(read(&IniFile::readRect, "1,2", {5, 6, 7, 8}), (zRect{1, 2, 7, 8}));
    // Reading stops at the x, so the 3 and 4 behind it are not used either.
    EXPECT_EQ(read(&IniFile::readRect, "1,x,3,4", {5, 6, 7, 8}), (zRect{1, 6, 7, 8}));
    // 300 - 256 = 44; the missing third part comes from the fallback.
    EXPECT_EQ(read(&IniFile::readColour, "300,0", {1, 2, 3}), zColour(44, 0, 3));
    // The fallback's top byte, 01, survives while the text fills the lower three.
    EXPECT_EQ(read(&IniFile::readColour, "1,2,3", zColour::paletteIndex(0xFFFF)),
              zColour(0x01030201u));

    const zFontDescription old{.szFace = "Old", .nWidth = 7};
    // The face is the rest of the line, comma included. The width has no place in the text and
    // stays 7.
    EXPECT_EQ(read(&IniFile::readFont, "9,700,0,0,0,A, b", old),
              (zFontDescription{.szFace = "A, b", .nHeight = 9, .nWidth = 7, .nWeight = 700}));
    // Unlike a rectangle, a font is taken whole or not at all.
    EXPECT_EQ(read(&IniFile::readFont, "0,0,0,x,0,New", old), old);
    // A face name holds 31 characters and its terminator.
    EXPECT_EQ(read(&IniFile::readFont, "0,0,0,0,0," + std::string(400, 'f'), old).szFace,
              std::string(31, 'f'));
}

TEST_F(OptionsFile, MissingFileReadsAsDefaultsAndRemembersAFailedWrite) {
    ini.setFile((folder / "no/such/folder.ini").c_str());
    std::string text;
    // The limit of 4 includes the terminator, which leaves three letters.
    ini.readString(text, "Key", "default", 4);
    EXPECT_EQ(text, "def");
    EXPECT_FALSE(ini.writeInt(1, "Key"));
    EXPECT_FALSE(ini.isGood());
}

}  // namespace
