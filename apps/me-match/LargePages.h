#pragma once
// The heap on the system's large pages, for runners that play match after
// match. A match's objects are small and scattered over some 12 MB of heap
// that it reads again a match-minute later; on the system's 4 KB pages that
// is thousands of pages, more than the processor's address cache holds, and
// many such reads first look their page up. On 2 MB pages the same heap is
// a handful. The pages are whole, so a process on them holds a few MB more
// than it uses: the one-match runner, whose figure is the memory it peaks
// at, stays on small pages.
#include <functional>

namespace matchrun {

// Has the allocator ask the system for large pages for the heap of every
// thread that starts from now on (where the system gives them on request:
// transparent huge pages in "madvise" or "always" mode; otherwise the pages
// stay small). Process-wide. A thread that has allocated already keeps the
// pages it has: the allocator took its first span then. Where the program is
// not linked with mimalloc, nothing.
void backHeapWithLargePages();

// Asks for large pages and runs `work` on a thread started for it, whose
// heap is then on them, and waits for it. What `work` throws is thrown here.
void runOnLargePages(const std::function<void()>& work);

}  // namespace matchrun
