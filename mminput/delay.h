#pragma once

#include <cstdint>

/// Returns once more than msDelay milliseconds have passed on the tick count, which wraps round
/// at 2^32. Reads it once first and then on every step; sleeps and dispatches nothing.
template <class TickCount>
void waitLongerThan(uint32_t msDelay, TickCount tickCount) {
    const uint32_t baseTick = tickCount();
    while (static_cast<uint32_t>(tickCount() - baseTick) <= msDelay) {
    }
}
