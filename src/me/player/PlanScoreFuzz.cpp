/*
 * Blends tuning bounds by rating, then by best score, to size the luck in plan selection.
 */
#include "me/player/PlanScoreFuzz.h"

#include "me/setup/cMatchSetupTuning.h"

#include <algorithm>

namespace ME {

float PlanScoreFuzz::lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float PlanScoreFuzz::variance(float rating) {
    return lerp(cMatchSetupTuning::PLAN_SCORE_FUZZ_LOW_RATED_MAX.Value(),
                cMatchSetupTuning::PLAN_SCORE_FUZZ_HIGH_RATED_MAX.Value(), rating / 100.0f);
}

float PlanScoreFuzz::noise(float rating, float bestScore) {
    // A best score of 800 gives t = 0.5, halfway between the bounds; -1 clamps to 0, the low
    // bound.
    const float t = std::clamp((bestScore - 200.0f) / 1200.0f, 0.0f, 1.0f);
    const float lo = lerp(cMatchSetupTuning::PLAN_SCORE_FUZZ_LOW_RATED_MIN.Value(),
                          cMatchSetupTuning::PLAN_SCORE_FUZZ_HIGH_RATED_MIN.Value(), rating / 100.0f);
    const float hi = variance(rating);
    return lo + t * (hi - lo);
}

}  // namespace ME
