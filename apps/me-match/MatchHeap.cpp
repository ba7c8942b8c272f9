#include "MatchHeap.h"

#if MATCHDAY_MIMALLOC
#include <mimalloc.h>
#endif

namespace matchrun {

#if MATCHDAY_MIMALLOC

MatchHeap::MatchHeap() {
    previous_ = mi_heap_get_default();
    mi_heap_t* heap = mi_heap_new();
    if (!heap) return;  // out of memory: the match allocates as everything else does
    heap_ = heap;
    mi_heap_set_default(heap);
}

MatchHeap::~MatchHeap() {
    if (!heap_) return;
    mi_heap_set_default(static_cast<mi_heap_t*>(previous_));
    // Moves what is still allocated to the thread's own heap, frees the rest.
    mi_heap_delete(static_cast<mi_heap_t*>(heap_));
}

bool MatchHeap::Enabled() { return true; }

#else

MatchHeap::MatchHeap() = default;
MatchHeap::~MatchHeap() = default;
bool MatchHeap::Enabled() { return false; }

#endif

}  // namespace matchrun
