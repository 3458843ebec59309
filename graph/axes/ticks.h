// Where an axis has its ticks, and what is written at them.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ValueRange {
    float fMin;
    float fMax;
};

struct Tick {
    float fValue;
    bool bMajor;
    std::string szLabel;
};

struct AxisMarks {
    /// At most 14 on a linear axis, and nine to a decade on a logarithmic one.
    std::vector<Tick> ticks;
    /// The factor by which the labels are to be multiplied, then the units.
    std::string szUnitsRow;
};

/// The range that a linear axis draws for these limits, cut so that its width is a finite float.
/// None when they are equal, reversed or NaN.
std::optional<ValueRange> linearRange(ValueRange limits, bool margin);
/// A text about as wide as a label of this range with the space around it.
std::string linearSampleLabel(ValueRange drawn);
/// Ticks at the multiples of 1, 2 or 5 times a power of ten, at least a label's width apart.
AxisMarks linearMarks(ValueRange drawn, int length, int labelWidth, const std::string& units);

/// The range that a logarithmic axis draws for limits that are not negative or NaN, cut to
/// positive, finite floats. It may be empty or reversed.
ValueRange logRange(ValueRange limits, bool margin);
/// A labelled tick at each power of ten, and minor ones at its multiples.
AxisMarks logMarks(ValueRange drawn, const std::string& units);
/// "1", "10", "100", "1k" and so on for the first fifteen decades; empty for any other.
const char* decadeLabel(int decade);
