#include "graph/palette.h"

#include <algorithm>
#include <utility>

namespace {

constexpr WORD PALETTE_VERSION = 0x300;
constexpr int MAX_ENTRIES = 256;

/// A LOGPALETTE with room for its entries.
struct LogPalette {
    WORD nVersion;
    WORD nEntries;
    PALETTEENTRY entries[MAX_ENTRIES];
};

}  // namespace

Palette::Palette()
    : entries{{0, 0, 0},
              {128, 0, 0},
              {0, 128, 0},
              {128, 128, 0},
              {0, 0, 128},
              {128, 0, 128},
              {0, 128, 128},
              zColour(GetSysColor(COLOR_BTNFACE)),
              zColour(GetSysColor(COLOR_BTNSHADOW)),
              {255, 0, 0},
              {0, 255, 0},
              {255, 255, 0},
              {0, 0, 255},
              {255, 0, 255},
              {0, 255, 255},
              zColour(GetSysColor(COLOR_BTNHIGHLIGHT))} {}

int Palette::indexOf(zColour colour) const {
    const auto found =
        std::ranges::find(entries, zColour(colour.red(), colour.green(), colour.blue()));
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

WindowsPalette Palette::makeWindowsPalette() const {
    LogPalette block{PALETTE_VERSION, static_cast<WORD>(std::min(count(), MAX_ENTRIES)), {}};
    for (int i = 0; i < block.nEntries; ++i) {
        block.entries[i] = {entry(i).red(), entry(i).green(), entry(i).blue(), 0};
    }
    return WindowsPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&block)));
}

PaletteSelection::PaletteSelection(zDisplay& display, std::shared_ptr<const WindowsPalette> palette)
    : lock(display.lock()), pPalette(std::move(palette)) {
    if (!pPalette) return;
    hPrevious = SelectPalette(lock, pPalette->handle(), FALSE);
    RealizePalette(lock);
    // A metafile only says that it has made a record.
    if (GetObjectType(hPrevious) != OBJ_PAL) {
        hPrevious = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    }
}

PaletteSelection::~PaletteSelection() {
    if (pPalette) SelectPalette(lock, hPrevious, TRUE);
}
