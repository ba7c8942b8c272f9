/*
 * Keeps work in a multimap sorted by due time, with one mutex guarding it and a condition variable
 * waking a sleeping pump.
 */
#include "app/backend/MainThreadQueue.h"

namespace GVX {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Work work) { PostAfter(std::chrono::milliseconds(0), std::move(work)); }

void MainThreadQueue::PostAfter(std::chrono::milliseconds delay, Work work) {
    {
        std::lock_guard lock(mutex_);
        items_.emplace(Clock::now() + delay, std::move(work));
    }
    wake_.notify_all();
}

// Each item is moved out and erased under the lock but run after its release, so work can post
// more items without deadlocking. The first item not yet due ends the pass, since everything
// behind it is due no earlier.
std::size_t MainThreadQueue::RunPending() {
    std::size_t ran = 0;
    for (;;) {
        Work work;
        {
            std::lock_guard lock(mutex_);
            auto first = items_.begin();
            if (first == items_.end() || first->first > Clock::now()) return ran;
            work = std::move(first->second);
            items_.erase(first);
        }
        work();
        ++ran;
    }
}

bool MainThreadQueue::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        RunPending();
        if (done()) return true;
        if (Clock::now() >= end) return false;
        std::unique_lock lock(mutex_);
        auto until = end;
        // Sleeps no longer than the first due time or the deadline, whichever comes first.
        if (!items_.empty() && items_.begin()->first < until) until = items_.begin()->first;
        wake_.wait_until(lock, until, [&] { return !items_.empty() && items_.begin()->first <= Clock::now(); });
    }
}

std::size_t MainThreadQueue::Waiting() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace GVX
