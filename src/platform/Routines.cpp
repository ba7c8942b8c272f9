/*
 * Runs coroutines as stacks of suspended frames, one stack per started routine. A step resumes the
 * top frame; the awaitable it reaches calls back into the scheduler, which finds the record
 * through current_ and notes the wait there. The step then either leaves the record for a later
 * pass or goes straight on with a nested routine. The passes after the updates and at the end of
 * the frame step the records whose wait is over. Stopping marks a record at once, but its entry
 * stays in the list until a prune.
 */
#include "platform/Routines.h"

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/TimeState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <algorithm>
#include <string>

struct Routines::Record {
    std::vector<Routine::Handle> stack;  // the routine, then the ones it waits in
    Handle<Component> owner;
    // Tells a routine that never had an owner from one whose owner is gone, since the owner handle
    // reads null in both cases.
    bool owned = false;
    std::string name;
    // Shared with the RoutineHandles, so they can still ask whether the routine runs after the
    // record is deleted.
    std::shared_ptr<RoutineHandle::State> state = std::make_shared<RoutineHandle::State>();
    Wait wait = Wait::None;
    double until = 0.0;
    std::function<bool()> condition;
    int frameBegan = 0;
    bool beganAtEndOfFrame = false;
    bool stepping = false;
    bool stopped = false;
};

Routines& Routines::Instance() {
    static Routines routines;
    return routines;
}

RoutineHandle Routines::Start(Component* owner, Routine routine, std::string name) {
    if (!routine) return {};
    if (owner && !owner->isActiveAndEnabled()) {
        Debug::LogError("StartCoroutine: \"" + owner->name() +
                        "\" is not active and enabled, so the routine cannot be started");
        return {};
    }
    auto record = std::make_unique<Record>();
    record->stack.push_back(routine.release());
    record->owner = owner;
    record->owned = owner != nullptr;
    record->name = std::move(name);
    Record& r = *record;
    // The list may grow during the step below, if the routine starts others; r stays valid because
    // the list holds pointers to the records.
    records_.push_back(std::move(record));
    RoutineHandle handle(r.state);
    step(r);
    return handle;
}

void Routines::SetWait(Wait wait, double until, std::function<bool()> condition) {
    if (!current_) {
        Debug::LogError("A routine waited outside the routine scheduler; start it with StartCoroutine");
        return;
    }
    current_->wait = wait;
    current_->until = until;
    current_->condition = std::move(condition);
    current_->frameBegan = TimeState::Get().frameCount;
    current_->beganAtEndOfFrame = atEndOfFrame_;
}

// Takes over the child's frame: the awaiting Routine has released its handle, so its destructor
// will not destroy the frame a second time.
void Routines::PushNested(Routine::Handle child) {
    if (!current_) {
        Debug::LogError("A routine waited outside the routine scheduler; start it with StartCoroutine");
        child.destroy();
        return;
    }
    current_->stack.push_back(child);
    current_->wait = Wait::Nested;
}

void Routines::step(Record& r) {
    // Steps nest when a routine starts another one, so the outer record must be current again
    // afterwards for its own next wait.
    Record* outer = current_;
    current_ = &r;
    r.stepping = true;
    // If A awaits B, the stack grows from [A] to [A, B] and B is resumed at once. When B finishes
    // it is popped, and A goes on within this same step.
    while (!r.stack.empty() && !r.stopped) {
        Routine::Handle h = r.stack.back();
        r.wait = Wait::None;
        h.resume();
        if (r.stopped) break;
        if (h.done()) {
            // Copied out first, because the promise that holds it is destroyed with the frame.
            std::exception_ptr error = h.promise().error;
            h.destroy();
            r.stack.pop_back();
            if (error) {
                std::string what = "unknown exception";
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    what = e.what();
                } catch (...) {
                }
                Debug::LogError("Routine" + (r.name.empty() ? std::string() : " \"" + r.name + "\"") +
                                " ended by an exception: " + what);
                r.stopped = true;
                break;
            }
            continue;  // the routine that waited in it goes on now
        }
        if (r.wait == Wait::Nested) continue;  // start the nested one
        break;
    }
    r.stepping = false;
    current_ = outer;
    if (r.stack.empty() || r.stopped) stop(r);
}

void Routines::destroyStack(Record& r) {
    // Innermost first, since a nested routine may refer to locals of the one that waits in it.
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
}

// Runs twice for a routine stopped during its own step: the first call only marks it, as a running
// coroutine must not be destroyed, and the call at the end of step frees the frames. Handles see
// the end from the first call on.
void Routines::stop(Record& r) {
    r.stopped = true;
    r.state->running = false;
    // A routine being stepped is ended by its step, once it has suspended.
    if (!r.stepping) destroyStack(r);
}

void Routines::Stop(const RoutineHandle& handle) {
    if (!handle.state_) return;
    for (auto& r : records_) {
        if (r->state == handle.state_ && !r->stopped) stop(*r);
    }
}

void Routines::Stop(const Component* owner, std::string_view name) {
    for (auto& r : records_) {
        if (!r->stopped && r->owned && r->owner.get() == owner && r->name == name) stop(*r);
    }
}

void Routines::StopAll(const Component* owner) {
    for (auto& r : records_) {
        if (!r->stopped && r->owned && r->owner.get() == owner) stop(*r);
    }
}

void Routines::resume(bool endOfFrame) {
    const TimeState& t = TimeState::Get();
    // Routines started during this pass lie beyond n and are not visited; Start has already run
    // them to their first wait.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        if (r.stopped) continue;
        if (r.owned && !r.owner) {  // the owner went without telling
            stop(r);
            continue;
        }
        if (r.owned && r.owner->IsDestroying()) continue;  // it ends with its owner at the frame's end
        // Never in the frame the wait began, except that a wait for the end of
        // the frame begun before that point ends at it.
        const bool sameFrame = t.frameCount <= r.frameBegan;
        // A WaitForEndOfFrame begun in the updates of frame 10 ends in frame 10's last pass; one
        // begun during that pass ends in frame 11's.
        if (sameFrame && !(endOfFrame && r.wait == Wait::EndOfFrame && !r.beganAtEndOfFrame)) continue;
        bool ready = false;
        switch (r.wait) {
            case Wait::EndOfFrame: ready = endOfFrame; break;
            case Wait::Frame: ready = !endOfFrame; break;
            // Time may run past the target: a wait of 0.5 begun at 2.0 ends in the first later
            // pass after the updates where time is at least 2.5.
            case Wait::ScaledUntil: ready = !endOfFrame && t.time >= r.until; break;
            case Wait::RealUntil: ready = !endOfFrame && t.unscaledTime >= r.until; break;
            case Wait::Condition:
                if (!endOfFrame) {
                    try {
                        ready = !r.condition || r.condition();
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("Routine wait condition failed: ") + e.what());
                        stop(r);
                        continue;
                    }
                }
                break;
            case Wait::None:
            case Wait::Nested: break;
        }
        if (ready) step(r);
    }
    prune();
}

void Routines::ResumeAfterUpdate() { resume(false); }

void Routines::ResumeAtEndOfFrame() {
    atEndOfFrame_ = true;
    resume(true);
    atEndOfFrame_ = false;
}

void Routines::prune() {
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::unique_ptr<Record>& r) { return r->stopped && !r->stepping; }),
                   records_.end());
}

Routines::~Routines() {
    for (auto& r : records_) destroyStack(*r);
}

void Routines::Clear() {
    // A record that is being stepped outlives this prune; its step frees the frames and a later
    // prune removes it.
    for (auto& r : records_) stop(*r);
    prune();
}

std::size_t Routines::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const std::unique_ptr<Record>& r) { return !r->stopped; }));
}

// ---- the awaitables ----

void Routine::await_suspend(std::coroutine_handle<>) { Routines::Instance().PushNested(release()); }

void NextFrame::await_suspend(std::coroutine_handle<>) const { Routines::Instance().SetWait(Routines::Wait::Frame); }

void WaitForSeconds::await_suspend(std::coroutine_handle<>) const {
    Routines::Instance().SetWait(Routines::Wait::ScaledUntil, TimeState::Get().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const {
    Routines::Instance().SetWait(Routines::Wait::RealUntil, TimeState::Get().unscaledTime + seconds);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<>) const {
    Routines::Instance().SetWait(Routines::Wait::EndOfFrame);
}

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
    Routines::Instance().SetWait(Routines::Wait::Condition, 0.0, condition);
}

bool RoutineHandle::IsRunning() const { return state_ && state_->running; }

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    // The lambda holds the state itself, so the check works even when the awaited routine's record
    // is pruned first.
    std::shared_ptr<State> s = state_;
    Routines::Instance().SetWait(Routines::Wait::Condition, 0.0, [s] { return !s->running; });
}
