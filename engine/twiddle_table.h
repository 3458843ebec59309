#pragma once

#include <memory>
#include <vector>

#include "engine/fixed_point.h"

constexpr int MAX_FFT_ORDER = 12;

/// The roots of unity exp(-2 pi j i / N) for i below N / 2, where N = 2^order. All objects of one
/// order share one table, which goes with the last of them.
class TwiddleTable {
public:
    /// The order is 1 to MAX_FFT_ORDER.
    explicit TwiddleTable(int order);

    const FixedComplex* table() const { return pTable->data(); }

private:
    std::shared_ptr<const std::vector<FixedComplex>> pTable;
};
