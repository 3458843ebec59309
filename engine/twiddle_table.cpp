#include "engine/twiddle_table.h"

#include <array>
#include <cmath>

namespace {

using Table = std::vector<FixedComplex>;

/// The short pi, the single-precision step and the truncation all show in the last bits of every
/// result, and so in every session file.
Table buildTable(int order) {
    const int count = 1 << (order - 1);
    const auto step = static_cast<float>(3.141592654 / count);
    Table table(count);
    for (int i = 0; i < count; ++i) {
        const long double angle = static_cast<long double>(i) * step;
        table[i] = {static_cast<Q31>(std::cos(angle) * Q31_ONE),
                    static_cast<Q31>(std::sin(angle) * -Q31_ONE)};
    }
    return table;
}

std::array<std::weak_ptr<const Table>, MAX_FFT_ORDER + 1> tables;

}  // namespace

TwiddleTable::TwiddleTable(int order) : pTable(tables[order].lock()) {
    if (!pTable) tables[order] = pTable = std::make_shared<const Table>(buildTable(order));
}
