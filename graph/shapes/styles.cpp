/*
 * Makes pens and brushes from the stored descriptions, taking stock objects by number; a highlight
 * pen keeps the style and width of a pen that is not stock, while a highlight brush ignores the
 * old one.
 */
#include "graph/shapes/styles.h"

zPen makePen(const PenStyle& pen) {
    return pen.bStock ? zPen::stock(pen.nStockObject) : zPen(pen.colour, pen.style, pen.nWidth);
}

zPen makeHighlightPen(const PenStyle& pen, zColour colour) {
    return pen.bStock ? zPen(colour) : zPen(colour, pen.style, pen.nWidth);
}

zBrush makeBrush(const BrushStyle& brush) {
    if (brush.bStock) return zBrush::stock(brush.nStockObject);
    return brush.bSolid ? zBrush(brush.colour) : zBrush::hatched(brush.colour, brush.hatch);
}

zBrush makeHighlightBrush(const BrushStyle&, zColour colour) {
    return zBrush(colour);
}
