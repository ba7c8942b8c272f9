// The running countdown at a thread's end. A window that quits in the
// middle of the end-of-period wait destroys its match among the program's
// statics, after the thread's own objects have gone; the match then asks
// the countdown to stop if it reads the match's clock. That ask must find
// no countdown, not the one the thread's end has deleted.
#include "me/flow/ManualClock.h"
#include "me/flow/RealtimeCountdown.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Asked {
    const ME::IClock* clock = nullptr;
    bool found = true;
};

// Made before the thread's first countdown, so destroyed after it, as the
// program's statics are after the main thread's own objects.
struct LateOwner {
    Asked* asked = nullptr;
    ~LateOwner() {
        if (!asked) return;
        RealtimeCountdown::StopIfReading(asked->clock);
        asked->found = RealtimeCountdown::Instance() != nullptr;
    }
};

}  // namespace

TEST(RealtimeCountdownLifetime, AStopAskedAfterTheThreadsEndFindsNoCountdown) {
    ME::ManualClock clock;
    Asked asked{&clock, true};
    bool ran = false;
    std::thread thread([&] {
        thread_local LateOwner late;
        late.asked = &asked;
        RealtimeCountdown::StartRealtimeCountdown(30.0f, [&] { ran = true; }, clock);
        ASSERT_NE(RealtimeCountdown::Instance(), nullptr);
    });
    thread.join();
    EXPECT_FALSE(asked.found);
    EXPECT_FALSE(ran);  // ended without its action
}
