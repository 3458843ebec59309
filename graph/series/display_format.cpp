/*
 * Computes the coordinates at which each display format plots a complex value. The formats that
 * define no x here inherit the frequency as theirs.
 */
#include "graph/series/display_format.h"

#include <cmath>

namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308;

}  // namespace

float RealFormat::y(const Complex& value, float) const {
    return static_cast<float>(value.real());
}

float ImaginaryFormat::y(const Complex& value, float) const {
    return static_cast<float>(value.imag());
}

float MagnitudeFormat::y(const Complex& value, float) const {
    return static_cast<float>(std::sqrt(value.real() * value.real() + value.imag() * value.imag()));
}

float PhaseFormat::y(const Complex& value, float) const {
    // To atan2 a negative zero has a direction.
    if (value.real() == 0 && value.imag() == 0) return 0;
    // The signs of both parts select the quadrant: i gives 90 degrees, -1 gives 180 and -i gives
    // -90.
    return static_cast<float>(std::atan2(value.imag(), value.real()) * DEGREES_PER_RADIAN);
}

// The frequency is ignored, so neighbouring bins may lie anywhere in the plane and x need not
// increase.
float LocusFormat::x(const Complex& value, float) const {
    return static_cast<float>(value.real());
}

float LocusFormat::y(const Complex& value, float) const {
    return static_cast<float>(value.imag());
}
