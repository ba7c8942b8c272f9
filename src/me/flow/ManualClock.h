#pragma once
// The clock of headless runs and tests: real seconds that move only when
// told, so the same fixture and seed give the same match.
#include "me/flow/IClock.h"

namespace ME {

// A deterministic clock: time moves only by Advance or Set.
class ManualClock : public IClock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_;
};

}  // namespace ME
