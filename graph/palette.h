#pragma once

#include <memory>
#include <vector>

#include "framework/display.h"

using WindowsPalette = zGdiObject<HPALETTE>;

/// A LOGPALETTE with room for its entries.
struct LogPalette {
    static constexpr int MAX_ENTRIES = 256;

    WORD nVersion;
    WORD nEntries;
    PALETTEENTRY entries[MAX_ENTRIES];
};

/// A table of colours.
class Palette {
public:
    /// The sixteen system colours.
    Palette();
    explicit Palette(int count) : entries(count) {}

    int count() const { return static_cast<int>(entries.size()); }
    zColour& entry(int index) { return entries[index]; }
    zColour entry(int index) const { return entries[index]; }

    /// The first entry with this red, green and blue; -1 when there is none.
    int indexOf(zColour colour) const;

    LogPalette logPalette() const;
    WindowsPalette makeWindowsPalette() const;

private:
    std::vector<zColour> entries;
};

/// Keeps a palette selected, realised and alive, then puts the previous one back. Like the
/// display's own guards it holds a lock, and may outlive the display.
class [[nodiscard]] PaletteSelection {
public:
    /// A null palette leaves the display as it is.
    PaletteSelection(zDisplay& display, std::shared_ptr<const WindowsPalette> palette);
    ~PaletteSelection();
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;

private:
    zDisplayLock lock;
    std::shared_ptr<const WindowsPalette> pPalette;
    HPALETTE hPrevious = nullptr;
};
