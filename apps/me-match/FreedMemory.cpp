#include "FreedMemory.h"

#include "me/geometry/ThreadPools.h"
#include "me/interaction/PauseOverlay.h"

#if defined(MATCHDAY_MIMALLOC)
#include <mimalloc.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace matchrun {

void releaseFreedMemory() {
    ME::PauseOverlay::current().Clear();
    ME::emptyThreadPools();
    releaseFreePages();
}

void releaseFreePages() {
#if defined(MATCHDAY_MIMALLOC)
    mi_collect(true);
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace matchrun
