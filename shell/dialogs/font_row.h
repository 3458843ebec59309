#pragma once

#include <span>
#include <string>

#include "framework/bound_controls.h"
#include "framework/font_description.h"

/// Three drop-down lists with consecutive ids, for the face, size and style of a font. As a
/// control, the row is the list of faces.
class FontRow : public zComboBox {
public:
    FontRow(zDialog& dialog, int faceId, std::span<const std::string> faces,
            zFontDescription* font);

    /// Leaves the font alone unless all three lists have a selection.
    void commit() override;
    void load() override;

private:
    zFontDescription* pFont;
    zComboBox sizes;
    zComboBox styles;
};
