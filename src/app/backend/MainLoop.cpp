/*
 * Passes work on to the platform's main-thread queue and builds timed waits on top of it, keeping
 * no queue of its own. The leading :: matters: without it the name could resolve to
 * GVX::MainThreadQueue, a separate queue.
 */
#include "app/backend/MainLoop.h"

#include "platform/MainThreadQueue.h"

#include <memory>
#include <thread>

namespace GVX {

namespace {

// Reposts itself until due, so a wait costs one short check per pass. Sharing the work by pointer
// avoids copying the callable on each repost.
void waitUntil(MainLoop::Clock::time_point due, std::shared_ptr<MainLoop::Work> work) {
    if (MainLoop::Clock::now() >= due) {
        (*work)();
        return;
    }
    ::MainThreadQueue::Instance().Post([due, work] { waitUntil(due, work); });
}

}  // namespace

MainLoop& MainLoop::Instance() {
    static MainLoop loop;
    return loop;
}

void MainLoop::Post(Work work) { ::MainThreadQueue::Instance().Post(std::move(work)); }

void MainLoop::PostAfter(std::chrono::milliseconds delay, Work work) {
    const auto due = Clock::now() + delay;
    auto shared = std::make_shared<Work>(std::move(work));
    ::MainThreadQueue::Instance().Post([due, shared] { waitUntil(due, shared); });
}

bool MainLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        ::MainThreadQueue::Instance().RunPending();
        // Checked after a pass and before the deadline, so even a zero timeout runs the queue
        // once.
        if (done()) return true;
        if (Clock::now() >= end) return false;
        // One "frame" of about a millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::size_t MainLoop::Waiting() const { return ::MainThreadQueue::Instance().PendingCount(); }

}  // namespace GVX
