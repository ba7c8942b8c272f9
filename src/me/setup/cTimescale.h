#pragma once
// The match length: how many real minutes a full 90-minute match lasts, and
// the conversions between match-clock and simulation seconds.
namespace ME {

class cTimescale {
public:
    static constexpr float MATCH_BASE_DURATION = 90.0f;
    // The state messages carry a state's count in 16 bits, 32,767 standing
    // for none: a match may write no more than 32,766 states. Long matches
    // write some 55 states a minute of their length (600 minutes came to
    // 32,767), extra time a third more again; a length is allowed only as
    // long as 80 states a minute stay within the count.
    static constexpr int MAX_STATE_COUNT = 32766;
    static constexpr float MAX_STATES_PER_MINUTE = 80.0f;
    static constexpr float MATCH_DURATION_LIMIT = 400.0f;
    static_assert(MATCH_DURATION_LIMIT * MAX_STATES_PER_MINUTE <= static_cast<float>(MAX_STATE_COUNT));
    // Set before a match is created; per thread, like all engine-wide state.
    // Set it through SetMatchDuration: the value comes from remote
    // configuration or from a peer, and a bad one would break the periods.
    static thread_local float MATCH_DURATION;

    // Stores minutes when it is finite, positive and at most the limit;
    // otherwise logs an error (saying why: a length past the limit would
    // write more states than their 16-bit count carries), keeps the
    // previous value and returns false.
    static bool SetMatchDuration(float minutes);

    // Simulation seconds per match-clock second; follows MATCH_DURATION at once.
    static float MATCH_TIME_SCALE() { return MATCH_DURATION / MATCH_BASE_DURATION; }
    // Match-clock seconds per simulation second.
    static float TIMER_SCALE() { return 1.0f / MATCH_TIME_SCALE(); }
};

}  // namespace ME
