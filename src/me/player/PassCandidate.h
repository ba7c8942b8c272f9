#pragma once
// A team-mate considered for a pass, with the point to play to and the score
// that ranks him; candidates are ranked by descending score.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cPlayer;

struct PassCandidate {
    cPlayer* player = nullptr;  // not owned
    bool useFastPass = false;
    Ref<v3d> passTarget;
    float score = 0.0f;

    PassCandidate(cPlayer* player_, float score_, v3d* target) : player(player_), passTarget(target), score(score_) {}

    cPlayer* Player() const { return player; }
    // The better candidate first.
    static bool ranksBefore(const PassCandidate& a, const PassCandidate& b) { return a.score > b.score; }
};

}  // namespace ME
