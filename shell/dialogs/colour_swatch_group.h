#pragma once

#include "framework/bound_controls.h"
#include "graph/palette.h"

/// Owner-drawn buttons that show the entries of a palette, one each, and work as a radio group.
class ColourSwatchGroup : public zRadioGroup {
public:
    /// The palette stays the caller's.
    ColourSwatchGroup(zDialog& dialog, int firstId, int lastId, Palette& palette, int* value);

    zColour checkedColour() const { return pPalette->entry(checked() - first()); }
    /// Checks the first swatch of that colour, if there is one.
    void showColour(zColour colour);
    /// Lets the user give the checked swatch another colour.
    void chooseColour();

private:
    bool drawItem(const DRAWITEMSTRUCT& item);

    Palette* pPalette;
    /// The mark on the checked swatch.
    zIcon splodge;
    zRegistration drawing;
};
