/*
 * Replaces the global operator new and delete to count the blocks in use.
 */
#include "tests/support/live_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> nLive = 0;
}

long liveAllocations() {
    return nLive;
}

void* operator new(size_t size) {
    // malloc may answer null for size 0, which would pass for exhausted memory.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++nLive;
    return block;
}

void operator delete(void* block) noexcept {
    if (block) --nLive;
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
