/*
 * Copies of an operation share one state, so completing any copy finishes them all, runs the
 * stored callbacks and lets waiting coroutines resume.
 */
#include "platform/AsyncOperation.h"

#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Routines.h"

#include <exception>

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) {
    if (!callback) return;
    if (!state_->done) {
        state_->callbacks.push_back(std::move(callback));
        return;
    }
    // A late callback is posted, not called here, so it never runs inside the caller's
    // registration.
    AsyncOperation self = *this;
    MainThreadQueue::Instance().Post([self, callback = std::move(callback)] { callback(self); });
}

void AsyncOperation::Complete(std::string error) {
    if (state_->done) return;
    state_->done = true;
    state_->progress = 1.0f;
    state_->error = std::move(error);
    // Done is set and the list detached first, so a callback that registers another one does not
    // alter the list being walked.
    std::vector<std::function<void(const AsyncOperation&)>> callbacks;
    callbacks.swap(state_->callbacks);
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a completion callback: ") + e.what());
        }
    }
}

void AsyncOperation::await_suspend(std::coroutine_handle<>) const {
    std::shared_ptr<State> s = state_;
    Routines::Instance().SetWait(Routines::Wait::Condition, 0.0, [s] { return s->done; });
}
