#include "graph/window/clipping.h"

namespace {

/// The point of the line through the origin, along the direction, whose component k is the limit.
Vector3 crossing(Vector3 origin, Vector3 direction, Vector3::Component k, float limit) {
    const float t = (limit - origin[k]) / direction[k];
    Vector3 point = origin + Vector3{t, t, t} * direction;
    point[k] = limit;
    return point;
}

}  // namespace

bool clipToRange(Vector3& a, Vector3& b, Vector3::Component k, float low, float high) {
    const Vector3 direction = a - b;
    Vector3& upper = direction[k] > 0 ? a : b;
    Vector3& lower = direction[k] > 0 ? b : a;
    if (!direction.isFinite() || upper[k] < low || lower[k] > high) return false;

    if (upper[k] > high) upper = crossing(lower, direction, k, high);
    if (lower[k] < low) lower = crossing(lower, direction, k, low);
    return a.isFinite() && b.isFinite();
}
