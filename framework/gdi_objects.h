// Owners of the things that are drawn with. Each is empty when Windows could not make it.
#pragma once

#include "framework/colour.h"
#include "framework/font_description.h"
#include "framework/owner.h"
#include "framework/win32.h"

struct zDeleteObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <class Handle>
using zGdiObject = zOwner<Handle, zDeleteObject>;

class zPen : public zGdiObject<HPEN> {
public:
    using zOwner::zOwner;
    /// A width of 0 is one pixel on any device.
    explicit zPen(zColour colour, int style = PS_SOLID, int width = 0);
    static zPen stock(int object);
};

class zBrush : public zGdiObject<HBRUSH> {
public:
    using zOwner::zOwner;
    explicit zBrush(zColour colour);
    static zBrush hatched(zColour colour, int hatch);
    static zBrush stock(int object);
};

class zFont : public zGdiObject<HFONT> {
public:
    using zOwner::zOwner;
    explicit zFont(const zFontDescription& description);
};

class zBitmap : public zGdiObject<HBITMAP> {
public:
    using zOwner::zOwner;
    static zBitmap fromResource(const char* name);
    static zBitmap monochrome(zSize size);

    zSize size() const;
};

/// Icons and cursors are one kind of handle to Windows.
struct zDestroyIcon {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

class zIcon : public zOwner<HICON, zDestroyIcon> {
public:
    using zOwner::zOwner;
    /// A size of 0 is the system's usual one.
    static zIcon fromResource(const char* name, int size = 0);
};

class zCursor : public zOwner<HCURSOR, zDestroyIcon> {
public:
    using zOwner::zOwner;
    static zCursor fromResource(const char* name);
    static zCursor fromSystem(int id);
};
