#pragma once

#include "graph/window/vector3.h"

/// Cuts the segment from a to b down to where its component k lies within the limits, which count
/// as inside. False when nothing is left; nothing is of a segment that has no finite ends.
bool clipToRange(Vector3& a, Vector3& b, Vector3::Component k, float low, float high);
