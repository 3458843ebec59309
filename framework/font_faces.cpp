#include "framework/font_faces.h"

#include "framework/display.h"

namespace {

int CALLBACK collectScalable(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) {
    if (font->lfOutPrecision == OUT_STROKE_PRECIS) {
        reinterpret_cast<std::vector<std::string>*>(faces)->emplace_back(font->lfFaceName);
    }
    return TRUE;
}

}  // namespace

std::vector<std::string> zScalableFontFaces() {
    std::vector<std::string> faces;
    EnumFontFamiliesA(zScreenDisplay().lock(), nullptr, collectScalable,
                      reinterpret_cast<LPARAM>(&faces));
    return faces;
}
