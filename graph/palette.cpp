/*
 * Holds tables of colours and makes Windows palettes of them. A Palette is first copied into a
 * LogPalette, from which CreatePalette makes the handle, and a PaletteSelection keeps that handle
 * selected in a display for as long as it lives.
 */
#include "graph/palette.h"

#include <algorithm>
#include <utility>

namespace {

constexpr WORD PALETTE_VERSION = 0x300;

}  // namespace

// The three button colours are read from the system here, so a later change of the colour scheme
// does not reach an existing palette.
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

LogPalette Palette::logPalette() const {
    // Entries beyond the block's room are left out: a table of 300 colours gives 256.
    const auto used = static_cast<WORD>(std::min(count(), LogPalette::MAX_ENTRIES));
    LogPalette block{PALETTE_VERSION, used, {}};
    for (int i = 0; i < block.nEntries; ++i) {
        block.entries[i] = {entry(i).red(), entry(i).green(), entry(i).blue(), 0};
    }
    return block;
}

WindowsPalette Palette::makeWindowsPalette() const {
    const LogPalette block = logPalette();
    // The cast relies on LogPalette having the layout of LOGPALETTE: version, count, then the
    // entries without a gap.
    return WindowsPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&block)));
}

PaletteSelection::PaletteSelection(zDisplay& display, std::shared_ptr<const WindowsPalette> palette)
    : lock(display.lock()), pPalette(std::move(palette)) {
    if (!pPalette) return;
    hPrevious = SelectPalette(lock, pPalette->handle(), FALSE);
    RealizePalette(lock);
    // A metafile only says that it has made a record.
    if (GetObjectType(hPrevious) != OBJ_PAL) {
        // The destructor needs a real palette to select, so the stock one takes the place of a
        // result that is no palette handle.
        hPrevious = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    }
}

PaletteSelection::~PaletteSelection() {
    // The members are destroyed after this body, so the palette and the lock both last until the
    // previous palette is back.
    if (pPalette) SelectPalette(lock, hPrevious, TRUE);
}
