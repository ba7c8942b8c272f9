#include "me/flow/RealtimeCountdown.h"

#include "platform/Debug.h"

#include <algorithm>
#include <utility>

thread_local RealtimeCountdown* RealtimeCountdown::instance_ = nullptr;

// Deletes the thread's countdown as the thread ends. The pointer itself has
// no destructor, so it stays readable (empty) for whatever is destroyed
// after this.
thread_local RealtimeCountdown::Owner RealtimeCountdown::owner_;
RealtimeCountdown::Owner::~Owner() { RealtimeCountdown::Own(nullptr); }

void RealtimeCountdown::Own(RealtimeCountdown* countdown) {
    (void)&owner_;  // made on this thread's first countdown, so it ends it
    delete instance_;
    instance_ = countdown;
}

thread_local std::optional<double> RealtimeCountdown::readingAs_;

RealtimeCountdown::ReadingAs::ReadingAs(double seconds) : before_(readingAs_) { readingAs_ = seconds; }
RealtimeCountdown::ReadingAs::~ReadingAs() { readingAs_ = before_; }

double RealtimeCountdown::ReadingOf(const ME::IClock& clock) { return readingAs_ ? *readingAs_ : clock.Seconds(); }

RealtimeCountdown::Snapshot RealtimeCountdown::Capture() {
    Snapshot s;
    if (!instance_) return s;
    s.running = true;
    s.length = instance_->length;
    s.routineStarts = instance_->routineStarts_;
    return s;
}

void RealtimeCountdown::Restore(const Snapshot& snapshot, std::function<void()> onFinish, ME::IClock& clock) {
    if (instance_) instance_->StopCountdown(false);
    if (!snapshot.running) return;
    Own(new RealtimeCountdown(clock));
    instance_->length = snapshot.length;
    instance_->actionOnFinish = std::move(onFinish);
    instance_->routineStarts_ = snapshot.routineStarts;
}

RealtimeCountdown::RealtimeCountdown(ME::IClock& clock) : clock_(&clock) {}

RealtimeCountdown* RealtimeCountdown::Instance() { return instance_; }

void RealtimeCountdown::StartRealtimeCountdown(float length, std::function<void()> onFinish, ME::IClock& clock) {
    if (instance_) {
        Debug::LogError("TIMER ALREADY ACTIVE");
        return;
    }
    Own(new RealtimeCountdown(clock));
    instance_->length = length;
    instance_->actionOnFinish = std::move(onFinish);
    instance_->routineStarts_.push_back(ReadingOf(clock));
}

void RealtimeCountdown::SetLength(float length_, std::function<void()> action) {
    length = length_;
    actionOnFinish = std::move(action);
    routineStarts_.push_back(ReadingOf(*clock_));
}

void RealtimeCountdown::StopCountdown(bool performFinishAction) {
    std::function<void()> action = Destroy();
    if (performFinishAction && action) action();
}

void RealtimeCountdown::Update() {
    const double now = clock_->Seconds();
    for (;;) {
        auto due = std::min_element(routineStarts_.begin(), routineStarts_.end());
        if (due == routineStarts_.end() || now - *due < 1.0) return;
        // The routine's next wait begins where this one ended, so the
        // countdown follows the clock and not the frame rate.
        *due += 1.0;
        length -= 1.0f;
        if (length <= 0.0f) {
            std::function<void()> action = Destroy();  // this is gone from here on
            if (action) action();
            return;
        }
    }
}

void RealtimeCountdown::UpdateRunning() {
    if (instance_) instance_->Update();
}

void RealtimeCountdown::StopIfReading(const ME::IClock* clock) {
    if (instance_ && instance_->clock_ == clock) instance_->StopCountdown(false);
}

std::function<void()> RealtimeCountdown::Destroy() {
    // The action runs after the countdown has gone, so it may start a new one.
    std::function<void()> action = std::move(actionOnFinish);
    if (instance_ == this) Own(nullptr);  // deletes this
    return action;
}
