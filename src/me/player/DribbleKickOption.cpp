/*
 * Folds one opponent's verdict, left in kickScore, into the touch's running score, after mixing in
 * the risk of shorter touches.
 */
#include "me/player/DribbleKickOption.h"

#include <algorithm>
#include <cmath>

namespace ME {

DribbleKickOption::DribbleKickOption(float defaultScore, DribbleDirectionOption* parentOption_,
                                     DribbleKickDistance kickDistance_)
    : parentOption(parentOption_), kickDistance(kickDistance_), score(defaultScore) {}

// The shorter touches must already be assessed against this opponent, because their scores are
// read here.
void DribbleKickOption::AssessKickRisk(int previous, std::span<DribbleKickOption* const> others) {
    float k = kickScore;
    if (previous >= 1 && !others.empty()) {
        // The tighter of the shorter touches (the first of two equal ones).
        DribbleKickOption* w = others[0];
        if (previous >= 2 && others.size() >= 2 && others[1]->score < w->score) w = others[1];
        if (kickScore > w->score) {
            const float ratio = distance > 0.0f ? std::clamp(w->distance / distance, 0.0f, 1.0f) : 1.0f;
            const float a = std::pow(ratio, 0.25f);
            const float blend = std::clamp(kickTowardsOpponent, 0.0f, 1.0f);
            // With kickScore 4, a shorter score of 1, ratio 1/16 (a = 0.5) and blend 0.5, the
            // result is 4 + (0.5 - 4) * 0.5 = 2.25.
            kickScore = kickScore + (a * w->score - kickScore) * blend;
            k = kickScore;
        }
    }
    score = std::min(score, k);
}

}  // namespace ME
