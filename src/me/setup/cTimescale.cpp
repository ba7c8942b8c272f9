/*
 * Holds each thread's match length and replaces it only with a value that passes both tests.
 */
#include "me/setup/cTimescale.h"

#include "platform/Debug.h"

#include <cmath>
#include <string>

namespace ME {

// At 3 minutes the scale is 3 / 90, so one simulation second covers 30 match-clock seconds.
thread_local float cTimescale::MATCH_DURATION = 3.0f;

bool cTimescale::SetMatchDuration(float minutes) {
    // NaN compares false with everything, so without isfinite it would pass both tests and be
    // stored.
    if (!std::isfinite(minutes) || minutes <= 0.0f) {
        Debug::LogError("cTimescale.SetMatchDuration(): refused match duration " + std::to_string(minutes) +
                        ", keeping " + std::to_string(MATCH_DURATION));
        return false;
    }
    // Exactly 400 is accepted: 400 * 80 = 32,000 states.
    if (minutes > MATCH_DURATION_LIMIT) {
        Debug::LogError("cTimescale.SetMatchDuration(): refused match duration " + std::to_string(minutes) +
                        ": a match longer than " + std::to_string(static_cast<int>(MATCH_DURATION_LIMIT)) +
                        " minutes could write more than " + std::to_string(MAX_STATE_COUNT) +
                        " states, more than the state messages can count; keeping " +
                        std::to_string(MATCH_DURATION));
        return false;
    }
    MATCH_DURATION = minutes;
    return true;
}

}  // namespace ME
