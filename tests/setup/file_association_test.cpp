/*
 * Registers a file type in HKEY_CLASSES_ROOT and reads it back, to check which extensions it
 * claims.
 */
#include "setup/file_association.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Reads the default value of the key. A missing key leaves the text empty, just as an empty value
// does.
std::string valueOf(const char* key) {
    char text[MAX_PATH] = "";
    LONG size = sizeof text;
    RegQueryValueA(HKEY_CLASSES_ROOT, key, text, &size);
    return text;
}

void removeKeys() {
    for (const char* key : {"TestType", ".CPP", ".C", ".HPP", ".H"}) {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, key);
    }
}

TEST(FileAssociation, TakesOnlyExtensionsThatHaveNoType) {
    removeKeys();
    writeRegistryValue(".C", "X");
    // This key exists but names no type, so the registration must still take it, unlike .C.
    writeRegistryValue(".H", "");

    EXPECT_TRUE(registerFileAssociation("C:\\My Tools\\edit.exe", "Source file", "TestType"));
    EXPECT_EQ(valueOf("TestType"), "Source file");
    EXPECT_EQ(valueOf("TestType\\shell\\open\\ddeexec"), "[open(\"%1\")]");
    EXPECT_EQ(valueOf("TestType\\shell\\open\\command"), "\"C:\\My Tools\\edit.exe\" \"%1\"");
    EXPECT_EQ(valueOf(".C"), "X");
    for (const char* key : {".CPP", ".HPP", ".H"}) EXPECT_EQ(valueOf(key), "TestType") << key;
    removeKeys();
}

}  // namespace
