#pragma once
// How much luck goes into the on-ball choice. Plan selection lets options
// that score a little below the best still win: every completed option
// counts with its score plus a draw times a noise, and the noise is larger
// for a lower-rated player and for a higher best score. The variance below
// the best that a scorer may still bother to score shrinks with the rating
// in the same way. The bounds are tuning values of the set-up.
namespace ME {

struct PlanScoreFuzz {
    // lerp(a, b, t) = a + (b - a) t with t clamped to [0, 1].
    static float lerp(float a, float b, float t);
    // The score below the running best that may still win, for a rating 0..100.
    static float variance(float rating);
    // The noise of the winner pick, for a rating 0..100 and the best score
    // of the selection (-1 when nothing scored): the low bound up to a best
    // score of 200, the high bound from 1400 on.
    static float noise(float rating, float bestScore);
};

}  // namespace ME
