// The members of the geometry and pitch classes that act on a player: a run
// moved off a point by the player's own acceleration, a turn appended to the
// player's rotation, how far blockers hide a destination, and the goal-line
// point a player guards. The classes themselves are in geometry/ and pitch/.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

void cRun::offsetFromPos(cPlayer* player, v3d* centre, float radius, float startTime) {
    if (!player || !centre) throw std::invalid_argument("cRun::offsetFromPos needs a player and a centre");
    Ref<v3d> end = position(this, stop);
    const float r2 = v3d::distSquaredXY(end, centre);
    if (!(r2 < radius * radius)) return;
    const float acc = player->maxAccel();
    const float r = std::sqrt(r2);
    const float tOld = stop;
    Ref<v3d> dir = v3d::normalize(velocity(this, stop), false);
    v3d::scale(dir, radius - r, false);
    // Back from the centre along the final direction of travel.
    Ref<v3d> newEnd = v3d::sub(centre, dir, true);
    chopEnd(this, startTime);
    append(player, newEnd, 0.0f, acc, 2, tOld);
}

Ref<cRot> cRot::append(cPlayer* player, float destAng, float speed, float acc, int transition, float time,
                       float maxAccel, bool inOrder) {
    cRot* r = player->rot;
    if (!r) throw std::logic_error("cRot::append: the player has no rotation");
    const cRot::Motion m0 = inOrder ? r->motionAtInOrder(r->stop) : r->motionAt(r->stop);
    const float a0 = m0.angle;
    const float w0 = m0.angvel;
    if (transition != 1) {
        // The turn in a time on plain values: the sections and stop that
        // moveToTime's rotation would hold, appended as from it.
        const TurnInTime turn = planTurnInTime(a0, destAng, w0, time, 0, acc, maxAccel);
        const float base = r->stop;
        for (int i = 0; i < turn.count; ++i) {
            const TurnInTime::Section& s = turn.sections[static_cast<std::size_t>(i)];
            r->addSection(s.ang, s.vel, s.acc, s.t + base);
        }
        r->flag = 1;
        r->stop = base + turn.stop;
        return r;
    }
    Ref<cRot> next = moveTo(a0, destAng, w0, speed, 0, 3.0f, 30.0f);
    const float base = r->stop;
    const std::size_t used = std::min(next->sections.size(), static_cast<std::size_t>(std::max(next->numSections, 0)));
    for (std::size_t i = 0; i < used; ++i) {
        const cRotSection* s = next->sections[i];
        r->addSection(s->ang, s->vel, s->acc, s->t + base);
    }
    r->flag = 1;
    r->stop = base + next->stop;
    return r;
}

float cGameutil::GetDistinationVisibility(v3d* startPos, v3d* destination, const std::vector<cPlayer*>& blockers,
                                          float coneAngle, float interval) {
    if (blockers.empty()) return 1.0f;
    Ref<v3d> dir = v3d::normalize(v3d::sub(destination, startPos, true), false);
    float result = 1.0f;
    for (cPlayer* blocker : blockers) {
        Ref<v3d> pos = blocker->getPosition(interval);
        Ref<v3d> toBlocker = v3d::sub(pos, startPos, true);
        float f = std::clamp(v3d::angleTo(dir, toBlocker) / coneAngle, 0.0f, 1.0f);
        result = std::min(result, f);
        v3d::cache.Add(toBlocker);
    }
    v3d::cache.Add(dir);
    return result;
}

Ref<v3d> cPlaces::GetClosestGoalLinePoint(int dirIndex, cPlayer* player) const {
    if (!player->stateEndPosition) player->stateEndPosition = makeRef<v3d>();
    v3d* e = player->stateEndPosition;
    if (std::fabs(e->vx) > cSoccerEngine::pitchHalfMinusThird) {
        // Beyond the middle third: guard a point between the posts.
        float t = std::clamp((e->vy + 7.3f) / 14.6f, 0.2f, 0.8f);
        return v3d::Lerp(frontPost[dirIndex], backPost[dirIndex], t);
    }
    float t = std::clamp((e->vy + 23.15f) / 46.3f, 0.0f, 1.0f);
    return v3d::Lerp(frontPenaltyArea[dirIndex], backPenaltyArea[dirIndex], t);
}

}  // namespace ME
