// What may be typed into the edit fields. A check answers its complaint to the user, or the empty
// text when it has none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The number, when the text holds nothing else but blanks. One too large for a float is infinite.
std::optional<float> scanFloat(const std::string& text);
/// Likewise. A number beyond 64 bits is the nearest that fits.
std::optional<int64_t> scanInteger(const std::string& text);
/// The number that the text starts with. Up to eight digits are the bits of a signed 32-bit number.
std::optional<int64_t> scanHex(const std::string& text);

std::string formatFloat(float value, int significantDigits);
/// In capitals.
std::string formatHex(int32_t value);

// The limits themselves are acceptable.
std::string checkFloat(const std::string& text, float maximum, float minimum);
std::string checkInteger(const std::string& text, int32_t maximum, int32_t minimum);
std::string checkHex(const std::string& text, int32_t maximum, int32_t minimum);

/// An optional drive, then directories and a file, all with 8.3 names.
std::string checkDosPath(std::string_view path);
