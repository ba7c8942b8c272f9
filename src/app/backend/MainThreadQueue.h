#pragma once
// Work handed to the main thread. Worker threads (the HTTP exchanges, the
// token refresh) post their continuations here; timed waits ("check again
// in 100 ms") are posted with a due time. The frame loop drains it once a
// frame with RunPending; a headless host or a test pumps it with RunUntil.
// Posting is thread-safe; running happens on whichever thread drains.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>

namespace GVX {

class MainThreadQueue {
public:
    using Clock = std::chrono::steady_clock;
    using Work = std::function<void()>;

    static MainThreadQueue& Instance();

    void Post(Work work);
    void PostAfter(std::chrono::milliseconds delay, Work work);

    // Runs every item that is due, in due order (posting order among equal
    // times); items posted meanwhile that are due run too. Returns how many ran.
    std::size_t RunPending();
    // Pumps until done() holds or the time is up; sleeps while nothing is due.
    // Returns done().
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    // Items waiting, due or not.
    std::size_t Waiting() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, Work> items_;
};

}  // namespace GVX
