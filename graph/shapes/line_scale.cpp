/*
 * Converts between values and positions along a segment of the screen. The public constructors all
 * delegate to the private one, which stores start, extent, minimum and range. Both directions of
 * the mapping work from these, and snap runs one after the other to bring a point onto the line.
 */
#include "graph/shapes/line_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// Screen y grows downwards, so turning (10, 0) anticlockwise gives (0, -10), which points up.
zPoint turned(zPoint vector, bool anticlockwise) {
    return anticlockwise ? zPoint{vector.y, -vector.x} : zPoint{-vector.y, vector.x};
}

float lengthOf(zPoint vector) {
    return static_cast<float>(std::hypot(vector.x, vector.y));
}

}  // namespace

int toCoordinate(long double position) {
    // NaN would pass through the clamp, and converting it to int is undefined, as it is for
    // numbers too large for an int.
    if (std::isnan(position)) return 0;
    return static_cast<int>(std::clamp<long double>(position, -COORDINATE_LIMIT, COORDINATE_LIMIT));
}

LineScale::LineScale(float range, float min, zPoint start, zPoint extent)
    : dx(extent.x), x0(start.x), dy(extent.y), y0(start.y), fRange(range), fMin(min) {}

LineScale::LineScale(zPoint start, zPoint end, float min, float max)
    : LineScale(max - min, min, start, end - start) {}

LineScale::LineScale(zPoint start, zPoint end, float min)
    : LineScale(lengthOf(end - start), min, start, end - start) {}

LineScale::LineScale(zPoint start, zPoint end, const LineScale& other, float at, float min)
    : LineScale(other.fRange, min, other.valueToPoint(at), end - start) {}

// Turning keeps the length and the range is the same, so a unit covers the same distance on both
// scales.
LineScale::LineScale(const LineScale& other, float at, float min, bool anticlockwise)
    : LineScale(other.fRange, min, other.valueToPoint(at), turned(other.extent(), anticlockwise)) {}

zPoint LineScale::valueToPoint(float value) const {
    if (fRange == 0) return {x0, y0};
    const long double distance = static_cast<long double>(value) - fMin;
    // For values 0 to 10 on a segment from y 100 to 300, the value 2.5 gives 50 + 0.5 + 100, which
    // is cut to 150.
    return {toCoordinate(distance * dx / fRange + 0.5L + x0),
            toCoordinate(distance * dy / fRange + 0.5L + y0)};
}

float LineScale::pointToValue(zPoint point) const {
    const auto valueAt = [this](long double position, int start, int length) {
        return length == 0 ? fMin : static_cast<float>((position - start) * fRange / length + fMin);
    };
    return isMostlyHorizontal() ? valueAt(point.x, x0, dx) : valueAt(point.y, y0, dy);
}

float LineScale::snap(zPoint& point) const {
    const float value = pointToValue(point);
    // The value must be taken before the point is changed, since the point's main coordinate
    // determines it.
    const zPoint onLine = valueToPoint(value);
    point = isMostlyHorizontal() ? zPoint{point.x, onLine.y} : zPoint{onLine.x, point.y};
    return value;
}

bool LineScale::isMostlyHorizontal() const {
    // Signs do not matter, and equal lengths count as vertical: an extent of (30, -30) is measured
    // along y.
    return std::abs(dx) > std::abs(dy);
}
