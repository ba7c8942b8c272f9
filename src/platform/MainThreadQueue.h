#pragma once
// Work handed to the main thread. Any thread may post; the frame loop runs
// what was posted once a frame, at the start of the frame, in the order it
// was posted. Work posted while the queue runs waits for the next frame, so
// a callback that posts again cannot hold the frame up. The backend client's
// request callbacks and the runtime's asynchronous loads resume through it.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
public:
    // The queue the frame loop runs.
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs the work posted before the call (main thread); returns how many
    // ran. A piece that throws is logged as an error and the rest still run.
    std::size_t RunPending();
    std::size_t PendingCount() const;
    // Drops what is waiting (a runtime reset).
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};
