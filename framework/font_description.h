#pragma once

#include <cstdint>
#include <string>

/// What a font is made from. The fields mean what those of Windows' LOGFONT mean.
struct zFontDescription {
    static constexpr size_t MAX_FACE_LENGTH = 31;

    std::string szFace = {};
    int nHeight = 0;
    int nWidth = 0;
    int nWeight = 0;
    /// Tenths of a degree, anticlockwise.
    int nEscapement = 0;
    uint8_t nItalic = 0;
    uint8_t nUnderline = 0;
    uint8_t nStrikeOut = 0;
    uint8_t nPitchAndFamily = 0;

    friend bool operator==(const zFontDescription&, const zFontDescription&) = default;
};
