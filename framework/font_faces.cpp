/*
 * Has GDI enumerate the screen's font families and collects the names that the callback accepts.
 */
#include "framework/font_faces.h"

#include "framework/display.h"

namespace {

int CALLBACK collectScalable(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM faces) {
    // Wine claims that precision for bitmap fonts too.
    if (font->lfOutPrecision == OUT_STROKE_PRECIS && !(type & RASTER_FONTTYPE)) {
        // The LPARAM carries the address of the caller's vector, which outlives the enumeration.
        reinterpret_cast<std::vector<std::string>*>(faces)->emplace_back(font->lfFaceName);
    }
    // Zero would end the enumeration here.
    return TRUE;
}

}  // namespace

std::vector<std::string> zScalableFontFaces() {
    std::vector<std::string> faces;
    EnumFontFamiliesA(zScreenDisplay().lock(), nullptr, collectScalable,
                      reinterpret_cast<LPARAM>(&faces));
    return faces;
}
