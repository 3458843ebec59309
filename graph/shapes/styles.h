// Descriptions of pens and brushes. Shapes keep these, and no GDI object, between drawings.
#pragma once

#include "framework/gdi_objects.h"

struct PenStyle {
    /// The stock black pen.
    PenStyle() = default;
    PenStyle(zColour penColour, int penStyle, int width)
        : nWidth(width), colour(penColour), style(penStyle), bStock(false) {}

    /// In logical units; 0 is one pixel on any device.
    int nWidth = 0;
    zColour colour;
    int style = PS_SOLID;
    int nStockObject = BLACK_PEN;
    bool bStock = true;
};

struct BrushStyle {
    /// The stock brush that paints nothing.
    BrushStyle() = default;
    explicit BrushStyle(zColour solidColour) : colour(solidColour), bStock(false) {}

    zColour colour;
    /// For a brush that is neither stock nor solid.
    int hatch = HS_HORIZONTAL;
    int nStockObject = NULL_BRUSH;
    bool bStock = true;
    bool bSolid = true;
};

zPen makePen(const PenStyle& pen);
/// The same line in another colour; a thin solid one in place of a stock pen.
zPen makeHighlightPen(const PenStyle& pen, zColour colour);

zBrush makeBrush(const BrushStyle& brush);
/// Solid, whatever the style.
zBrush makeHighlightBrush(const BrushStyle& brush, zColour colour);
