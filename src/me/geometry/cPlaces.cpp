/*
 * Turns the y of a player's state-end position, created here if absent, into a point interpolated
 * between two stored points for dirIndex.
 */
#include "me/geometry/cPlaces.h"

#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <cmath>

namespace ME {

Ref<v3d> cPlaces::tunnel() const { return makeRef<v3d>(0.0f, -50.3f, 0.0f); }

void cPlaces::tunnel(v3d* value) { _tunnel = value; }

Ref<v3d> cPlaces::GetClosestGoalLinePoint(int dirIndex, cPlayer* player) const {
    if (!player->stateEndPosition) player->stateEndPosition = makeRef<v3d>();
    v3d* e = player->stateEndPosition;
    if (std::fabs(e->vx) > cSoccerEngine::pitchHalfMinusThird) {
        // Beyond the middle third: guard a point between the posts.
        float t = std::clamp((e->vy + 7.3f) / 14.6f, 0.2f, 0.8f);
        return v3d::Lerp(frontPost[dirIndex], backPost[dirIndex], t);
    }
    // Maps y from -23.15 to 23.15 onto 0 to 1: y 0 gives the midpoint, and unlike above both ends
    // can be reached.
    float t = std::clamp((e->vy + 23.15f) / 46.3f, 0.0f, 1.0f);
    return v3d::Lerp(frontPenaltyArea[dirIndex], backPenaltyArea[dirIndex], t);
}

}  // namespace ME
