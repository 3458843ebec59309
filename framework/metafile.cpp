/*
 * Records drawing into a Windows metafile and plays it back stretched to a rectangle. Closing the
 * recording context runs a deleter that leaves the metafile in a shared slot, where finish() picks
 * it up. It then copies the bits out, turns palette indices into RGB colours and builds a new
 * metafile from them.
 */
#include "framework/metafile.h"

#include <vector>

namespace {

/// A record is its length in words (two words), its function and its parameters.
constexpr size_t RECORD_HEAD = 3;
/// A palette's parameters are a version, a count and the entries, of two words each.
constexpr size_t PALETTE_HEAD = 2;
constexpr WORD PALETTE_INDEX_MARK = PALETTEINDEX(0) >> 16;

/// The colour among a record's parameters; empty when it has none.
std::span<WORD> colourOf(WORD function, std::span<WORD> parameters) {
    // The offsets skip a brush's style word, or a pen's style word and two-word width.
    switch (function) {
        case META_SETTEXTCOLOR:
        case META_SETBKCOLOR: return parameters.subspan(0, 2);
        case META_CREATEBRUSHINDIRECT: return parameters.subspan(1, 2);
        case META_CREATEPENINDIRECT: return parameters.subspan(3, 2);
        default: return {};
    }
}

void resolvePaletteIndices(std::span<WORD> records) {
    std::span<WORD> entries;
    while (records.size() >= RECORD_HEAD) {
        const size_t length = static_cast<DWORD>(MAKELONG(records[0], records[1]));
        // A length below the head would stall the walk; one past the end would leave the buffer.
        if (length < RECORD_HEAD || length > records.size()) return;
        const WORD function = records[2];
        const std::span parameters = records.subspan(RECORD_HEAD, length - RECORD_HEAD);
        records = records.subspan(length);

        if (function == META_CREATEPALETTE) entries = parameters.subspan(PALETTE_HEAD);
        const std::span colour = colourOf(function, parameters);
        // The entries come from the latest palette record so far, two words each. An index beyond
        // them is left as it is.
        if (!colour.empty() && colour[1] == PALETTE_INDEX_MARK && colour[0] < entries.size() / 2) {
            const std::span entry = entries.subspan(2 * colour[0], 2);
            colour[0] = entry[0];
            // Drops the flags byte: an entry of 10 20 30 04 in hex is the words 2010 and 0430, and
            // the colour becomes 00302010.
            colour[1] = LOBYTE(entry[1]);
        }
    }
}

}  // namespace

void zMetafile::play(zDisplay& display, const zRect& target) const {
    const zSavedState saved = display.saveState();
    const zDisplayLock context = display.lock();
    SetMapMode(context, MM_ANISOTROPIC);
    // The picture's own window origin and extent replace these during play, while the viewport
    // stays on the target. Recorded 200 wide and played 400 wide from 50, x = 100 lands at 50 +
    // 100 * 400 / 200 = 250.
    SetWindowOrgEx(context, target.left, target.top, nullptr);
    SetViewportOrgEx(context, target.left, target.top, nullptr);
    SetWindowExtEx(context, target.width(), target.height(), nullptr);
    SetViewportExtEx(context, target.width(), target.height(), nullptr);
    PlayMetaFile(context, handle());
}

zMetafileDisplay::zMetafileDisplay(zDisplay& reference)
    : pReference(&reference),
      area(reference.visibleArea()),
      pContext(CreateMetaFileA(nullptr), [recorded = pRecorded](HDC context) {
          *recorded = zMetafile(CloseMetaFile(context), {});
      }) {
    SetWindowOrgEx(pContext.get(), 0, 0, nullptr);
    SetWindowExtEx(pContext.get(), area.width(), area.height(), nullptr);
}

zMetafile zMetafileDisplay::finish() {
    pContext.reset();
    const zMetafile recorded = std::move(*pRecorded);
    const UINT size = recorded ? GetMetaFileBitsEx(recorded.handle(), 0, nullptr) : 0;
    if (size < sizeof(METAHEADER)) return {};

    // Rounded up, so that an odd byte count still fits.
    std::vector<WORD> words((size + 1) / sizeof(WORD));
    GetMetaFileBitsEx(recorded.handle(), size, words.data());
    resolvePaletteIndices(std::span(words).subspan(sizeof(METAHEADER) / sizeof(WORD)));
    return {SetMetaFileBitsEx(size, reinterpret_cast<const BYTE*>(words.data())), area.size()};
}
