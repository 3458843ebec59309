#pragma once

#include <deque>
#include <memory>

#include "framework/display.h"

/// A handle on the program's one pool of off-screen bitmaps, which goes with the last handle.
class BitmapCache {
public:
    BitmapCache();

    /// A bitmap of just that size: out of the pool, or a new one that suits the display.
    zBitmap acquire(zSize size, zDisplay& display);
    void release(zBitmap bitmap);

private:
    /// Newest first.
    using BitmapList = std::deque<zBitmap>;

    void makeRoom();

    std::shared_ptr<BitmapList> pSharedBitmaps;
};
