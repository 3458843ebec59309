#include "shell/dialogs/font_row.h"

namespace {

constexpr int MIN_SIZE = 5;
constexpr int MAX_SIZE = 128;

/// A style's index is made of these bits.
constexpr int BOLD = 1;
constexpr int ITALIC = 2;
constexpr const char* STYLE_NAMES[] = {"Normal", "Bold", "Italic", "Bold Italic"};

}  // namespace

FontRow::FontRow(zDialog& dialog, int faceId, std::span<const std::string> faces,
                 zFontDescription* font)
    : zComboBox(dialog, faceId),
      pFont(font),
      sizes(dialog, faceId + 1),
      styles(dialog, faceId + 2) {
    for (const std::string& face : faces) add(face);
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size) sizes.add(std::to_string(size));
    for (const char* name : STYLE_NAMES) styles.add(name);
    FontRow::load();
}

void FontRow::load() {
    selectText(pFont->szFace);
    sizes.select(pFont->nHeight >= MIN_SIZE ? pFont->nHeight - MIN_SIZE : NONE);
    styles.select((pFont->nItalic ? ITALIC : 0) | (pFont->nWeight == FW_BOLD ? BOLD : 0));
}

void FontRow::commit() {
    const int style = styles.selection();
    if (selection() == NONE || sizes.selection() == NONE || style == NONE) return;
    *pFont = {.szFace = selectedText(),
              .nHeight = sizes.selection() + MIN_SIZE,
              .nWeight = style & BOLD ? FW_BOLD : FW_NORMAL,
              .nItalic = (style & ITALIC) != 0};
}
