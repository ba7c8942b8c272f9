#include "FreedMemory.h"

#include "me/geometry/ThreadPools.h"
#include "me/interaction/PauseOverlay.h"

#if defined(MATCHDAY_MIMALLOC)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace matchrun {

namespace {

void collectFreePages() {
#if defined(MATCHDAY_MIMALLOC)
    mi_collect(true);
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void releaseFreedMemory() {
    ME::PauseOverlay::current().Clear();
    ME::emptyThreadPools();
    collectFreePages();
}

void handFreePagesBackAtOnce() {
#if defined(MATCHDAY_MIMALLOC)
    mi_option_set(mi_option_decommit_delay, 0);
#endif
}

}  // namespace matchrun
