#pragma once

#include <cstdint>

/// A plain colour, or the number of an entry in whichever palette the display has selected.
class zColour {
public:
    /// Black.
    constexpr zColour() = default;
    constexpr zColour(uint8_t red, uint8_t green, uint8_t blue)
        : nValue(red | green << 8 | blue << 16) {}
    /// From a COLORREF, as GetSysColor answers it.
    explicit constexpr zColour(uint32_t value) : nValue(value) {}

    static constexpr zColour paletteIndex(uint16_t index) { return zColour(0x01000000u | index); }

    constexpr uint8_t red() const { return nValue & 0xFF; }
    constexpr uint8_t green() const { return nValue >> 8 & 0xFF; }
    constexpr uint8_t blue() const { return nValue >> 16 & 0xFF; }
    /// The COLORREF.
    constexpr uint32_t value() const { return nValue; }

    friend constexpr bool operator==(zColour, zColour) = default;

private:
    uint32_t nValue = 0;
};

constexpr zColour ZCOLOUR_BLACK(0, 0, 0);
constexpr zColour ZCOLOUR_WHITE(255, 255, 255);
