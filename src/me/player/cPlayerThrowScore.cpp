// Whom a throw-in goes to: the nearest team-mate who can take a lofted throw
// before any opponent gets to it. Each candidate's throw is flown on trial
// through the ball's sample buffer, so the ball is handed back to the
// thrower afterwards.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kThrowReach = 25.0f;        // m: team-mates further off are not considered
constexpr float kMinThrow = 3.0f;           // m: a throw shorter than this is no throw
constexpr float kLowAngle = 0.2617994f;     // rad (15 degrees)
constexpr float kHighAngle = 0.5235988f;    // rad (30 degrees)
constexpr float kDegToRad = 0.017453292f;
constexpr float kTrialStep = 0.0333333f;    // s between samples
constexpr float kOppTolerance = 0.05f;
constexpr float kGravity = 9.81f;

}  // namespace

std::optional<cPlayerPos> cPlayer::getBestThrowScore() {
    if (!match || !match->ball || !match->matchSetup || !team)
        throw std::logic_error("cPlayer::getBestThrowScore: the thrower belongs to no initialised match");
    cMatch& m = *match;
    cTeam* opponents = team->OtherTeam();
    if (!opponents) throw std::logic_error("cPlayer::getBestThrowScore: the side has no opponents");
    const cRange& place = m.matchSetup->kick.place;

    Ref<v3d> point = getPosition(0.0f);
    const std::vector<cPlayer*> candidates = team->GetPlayersInCircle(point, kThrowReach, 0.0f);
    float best = 1000.0f;
    cPlayer* receiver = nullptr;
    Ref<v3d> target;

    for (cPlayer* c : candidates) {
        if (c->playerNum == playerNum) continue;
        if (!cSoccerEngine::isOnPitch(c->getPosition(0.0f), 0.0f)) continue;
        Ref<v3d> r = c->receiveBallPos(point, place.min, place.max, 0.0f);
        const float d = v3d::dist(point, r);
        if (d < kMinThrow) continue;
        float angle = (d - 15.0f) / 40.0f * 30.0f * kDegToRad;
        angle = angle < kLowAngle ? kLowAngle : std::min(angle, kHighAngle);
        Ref<p3d> flight = calcKickFromAngle(angle, point, r, kGravity, nullptr, 0.0f);
        Ref<cInterceptPointGenSingleResult> reach =
            c->interceptPointGenSingle(flight, kTrialStep, 0.0f, false, 0.0f, 0.0f);
        if (!reach || !reach->hit || !reach->idxList || reach->idxList->empty()) continue;
        const std::vector<std::int32_t>& idx = *reach->idxList;
        const cInterception cut = opponents->checkInterception(*reach->ballPoints, idx, kTrialStep,
                                                               static_cast<int>(idx.size()) - 1, kOppTolerance, 0.0f,
                                                               nullptr, 0.0f, 0.0f, 0.0f);
        if (cut.index < 0 && d < best) {
            best = d;
            receiver = c;
            target = r;
        }
    }

    m.ball->setPlayer(this);
    if (!receiver) return std::nullopt;
    return cPlayerPos(receiver, target);
}

}  // namespace ME
