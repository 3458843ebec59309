// The shapes that each wrap one GDI call.
#pragma once

#include <utility>

#include "graph/shapes/shape.h"

class LineShape : public Cloneable<LineShape, PenShape> {
public:
    LineShape(zPoint start, zPoint end, const PenStyle& pen)
        : Cloneable(zRect::spanning(start, end), pen.nWidth / 2 + 1, pen),
          ptStart(start),
          ptEnd(end) {}

    zPoint origin() const override { return ptStart; }

private:
    void stroke(zDisplay& display) const override { display.line(ptStart, ptEnd); }

    zPoint ptStart;
    zPoint ptEnd;
};

/// A figure that fills a rectangle. A new pen does not change its extent.
class BoxedShape : public PenShape {
public:
    BoxedShape(const zRect& bounds, const PenStyle& pen, const BrushStyle& brush)
        : PenShape(bounds, (pen.nWidth + 1) / 2, pen, brush) {}

    bool setBrushStyle(const BrushStyle& brush) override;
    bool setPenStyle(const PenStyle& pen) override;
};

class RectShape : public Cloneable<RectShape, BoxedShape> {
public:
    using Cloneable::Cloneable;

private:
    void stroke(zDisplay& display) const override { display.rectangle(rcBounds); }
};

class RoundRectShape : public Cloneable<RoundRectShape, RectShape> {
public:
    RoundRectShape(const zRect& bounds, zSize cornerSize, const PenStyle& pen,
                   const BrushStyle& brush)
        : Cloneable(bounds, pen, brush), corner(cornerSize) {}

private:
    void stroke(zDisplay& display) const override;

    zSize corner;
};

class EllipseShape : public Cloneable<EllipseShape, BoxedShape> {
public:
    using Cloneable::Cloneable;

private:
    void stroke(zDisplay& display) const override;
};

/// A part of the ellipse in a rectangle, anticlockwise from the ray through one point to the ray
/// through another.
class EllipsePartShape : public PenShape {
public:
    /// Arc, Chord or Pie.
    using Call = decltype(&Arc);

    EllipsePartShape(Call call, const zRect& bounds, zPoint start, zPoint end, const PenStyle& pen,
                     const BrushStyle& brush = {})
        : PenShape(bounds, (pen.nWidth + 1) / 2, pen, brush),
          pCall(call),
          ptStart(start),
          ptEnd(end) {}

private:
    void stroke(zDisplay& display) const override;

    Call pCall;
    zPoint ptStart;
    zPoint ptEnd;
};

class ArcShape : public Cloneable<ArcShape, EllipsePartShape> {
public:
    ArcShape(const zRect& bounds, zPoint start, zPoint end, const PenStyle& pen)
        : Cloneable(Arc, bounds, start, end, pen) {}
};

class ChordShape : public Cloneable<ChordShape, EllipsePartShape> {
public:
    ChordShape(const zRect& bounds, zPoint start, zPoint end, const PenStyle& pen,
               const BrushStyle& brush)
        : Cloneable(Chord, bounds, start, end, pen, brush) {}
};

class PieShape : public Cloneable<PieShape, EllipsePartShape> {
public:
    PieShape(const zRect& bounds, zPoint start, zPoint end, const PenStyle& pen,
             const BrushStyle& brush)
        : Cloneable(Pie, bounds, start, end, pen, brush) {}
};

/// Combines the display's own brush with what is there.
class PatBltShape : public Cloneable<PatBltShape, BlockShape> {
public:
    PatBltShape(const zRect& bounds, DWORD rasterOperation)
        : Cloneable(bounds), nOperation(rasterOperation) {}

private:
    void paint(zDisplay& display) override;

    DWORD nOperation;
};

/// A rectangle that is painted with a brush alone.
class BrushedShape : public BlockShape {
public:
    /// FillRect or FrameRect.
    using Call = decltype(&FillRect);

    BrushedShape(Call call, const zRect& bounds, const BrushStyle& brush)
        : BlockShape(bounds), pCall(call), ownBrush(brush) {}

private:
    void paint(zDisplay& display) override;
    void outline(zDisplay& display) const override;

    Call pCall;
    BrushStyle ownBrush;
};

class FilledRectShape : public Cloneable<FilledRectShape, BrushedShape> {
public:
    FilledRectShape(const zRect& bounds, const BrushStyle& brush)
        : Cloneable(FillRect, bounds, brush) {}
};

class FrameRectShape : public Cloneable<FrameRectShape, BrushedShape> {
public:
    FrameRectShape(const zRect& bounds, const BrushStyle& brush)
        : Cloneable(FrameRect, bounds, brush) {}
};

/// A picture of so many pixels, which takes its logical size from the first display.
class ImageShape : public BlockShape {
public:
    explicit ImageShape(zPoint position) : BlockShape(zRect::at(position, {})) {}

    bool intersects(const zRect& clip) const override {
        return !hasSize() || BlockShape::intersects(clip);
    }

protected:
    void takeSize(zDisplay& display, zSize pixels);
};

/// A copy has no bitmap, and draws nothing.
class BitmapShape : public Cloneable<BitmapShape, ImageShape> {
public:
    BitmapShape(zPoint position, zBitmap ownedBitmap, DWORD rasterOperation)
        : Cloneable(position), bitmap(std::move(ownedBitmap)), nOperation(rasterOperation) {}
    BitmapShape(const BitmapShape& other) : Cloneable(other), nOperation(other.nOperation) {}

private:
    void paint(zDisplay& display) override;

    zBitmap bitmap;
    DWORD nOperation;
};

/// A copy has no icon, and draws nothing.
class IconShape : public Cloneable<IconShape, ImageShape> {
public:
    IconShape(zPoint position, zIcon ownedIcon) : Cloneable(position), icon(std::move(ownedIcon)) {}
    IconShape(const IconShape& other) : Cloneable(other) {}

private:
    void paint(zDisplay& display) override;

    zIcon icon;
};
