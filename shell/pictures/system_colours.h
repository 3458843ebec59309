// The colours of every three-dimensional edge, as they were when the program started.
#pragma once

#include <windows.h>

#include "framework/colour.h"

inline const zColour clrButtonFace(GetSysColor(COLOR_BTNFACE));
inline const zColour clrButtonHighlight(GetSysColor(COLOR_BTNHIGHLIGHT));
inline const zColour clrButtonShadow(GetSysColor(COLOR_BTNSHADOW));
inline const zColour clrWindowFrame(GetSysColor(COLOR_WINDOWFRAME));
