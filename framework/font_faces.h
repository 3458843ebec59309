#pragma once

#include <string>
#include <vector>

/// The screen's fonts that can be drawn at any size, one name for each family, in Windows' order.
std::vector<std::string> zScalableFontFaces();
