/*
 * Shows palette entries as owner-drawn radio buttons and lets the checked one be recoloured. The
 * button with id first() + n stands for entry n, and this offset ties checking, painting and
 * editing together. The dialog's WM_DRAWITEM messages are routed to drawItem, which paints the
 * swatch and also moves the check to the one with the focus. chooseColour writes into the palette
 * itself and then has the swatch redrawn.
 */
#include "shell/dialogs/colour_swatch_group.h"

#include "framework/common_dialogs.h"
#include "shell/pictures/memory_canvas.h"

namespace {

constexpr int SPLODGE_SIZE = 32;

/// The device context that Windows lends for drawing an item.
class ItemDisplay : public zDisplay {
public:
    explicit ItemDisplay(HDC context) : hContext(context) {}

private:
    zDeviceContext open() override {
        // Windows owns this context, so the deleter does nothing.
        return {hContext, [](HDC) {}};
    }

    HDC hContext;
};

void drawSunkenEdge(zDisplay& display, const zRect& outer, const zRect& face) {
    drawEdge(display, zColour(GetSysColor(COLOR_WINDOW)),
             {face.bottomLeft(), face.bottomRight(), face.topRight()});
    drawEdge(display, ZCOLOUR_WHITE, {outer.bottomLeft(), outer.bottomRight(), outer.topRight()});
    // The shadow is drawn last because it shares the bottom left and top right corners with the
    // light edge of the face.
    drawEdge(display, zColour(GetSysColor(COLOR_BTNSHADOW)),
             {face.bottomLeft(), face.topLeft(), face.topRight()});
}

/// Inverts what is under it, so that it shows on any colour.
void drawFocus(zDisplay& display, const zRect& rect) {
    constexpr int CORNER = 2;
    const auto saved = display.saveState();
    const auto pen = display.select(zPen(ZCOLOUR_WHITE));
    const auto brush = display.select(zBrush::stock(NULL_BRUSH));
    // XOR with white flips every bit: (255, 200, 0) becomes (0, 55, 255). The null brush leaves
    // the inside of the rectangle alone.
    SetROP2(display.lock(), R2_XORPEN);
    RoundRect(display.lock(), rect.left, rect.top, rect.right, rect.bottom, CORNER, CORNER);
}

}  // namespace

ColourSwatchGroup::ColourSwatchGroup(zDialog& dialog, int firstId, int lastId, Palette& palette,
                                     int* value)
    : zRadioGroup(dialog, firstId, lastId, value),
      pPalette(&palette),
      splodge(zIcon::fromResource("SPLODGE", SPLODGE_SIZE)),
      drawing(dialog.addHandler(WM_DRAWITEM, [this](zEvent& event) {
          event.nResult = drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(event.lParam));
          return event.nResult != 0;
      })) {}

void ColourSwatchGroup::showColour(zColour colour) {
    const int index = pPalette->indexOf(colour);
    // A negative index means that the palette lacks the colour, and the check stays where it is.
    // With a first id of 200, index 3 checks button 203.
    if (index >= 0) choose(first() + index);
}

void ColourSwatchGroup::chooseColour() {
    const int id = checked();
    // Cancelling gives no colour and leaves the palette as it was.
    if (const auto colour = zAskColour(*parent(), checkedColour())) {
        pPalette->entry(id - first()) = *colour;
        InvalidateRect(button(id), nullptr, FALSE);
    }
}

bool ColourSwatchGroup::drawItem(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    // Items outside the group are declined, so that other handlers can draw them.
    if (!contains(id)) return false;
    if (item.CtlType != ODT_BUTTON) return true;

    ItemDisplay display(item.hDC);
    const zRect outer = fromWin32(item.rcItem);
    const zRect face{outer.left, outer.top, outer.right - 1, outer.bottom - 1};
    display.fill(face, zBrush(pPalette->entry(id - first())));
    drawSunkenEdge(display, outer, face);

    if (GetFocus() == item.hwndItem) {
        drawFocus(display, face.grown(-1, -1));
        // The arrow keys only move the focus among owner-drawn buttons; the check follows it here.
        if (id != checked()) choose(id);
    }
    if (id == checked()) {
        // Half the mark's size is taken off the centre: a centre of (30, 20) puts its corner at
        // (14, 4).
        const zPoint corner = face.centre() - zPoint{SPLODGE_SIZE / 2, SPLODGE_SIZE / 2};
        DrawIconEx(item.hDC, corner.x, corner.y, splodge.handle(), 0, 0, 0, nullptr, DI_NORMAL);
    }
    return true;
}
