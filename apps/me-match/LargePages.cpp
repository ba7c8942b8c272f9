#include "LargePages.h"

#include <exception>
#include <thread>

#if defined(MATCHDAY_MIMALLOC)
#include <mimalloc.h>
#endif

namespace matchrun {

void backHeapWithLargePages() {
#if defined(MATCHDAY_MIMALLOC)
    mi_option_enable(mi_option_large_os_pages);
    // By default a thread's first span is taken without committing it at
    // once, and such a span is never on large pages; a thread that plays
    // matches uses its first span from its first match on.
    mi_option_set(mi_option_eager_commit_delay, 0);
#endif
}

void runOnLargePages(const std::function<void()>& work) {
    backHeapWithLargePages();
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace matchrun
