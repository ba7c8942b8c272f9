#pragma once
// The match length: how many real minutes a full 90-minute match lasts, and
// the conversions between match-clock and simulation seconds.
namespace ME {

class cTimescale {
public:
    static constexpr float MATCH_BASE_DURATION = 90.0f;
    // A day of real time: no sane configuration or peer asks for more.
    static constexpr float MATCH_DURATION_LIMIT = 1440.0f;
    // Set before a match is created; per thread, like all engine-wide state.
    // Set it through SetMatchDuration: the value comes from remote
    // configuration or from a peer, and a bad one would break the periods.
    static thread_local float MATCH_DURATION;

    // Stores minutes when it is finite, positive and at most the limit;
    // otherwise logs an error, keeps the previous value and returns false.
    static bool SetMatchDuration(float minutes);

    // Simulation seconds per match-clock second; follows MATCH_DURATION at once.
    static float MATCH_TIME_SCALE() { return MATCH_DURATION / MATCH_BASE_DURATION; }
    // Match-clock seconds per simulation second.
    static float TIMER_SCALE() { return 1.0f / MATCH_TIME_SCALE(); }
};

}  // namespace ME
