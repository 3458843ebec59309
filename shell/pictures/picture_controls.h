// Dialog items that show a picture over the dialog's background.
#pragma once

#include <functional>

#include "framework/control.h"
#include "shell/pictures/memory_canvas.h"

enum PictureFlags : unsigned {
    PICTURE_FRAME = 0x01,   ///< a one-pixel line around the picture
    PICTURE_SHADOW = 0x02,  ///< the picture's silhouette, below it and to its right
};

/// Takes over an item of a dialog and gives it the size of its picture. Pixels of the key colour
/// let the dialog show through.
class PictureControl : public zControl {
protected:
    using Painter = std::function<void(MemoryCanvas&, const zRect& place)>;

    using zControl::zControl;

    /// Room for the shadow is kept whether or not the flags ask for one.
    void prepare(zSize size, int shadowOffset, zColour key, unsigned flags, const Painter& draw);

    LRESULT windowProc(zEvent& event) override;

private:
    void paint();

    zBitmap pImage;
    MaskBitmap pImageMask;
};

/// A 32 by 32 icon, magnified by a whole factor.
class IconPicture : public PictureControl {
public:
    IconPicture(zWindow& dialog, const char* iconName, int id, zColour key, int factor,
                unsigned flags);
};

/// A monochrome bitmap is shown in the colour of button text, on a see-through background.
class BitmapPicture : public PictureControl {
public:
    BitmapPicture(zWindow& dialog, const char* bitmapName, int id, zColour key, unsigned flags);
};
