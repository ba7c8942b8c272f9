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

void releaseFreePages() {
#if defined(MATCHDAY_MIMALLOC)
    // mimalloc hands a span of free pages back to the system only once it
    // has lain free for the decommit delay, also when asked to collect: the
    // spans a match's teardown has just freed would stay resident. With no
    // delay for the one collect they go back at once.
    const long delay = mi_option_get(mi_option_decommit_delay);
    mi_option_set(mi_option_decommit_delay, 0);
    collectFreePages();
    mi_option_set(mi_option_decommit_delay, delay);
#else
    collectFreePages();
#endif
}

void handFreePagesBackAtOnce() {
#if defined(MATCHDAY_MIMALLOC)
    mi_option_set(mi_option_decommit_delay, 0);
#endif
}

}  // namespace matchrun
