/*
 * Posting threads append callables to one mutex-guarded vector, which the running thread swaps out
 * whole and works through unlocked.
 */
#include "platform/MainThreadQueue.h"

#include "platform/Debug.h"

#include <exception>
#include <string>

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    // An empty function would throw std::bad_function_call when run.
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Once swapped and unlocked, work can call Post without deadlocking or changing the vector
        // being iterated.
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in work posted to the main thread: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in work posted to the main thread");
        }
    }
    // Pieces that threw count too.
    return batch.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

// A batch RunPending has already taken still runs.
void MainThreadQueue::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}
