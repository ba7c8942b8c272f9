#include "me/geometry/ThreadPools.h"

#include "me/geometry/SlotHeap.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <vector>

namespace ME {

namespace {
template <class T>
void drop(std::vector<T>& stack) {
    std::vector<T>().swap(stack);
}
}  // namespace

void emptyThreadPools() {
    v3d::cache.cache.clear(false);
    v3d::cache.cacheTotal = 0;
    drop(cRunSectionCache::cache);
    cRunSectionCache::cacheTotal = 0;
    drop(cRotSectionCache::cache);
    cRotSectionCache::cacheTotal = 0;
#if MATCHDAY_SLOT_HEAPS
    // What the pools held is gone: the blocks it leaves empty go back.
    SlotHeap<v3d>::handBackEmptyBlocks();
    SlotHeap<cRunSection>::handBackEmptyBlocks();
#endif
}

}  // namespace ME
