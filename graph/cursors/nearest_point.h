#pragma once

#include <cstdint>

class DataSeries;

/// The index of the point nearest to x, found by walking from the start towards it. Where x is not
/// monotonic, as in a locus, that keeps the cursor on its branch. The series has a point at least.
uint32_t nearestPoint(const DataSeries& series, float x, uint32_t start);
