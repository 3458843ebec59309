#pragma once

#include <string>

/// The bytes in the format that LZ32 expands, all as literals: eight after each byte of flags.
inline std::string compressed(const std::string& bytes) {
    std::string file = std::string("SZDD\x88\xF0\x27\x33") + 'A' + '\0';
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(bytes.size() >> shift);
    for (size_t i = 0; i < bytes.size(); i += 8) file += '\xFF' + bytes.substr(i, 8);
    return file;
}
