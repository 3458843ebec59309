// Drawing off the screen, and pictures with see-through pixels.
#pragma once

#include <functional>
#include <initializer_list>

#include "framework/display.h"

/// A monochrome bitmap that is white where the source has exactly the key colour, black elsewhere.
class MaskBitmap : public zBitmap {
public:
    MaskBitmap() = default;
    MaskBitmap(const zBitmap& source, zColour key);
};

/// A bitmap can be under only one canvas at a time.
class MemoryCanvas : public zMemoryDisplay {
public:
    using zMemoryDisplay::zMemoryDisplay;

    void copyTo(zDisplay& destination, const zRect& target, zPoint from = {},
                DWORD operation = SRCCOPY);

    enum class Pixels { Keyed, Others };
    /// Lays the mask on the canvas and gives one of its two kinds of pixels the colour.
    void stencil(const MaskBitmap& mask, Pixels pixels, zColour colour, zPoint at = {});
};

/// Makes the picture ready for drawMasked: answers its mask and turns its keyed pixels black.
MaskBitmap cutOut(const zBitmap& picture, zColour key);

/// Draws a picture that has been cut out; its keyed pixels leave the display as it is.
void drawMasked(zDisplay& display, const zRect& target, const zBitmap& picture,
                const MaskBitmap& mask, zPoint from = {});

/// Has the whole display drawn off the screen and then shows it at once, so nothing flickers.
void paintBuffered(zDisplay& display, const std::function<void(zDisplay& buffer)>& draw);

/// With the display's pen and brush.
inline void drawRectangle(zDisplay& display, const zRect& rect) {
    display.rectangle(rect);
}

/// Joins the points with one-pixel lines, leaving out the last point.
void drawEdge(zDisplay& display, zColour colour, std::initializer_list<zPoint> points);
