#pragma once
// A source of real (not simulated) seconds for the few engine parts that
// wait in real time. The engine never reads the wall clock itself: live play
// hands it a clock of the platform, headless runs and tests a ManualClock
// that only moves when told, so the same fixture and seed give the same
// match.
namespace ME {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds on a monotonic scale; only differences are meaningful.
    virtual double Seconds() const = 0;
};

}  // namespace ME
