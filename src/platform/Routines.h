#pragma once
// The scheduler of frame-spanning routines (Routine.h): it keeps each
// started routine with its owner, its name and what it waits for, steps it
// when the wait is over, and ends it with its owner. The frame loop resumes
// waits after the updates and at the end of the frame. Main thread only.
#include "platform/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

class Routines {
public:
    static Routines& Instance();

    // Starts the routine for the owner (null: owned by the runtime) and runs
    // it up to its first wait. An owner that is not active and enabled on an
    // active object cannot start routines (an error is logged, nothing runs).
    RoutineHandle Start(Component* owner, Routine routine, std::string name = {});
    void Stop(const RoutineHandle& handle);
    // Every routine of the owner started under the name.
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);

    // Steps of the frame loop.
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    // Drops every routine (a runtime reset).
    void Clear();
    std::size_t RunningCount() const;

    // For the awaitables of Routine.h: what the routine being stepped waits
    // for next.
    enum class Wait { None, Frame, ScaledUntil, RealUntil, EndOfFrame, Condition, Nested };
    void SetWait(Wait wait, double until = 0.0, std::function<bool()> condition = {});
    void PushNested(Routine::Handle child);

private:
    struct Record;
    Routines() = default;
    // Routines still waiting when the program ends are ended with it: their
    // frames are freed, as the leak checker of the sanitizer build expects.
    ~Routines();
    void step(Record& r);
    void destroyStack(Record& r);
    void stop(Record& r);
    void resume(bool endOfFrame);
    void prune();

    std::vector<std::unique_ptr<Record>> records_;
    Record* current_ = nullptr;
    bool atEndOfFrame_ = false;
};
