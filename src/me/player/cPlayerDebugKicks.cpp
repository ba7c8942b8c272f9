// Developer kicks of the free-kick taker, for trying set pieces and own goals
// by hand: a long ball to one of a few test spots, and a touch into the
// player's own goal. Nothing in the engine calls them. The spot's kind comes
// from the runtime's unseeded draws, so a match that uses them is not
// repeatable; the home-or-away toss and the side toss come from the match's
// own generator.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/controlHeight.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/team/cTeam.h"
#include "platform/Random.h"

#include <stdexcept>

namespace ME {

namespace {

constexpr float kSpotErrorRadius = 0.1f;    // m: the test kick is all but exact
constexpr float kSpotDistLimit = 100.0f;    // m: the longest test kick
constexpr float kTouchlineSpotX = 65.0f;    // m along the pitch for the throw-in spots
constexpr float kCornerSpotY = 45.0f;       // m across the pitch for the corner-flag spot
constexpr float kOwnGoalReach = 30.0f;      // m from his goal's centre within which a player turns it in
constexpr float kOwnGoalTouchSpeed = 50.0f;  // m/s
constexpr float kOwnGoalAimY = 2.3f;        // m: inside the near post
constexpr float kOwnGoalBallHeight = 0.5f;  // m
constexpr float kGoalLineX = 52.0f;         // m from the centre spot to a goal line

cMatch& matchOfPlayer(const cPlayer& p, const char* who) {
    if (!p.match) throw std::logic_error(std::string(who) + ": the player is in no match");
    return *p.match;
}

}  // namespace

Ref<cPlan> cPlayer::debugSpotKicks() {
    cMatch& m = matchOfPlayer(*this, "cPlayer::debugSpotKicks");
    if (!m.debugSpot) return nullptr;
    if (!team) throw std::logic_error("cPlayer::debugSpotKicks: the player has no side");
    m.debugSpot = false;
    cccount = 0;
    cRand& rand = *m.soccerEngine->rand;
    MatchDebugSettings& debug = MatchDebugSettings::Instance();

    cTeam* home = m.team(TeamID::HOME);
    if (!home) throw std::logic_error("cPlayer::debugSpotKicks: the match has no home side");
    float d = static_cast<float>(home->goalDirection);
    m.debugSpotHomeAway = TeamID::HOME;
    if (rand.Toss(0.5f) == 1) {
        m.debugSpotHomeAway = TeamID::AWAY;
        d = -d;
    }
    debug.debugSpotType = Random::Range(0, 4);

    Ref<v3d> B = m.ball->getPosition(0.0f);
    const float ownDir = static_cast<float>(team->goalDirection);
    Ref<v3d> target;
    switch (debug.debugSpotType) {
        case 0: {
            const float side = static_cast<float>(rand.Toss(0.5f));
            target = makeRef<v3d>(kTouchlineSpotX * d, 0.5f * side, 0.0f);
            break;
        }
        case 1:
            target = makeRef<v3d>(-B->vx * ownDir, 0.0f, 0.0f);
            m.debugFreeKick = true;
            break;
        case 2:
            target = makeRef<v3d>(B->vx, kCornerSpotY, 0.0f);
            break;
        case 3:
            target = makeRef<v3d>(-kTouchlineSpotX * d, -0.5f, 0.0f);
            break;
        case 4:
        case 5: {
            cTeam* opponents = team->OtherTeam();
            if (!opponents) throw std::logic_error("cPlayer::debugSpotKicks: the side has no opponents");
            const int num = debug.debugSpotType == 4 ? opponents->getClosePlayer(B, 0.0f, nullptr)
                                                     : opponents->getKeeperNum();
            cPlayer* who = opponents->players.get(num);
            if (!who) throw std::logic_error("cPlayer::debugSpotKicks: no opponent to aim at");
            target = who->getPosition(0.0f);
            m.debugSpotHomeAway = TeamID::UNDEFINED;
            break;
        }
        default:
            throw std::logic_error("cPlayer::debugSpotKicks: unknown spot type " +
                                   std::to_string(debug.debugSpotType));
    }
    debug.debugSpotSide = target->vy > 0.0f;

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::LONG_BALL);
    plan->debugSelectedAction = "Spot kick " + std::to_string(debug.debugSpotType);
    Ref<cActionLongball> kick = makeRef<cActionLongball>(target, kSpotErrorRadius);
    kick->distLimit = kSpotDistLimit;
    plan->actions.push_back(kick);
    return plan;
}

Ref<cPlan> cPlayer::debugForceOwnGoals() {
    if (playerNum == 1 || !team) return nullptr;
    const float dir = static_cast<float>(team->goalDirection);
    Ref<v3d> pos = getPosition(0.0f);
    Ref<v3d> ownGoal = makeRef<v3d>(-kGoalLineX * dir, 0.0f, 0.0f);
    if (v3d::dist(pos, ownGoal) > kOwnGoalReach) return nullptr;

    Ref<v3d> aim = makeRef<v3d>(-kGoalLineX * dir, kOwnGoalAimY, 0.0f);
    Ref<v3d> towards = v3d::sub(aim, pos);
    Ref<cActionDeflection> touch = makeRef<cActionDeflection>();
    touch->velocity = v3d::normScale(towards, kOwnGoalTouchSpeed, true);
    touch->height = controlHeight::FOOT;
    touch->ballPosY = kOwnGoalBallHeight;
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DEFLECTION);
    plan->debugSelectedAction = "Own goal";
    plan->actions.push_back(touch);
    return plan;
}

}  // namespace ME
