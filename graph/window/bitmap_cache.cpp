/*
 * Lends out off-screen bitmaps and takes them back into a short list that the handles share, so
 * that drawings of one size can reuse one bitmap.
 */
#include "graph/window/bitmap_cache.h"

#include <algorithm>

namespace {

constexpr size_t POOL_SIZE = 3;

}  // namespace

BitmapCache::BitmapCache() {
    static std::weak_ptr<BitmapList> pool;
    pSharedBitmaps = pool.lock();
    if (!pSharedBitmaps) pool = pSharedBitmaps = std::make_shared<BitmapList>();
}

zBitmap BitmapCache::acquire(zSize size, zDisplay& display) {
    const auto pooled = std::ranges::find(*pSharedBitmaps, size, &zBitmap::size);
    if (pooled == pSharedBitmaps->end()) {
        // With three pooled, a miss drops the oldest at once; the new bitmap joins the pool only
        // when it is released.
        makeRoom();
        return display.makeBitmap(size);
    }
    zBitmap bitmap = std::move(*pooled);
    pSharedBitmaps->erase(pooled);
    return bitmap;
}

void BitmapCache::release(zBitmap bitmap) {
    if (!bitmap) return;
    makeRoom();
    pSharedBitmaps->push_front(std::move(bitmap));
}

void BitmapCache::makeRoom() {
    if (pSharedBitmaps->size() >= POOL_SIZE) pSharedBitmaps->pop_back();
}
