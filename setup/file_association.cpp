/*
 * Writes a file type with its open command under HKEY_CLASSES_ROOT and gives it the extensions
 * that are still free.
 */
#include "setup/file_association.h"

#include <windows.h>

namespace {

bool hasType(const char* extension) {
    // One byte holds only the terminator of an empty text, so any longer value yields
    // ERROR_MORE_DATA. A missing key and an empty value both count as no type.
    char first[1] = "";
    LONG size = sizeof first;
    return RegQueryValueA(HKEY_CLASSES_ROOT, extension, first, &size) == ERROR_MORE_DATA;
}

}  // namespace

bool writeRegistryValue(const std::string& key, const std::string& text) {
    return RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, text.c_str(),
                        static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

bool registerFileAssociation(const std::string& program, const std::string& description,
                             const std::string& type) {
    // Without the quotes, a blank in either path would change what is run.
    const std::string open = type + "\\shell\\open\\";
    // The type is written before the extensions, and the first failure stops the rest, so no
    // extension is pointed at an incomplete type.
    bool written = writeRegistryValue(type, description) &&
                   writeRegistryValue(open + "ddeexec", "[open(\"%1\")]") &&
                   writeRegistryValue(open + "command", '"' + program + "\" \"%1\"");
    for (const char* const extension : {".CPP", ".C", ".HPP", ".H"}) {
        written = written && (hasType(extension) || writeRegistryValue(extension, type));
    }
    return written;
}
