#pragma once

#include <cstring>

#include "framework/owner.h"
#include "framework/win32.h"

struct zGlobalFree {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};

/// A movable block, as the clipboard and the common dialogs want theirs. Empty without memory.
class zGlobalMemory : public zOwner<HGLOBAL, zGlobalFree> {
public:
    using zOwner::zOwner;

    static zGlobalMemory copyOf(const void* bytes, size_t size) {
        zGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, size));
        if (block) {
            std::memcpy(GlobalLock(block.handle()), bytes, size);
            GlobalUnlock(block.handle());
        }
        return block;
    }
};
