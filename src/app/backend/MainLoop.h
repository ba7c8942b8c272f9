#pragma once
// The backend client's way back to the main thread: work from the network
// threads, and timed waits ("check again in 100 ms", a retry pause), go
// through the runtime's main-thread queue, which the frame loop runs once a
// frame. A timed wait is a piece of work that puts itself back on the queue
// until its time has come, so it resumes on a frame at or after its due
// time. A headless host or a test that runs no frame loop pumps the queue
// with RunUntil.
#include <chrono>
#include <cstddef>
#include <functional>

namespace GVX {

class MainLoop {
public:
    using Clock = std::chrono::steady_clock;
    using Work = std::function<void()>;

    static MainLoop& Instance();

    // Thread-safe.
    void Post(Work work);
    void PostAfter(std::chrono::milliseconds delay, Work work);

    // Runs the queue until done() holds or the time is up, like frames that
    // follow each other; returns done().
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    // Work waiting on the queue, timed waits included.
    std::size_t Waiting() const;
};

}  // namespace GVX
