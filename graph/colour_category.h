#pragma once

#include <cstdint>

#include "framework/colour.h"

/// Graphs name no colours, only what a thing is. The number is that of a palette entry.
enum class ColourCategory : uint16_t {
    WindowBackground,
    FrameBackground,
    FrameHighlight,
    FrameShadow,
    AxisTickMark,
    AxisLabel,
    AxisGrid,
    Trace1,
    Trace2,
    Trace3,
    Trace4,
    Trace5,
    Trace6,
    Trace7,
    Trace8,
    Trace9,
    Trace10,
};

/// Looks like the category's entry in whichever palette the display has selected.
constexpr zColour categoryColour(ColourCategory category) {
    return zColour::paletteIndex(static_cast<uint16_t>(category));
}
