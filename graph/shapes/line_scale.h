#pragma once

#include "framework/geometry.h"

/// Far outside any display, yet a hundred such coordinates add up without overflow.
constexpr int COORDINATE_LIMIT = 1 << 24;

/// Truncates toward zero and keeps within the limit on either side. NaN gives 0.
int toCoordinate(long double position);

/// Maps a range of values linearly onto a segment, and back. A scale without range maps every value
/// to its start, and one without length every point to its minimum.
class LineScale {
public:
    LineScale(zPoint start, zPoint end, float min, float max);
    /// Measures distances: the range is the segment's length.
    LineScale(zPoint start, zPoint end, float min);
    /// Has the other's range, and runs like the given segment from the other's point for `at`.
    LineScale(zPoint start, zPoint end, const LineScale& other, float at, float min);
    /// The other scale, turned by a right angle on the screen and begun at its point for `at`.
    LineScale(const LineScale& other, float at, float min, bool anticlockwise);

    /// Adds a half and truncates toward zero, which rounds positive positions only.
    zPoint valueToPoint(float value) const;
    /// Looks only at the coordinate in which the segment is longer; at y when it is diagonal.
    float pointToValue(zPoint point) const;
    /// As pointToValue, and changes the other coordinate so that the point lies on the line.
    float snap(zPoint& point) const;

    float range() const { return fRange; }
    /// From the segment's start to its end.
    zPoint extent() const { return {dx, dy}; }

private:
    LineScale(float range, float min, zPoint start, zPoint extent);

    bool isMostlyHorizontal() const;

    int dx;
    int x0;
    int dy;
    int y0;
    float fRange;
    float fMin;
};
