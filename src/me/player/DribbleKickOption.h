#pragma once
// One touch of a dribble search: the ball knocked a given length along one
// candidate direction. Every nearby opponent gives his verdict on it (the
// clearance he leaves, in metres); the touch keeps the worst verdict, never
// above the score it started with, and a longer touch inherits part of the
// risk of a tight shorter one in the same direction.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/DribbleDirections.h"

#include <span>

namespace ME {

class DribbleDirectionOption;

class DribbleKickOption : public RefCounted {
public:
    DribbleDirectionOption* parentOption = nullptr;  // not owned: the option holds its touches
    DribbleKickDistance kickDistance = DribbleKickDistance::CLOSE;
    Ref<v3d> destination;  // attacking frame
    float distance = 0.0f;  // m
    bool intercepted = false;
    float score = 0.0f;  // starts at the default score and only falls
    float kickScore = 0.0f;  // the last opponent's verdict
    float kickTowardsOpponent = 0.0f;  // 0..1

    DribbleKickOption(float defaultScore, DribbleDirectionOption* parentOption_, DribbleKickDistance kickDistance_);

    // After each opponent's verdict: previous is the number of shorter
    // touches in others (0 for the close touch), whose risk is passed on.
    void AssessKickRisk(int previous, std::span<DribbleKickOption* const> others);
};

}  // namespace ME
