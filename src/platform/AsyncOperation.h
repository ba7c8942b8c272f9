#pragma once
// An operation that completes in a later frame on the main thread (a scene
// load or unload, a label download, an asset load): whether it is done,
// whether it succeeded (and why not), its progress, and callbacks that run
// on the main thread when it completes. A callback added after completion
// runs in the next frame, never inside the call that adds it. A routine can
// wait for it with co_await. Copies share one operation.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AsyncOperation {
public:
    // A fresh, unfinished operation.
    AsyncOperation();

    bool isDone() const { return state_->done; }
    bool succeeded() const { return state_->done && state_->error.empty(); }
    // Why it failed; empty while running or after success.
    const std::string& error() const { return state_->error; }
    // 0 ... 1; 1 once done.
    float progress() const { return state_->progress; }

    void OnCompleted(std::function<void(const AsyncOperation&)> callback);

    // For the code that runs the operation (main thread).
    void SetProgress(float p) { state_->progress = p; }
    // Completes it (once; later calls are ignored) and runs the callbacks.
    void Complete(std::string error = {});

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
        std::string error;
        std::vector<std::function<void(const AsyncOperation&)>> callbacks;
    };
    std::shared_ptr<State> state_;
};
