/*
 * Draws a text at a position, level or along a slanted line. The text has no size until its first
 * painting, which measures it on the display and derives the rectangle and the alignment flags
 * together; until then it passes the clip test unless it is empty. The rotated form fixes its
 * angle from two points and replaces how the measured box is placed.
 */
#include "graph/shapes/text_shape.h"

#include <cmath>
#include <utility>

namespace {

constexpr int FULL_TURN = 3600;
constexpr int QUARTER_TURN = FULL_TURN / 4;
constexpr double TURNS_PER_RADIAN = 0.15915494307111402;

// The result is in tenths of a degree, anticlockwise, from 0 to 3599, while y grows downwards,
// hence the minus sign. With x at 0 the arc tangent is skipped: (0, -5) gives 900, and (0, 5)
// gives -900, which becomes 2700; so do two equal points.
int angleOf(zPoint direction) {
    int angle = direction.y < 0 ? QUARTER_TURN : -QUARTER_TURN;
    if (direction.x != 0) {
        const double clockwise = std::atan2(direction.y, direction.x);
        angle = static_cast<int>(clockwise * -FULL_TURN * TURNS_PER_RADIAN);
    }
    return angle < 0 ? angle + FULL_TURN : angle;
}

zFontDescription turned(zFontDescription font, int angle) {
    font.nEscapement = angle;
    return font;
}

}  // namespace

TextShape::TextShape(std::string text, zFontDescription textFont, zPoint position, zColour ink,
                     zColour background, BackgroundMode mode, Alignment textAlignment)
    : Cloneable(zRect::at(position, {})),
      szText(std::move(text)),
      fontDescription(std::move(textFont)),
      ptPosition(position),
      inkColour(ink),
      cellColour(background),
      cellMode(mode),
      anchor(textAlignment) {}

bool TextShape::setFont(const zFontDescription& textFont) {
    fontDescription = textFont;
    return true;
}

bool TextShape::setTextColour(zColour colour) {
    inkColour = colour;
    return true;
}

bool TextShape::setBackgroundColour(zColour colour) {
    cellColour = colour;
    return true;
}

bool TextShape::setBackgroundMode(BackgroundMode mode) {
    cellMode = mode;
    return true;
}

bool TextShape::setAlignment(Alignment textAlignment) {
    anchor = textAlignment;
    return true;
}

bool TextShape::intersects(const zRect& clip) const {
    return hasSize() ? BlockShape::intersects(clip) : !szText.empty();
}

void TextShape::paint(zDisplay& display) {
    const zFont textFont(fontDescription);
    // Once both are nonzero the rectangle and flags are kept; a text that measures to nothing is
    // laid out at each painting.
    if (rcBounds.width() == 0 || rcBounds.height() == 0) layOut(display, textFont);

    // A metafile cannot tell its colours and modes, so they are saved as a whole.
    const auto saved = display.saveState();
    const auto selected = display.select(textFont);
    const zDisplayLock context = display.lock();
    display.setTextColour(inkColour);
    display.setBackgroundColour(cellColour);
    SetBkMode(context, static_cast<int>(cellMode));
    SetTextAlign(context, textAlignFlags);
    // Given the position rather than the corner of rcBounds, because the alignment flags do the
    // shifting.
    TextOutA(context, ptPosition.x, ptPosition.y, szText.data(), static_cast<int>(szText.size()));
}

void TextShape::layOut(zDisplay& display, const zFont& textFont) {
    const zSize size = display.textExtent(szText, textFont);
    // The offset from the position to the top left of the unturned box. A text of 40 by 10, Bottom
    // and Centre, gives (-20, -10); at (100, 100) that box runs from (80, 90) to (120, 100).
    zPoint corner;
    textAlignFlags = TA_TOP | TA_LEFT;
    if (anchor.vertical != VerticalAnchor::Top) {
        const bool baseline = anchor.vertical == VerticalAnchor::Baseline;
        corner.y = baseline ? -display.textAscent(textFont) : -size.height;
        textAlignFlags |= baseline ? TA_BASELINE : TA_BOTTOM;
    }
    if (anchor.horizontal != HorizontalAnchor::Left) {
        const bool centre = anchor.horizontal == HorizontalAnchor::Centre;
        corner.x = centre ? -size.width / 2 : -size.width;
        textAlignFlags |= centre ? TA_CENTER : TA_RIGHT;
    }
    const zRect box = place(zRect::at(corner, size));
    rcBounds = zRect::at(ptPosition + box.topLeft(), box.size());
}

// The angle is worked out twice because the base, which needs it for the font, is built before the
// member.
RotatedTextShape::RotatedTextShape(std::string text, const zFontDescription& textFont, zPoint start,
                                   zPoint end, zColour ink, zColour background, BackgroundMode mode,
                                   Alignment textAlignment)
    : Cloneable(std::move(text), turned(textFont, angleOf(end - start)), start, ink, background,
                mode, textAlignment),
      angle(angleOf(end - start)),
      alongScale({}, end - start, 0),
      acrossScale(alongScale, 0, 0, true) {}

bool RotatedTextShape::setFont(const zFontDescription& textFont) {
    // The new font's own escapement gives way to the angle of the line.
    return TextShape::setFont(turned(textFont, angle));
}

zRect RotatedTextShape::place(const zRect& box) const {
    const auto along = [this](int by) { return alongScale.valueToPoint(static_cast<float>(by)); };
    const auto down = [this](int by) { return acrossScale.valueToPoint(static_cast<float>(-by)); };
    const zPoint topLeft = along(box.left) + down(box.top);
    const zPoint bottomLeft = topLeft + down(box.height());
    const zPoint width = along(box.width());
    // Both diagonals are needed: a square box turned by 45 degrees has one upright diagonal, whose
    // span has no width.
    return zRect::spanning(topLeft, bottomLeft + width)
        .united(zRect::spanning(bottomLeft, topLeft + width));
}
