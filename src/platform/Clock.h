#pragma once
// The time source of the frame loop: seconds on a monotonic clock. The loop
// reads it once a frame; a test installs a ManualClock and steps it by hand,
// so that every frame's delta is exactly what the test says.
#include <chrono>

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

// The process's monotonic clock.
class SteadyClock final : public Clock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};
