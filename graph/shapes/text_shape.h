#pragma once

#include <string>

#include "graph/shapes/line_scale.h"
#include "graph/shapes/shape.h"

/// One line of text. It is laid out by its first drawing, and no setter changes that layout.
class TextShape : public Cloneable<TextShape, BlockShape> {
public:
    TextShape(std::string text, zFontDescription textFont, zPoint position, zColour ink,
              zColour background, BackgroundMode mode, Alignment textAlignment);

    bool setFont(const zFontDescription& textFont) override;
    bool setTextColour(zColour colour) override;
    bool setBackgroundColour(zColour colour) override;
    bool setBackgroundMode(BackgroundMode mode) override;
    bool setAlignment(Alignment textAlignment) override;

    zFontDescription font() const override { return fontDescription; }
    zColour textColour() const override { return inkColour; }
    zColour backgroundColour() const override { return cellColour; }
    BackgroundMode backgroundMode() const override { return cellMode; }
    Alignment alignment() const override { return anchor; }

    zPoint origin() const override { return ptPosition; }
    bool intersects(const zRect& clip) const override;

protected:
    /// What the text covers, given what it would cover if it ran from left to right. Both are
    /// relative to the position.
    virtual zRect place(const zRect& box) const { return box; }

private:
    void paint(zDisplay& display) override;
    void layOut(zDisplay& display, const zFont& textFont);

    std::string szText;
    zFontDescription fontDescription;
    zPoint ptPosition;
    zColour inkColour;
    zColour cellColour;
    BackgroundMode cellMode;
    Alignment anchor;
    UINT textAlignFlags = 0;
};

/// A text at `start` whose baseline points toward `end`.
class RotatedTextShape : public Cloneable<RotatedTextShape, TextShape> {
public:
    RotatedTextShape(std::string text, const zFontDescription& textFont, zPoint start, zPoint end,
                     zColour ink, zColour background, BackgroundMode mode, Alignment textAlignment);

    bool setFont(const zFontDescription& textFont) override;

private:
    zRect place(const zRect& box) const override;

    /// Tenths of a degree, anticlockwise from the positive x axis.
    int angle;
    LineScale alongScale;
    /// Positive toward the top of the text.
    LineScale acrossScale;
};
