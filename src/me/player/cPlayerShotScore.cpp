// The SHOOT option of on-ball selection and the small shot queries of a
// player: whether he can get a shot away from where he meets the ball, how
// good the shot is (how much of the goal mouth the ball sees, the range
// against his long-shot ability, a booster curve by distance, the working
// shoot weight, the score line, and whether anybody stands in the way), the
// first-time shot test, the foot for a shot and the shooting-range test.
//
// Scoring chooses the aim for real, so every completed evaluation draws
// from the match generator: exactly the draws of the aim, and none when the
// ball is too high and too far out or the shot cannot be prepared.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cActions.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

using shotTypes = cSoccerEngine::shotTypes;

constexpr float kPi = 3.1415927f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kFirstTimeLookAhead = 0.25f;
constexpr float kOpenGoalScore = 10000.0f;
constexpr float kControlTimeStep = 0.0333333f;
constexpr float kHalfGoal = 3.66f;

float ai(const char* key) { return cMatchSetup::aiDefines.at(key); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

bool contains(const std::vector<shotTypes>& list, shotTypes t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->matchSetup || !p.match->soccerEngine->places)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    if (!p.team || !p.team->OtherTeam()) throw std::logic_error(std::string(who) + ": the player has no sides");
    return *p.match;
}

// The side the shooter attacks, as listed in the match's team table.
cTeam* opponentsOf(cMatch& m, const cPlayer& p) { return m.team(cSoccerEngine::otherTeam(p.team->homeAway)); }

}  // namespace

void cPlayer::getShotScore(cDecisionResult* decisionResult, int /*specialShotType*/, cPlanData& planData,
                           cControlInfo* controlInfo, float /*interceptTime*/, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getShotScore: no decision result");
    matchOf(*this, "cPlayer::getShotScore");
    decisionResult->SetAsConsidered();
    const float g = static_cast<float>(team->goalDirection);

    Ref<v3d> kickTarget = makeRef<v3d>(52.0f * g, 0.0f, 0.0f);
    Ref<v3d> pos = getPosition(interval);
    const float controlTotal = getKickControlTotal(controlInfo, interval);
    const shotTypes shotType = selectShotType(interval);
    const Foot foot = shootChooseFoot(pos, kickTarget, interval);

    // How long before the ball can be struck, and what gets it ready.
    static const std::string kSetupFailed = "Failed on pre-kick setup: ";
    Ref<cAction> preparation;
    float t = 0.0f;
    if (contains(controlShotTypes, shotType)) {
        if (controlTotal > 0.0f) {
            Ref<cActionControl> control = handleKickControl(cAction::Type::SHOOT, kickTarget, controlInfo,
                                                            controlTotal, interval, PlayerAnimation::SHOOT, foot,
                                                            nullptr);
            t = getControlInterceptTime(control, kControlTimeStep, interval);
            if (t < 0.0f) {
                decisionResult->Reject(kSetupFailed);
                return;
            }
            preparation = control;
        } else if (!CanShootFirstTime(interval)) {
            v3d* attacked = match->soccerEngine->places->goal[static_cast<std::size_t>(1 - team->dirIndex)];
            Ref<cActionPositionBall> position =
                getLongKickOffsetInfo(foot, attacked, interval, PlayerAnimation::SHOOT, nullptr);
            t = checkPositionBallIntercept(position, kControlTimeStep, interval);
            if (t < 0.0f) {
                decisionResult->Reject(kSetupFailed);
                return;
            }
            preparation = position;
        }
    } else if (!(contains(firstTimeShotTypes, shotType) && CanShootFirstTime(interval))) {
        decisionResult->Reject(kSetupFailed);
        return;
    }

    const float score = CheckShoot(0, nullptr, shotType, t + interval);
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::SHOOT);
    if (preparation) plan->actions.push_back(preparation);
    Ref<cActionShoot> shot = makeRef<cActionShoot>(nullptr);
    shot->foot = foot;
    plan->actions.push_back(shot);
    decisionResult->decisionData = nullptr;
    decisionResult->SetAsCompleted(score, plan);

    // A tie goes to the shot, which is scored after the other options.
    if (score >= planData.highScore) {
        planData.highScore = score;
        planData.highestScorer = cPlanData::eHighestScorer::SHOOT;
    } else {
        decisionResult->Reject("Higher score already found");
    }
}

float cPlayer::CheckShoot(int /*specialType*/, cDecisionData* /*decisionData*/, cSoccerEngine::shotTypes shotType,
                          float T) {
    cMatch& m = matchOf(*this, "cPlayer::CheckShoot");
    const float g = static_cast<float>(team->goalDirection);
    cTeam* opp = opponentsOf(m, *this);

    Ref<v3d> B = m.ball->getPosition(T);
    v3d* goal = m.soccerEngine->places->goal[static_cast<std::size_t>(opp->dirIndex)];
    Ref<v3d> V = v3d::sub(goal, B, true);
    const float d = v3d::length(V);
    if (d > 15.0f && B->vz > ai("maxHeightDivingHeader")) return 0.0f;

    // How much of the goal mouth the ball sees, across and up.
    // The vectors to the posts are single precision; their angles are taken in double and rounded.
    const float pMx = 52.0f * g - B->vx, pMy = -kHalfGoal * g - B->vy;
    const float pPx = 52.0f * g - B->vx, pPy = kHalfGoal * g - B->vy;
    const float thetaM = static_cast<float>(std::atan2(static_cast<double>(pMx), static_cast<double>(pMy)));
    const float thetaP = static_cast<float>(std::atan2(static_cast<double>(pPx), static_cast<double>(pPy)));
    const float elev = std::atan2(2.44f, d);
    const float open = std::pow((thetaM - thetaP) * elev * 17.0f, 1.35f);

    // The aim is chosen here too, so scoring draws as the shot does.
    GetShotAim(team->goalDirection, V, d, shotType, T);

    const float longshots = attributes->longshots.value;
    const float lo = lerp(15.0f, 22.0f, longshots);
    const float hi = lerp(33.0f, 40.0f, longshots);
    const float range = std::pow(1.0f - clamp01((d - lo) / (hi - lo)), 1.2f);
    const float booster = cGameutil::scoreFromArray(d, shotScoreBooster);
    float score = open * range * booster * cMatchSetup::MODDED_SHOOT_WEIGHT->value;

    // A comfortable lead takes the edge off.
    const int lead = team->getGoalDifference();
    if (lead >= 5) score *= 0.3f;
    else if (lead == 4) score *= 0.5f;
    else if (lead == 3) score *= 0.7f;
    else if (lead == 2) score *= 0.9f;

    // Nobody near the line to goal: an open goal.
    Ref<v3d> middle = v3d::add(B, v3d::scale(V, 0.5f, true), true);
    const std::vector<cPlayer*> blockers = opp->GetPlayersInCircle(middle, d + m.matchSetup->dimensions.goal->vy, T);
    const float cone = lerp(kPi / 2.0f, kPi / 8.0f, clamp01(d / 16.5f));
    const float vis = cGameutil::GetDistinationVisibility(B, goal, blockers, cone, T);
    if (vis == 1.0f) score = kOpenGoalScore;
    return score;
}

bool cPlayer::CanShootFirstTime(float interval) {
    // A first-time shot needs more than a quarter of a second of look-ahead.
    if (interval <= kFirstTimeLookAhead) return false;
    matchOf(*this, "cPlayer::CanShootFirstTime");
    const int g = team->goalDirection;

    Ref<v3d> p = v3d::pitchPos(g, getPosition(interval), false);
    Ref<v3d> target = makeRef<v3d>(52.0f, 0.0f, 0.0f);
    Ref<v3d> u = v3d::normalize(v3d::sub(target, p, true), false);
    const float F = cMatchSetup::SHOOT_FIRST_TIME_FACING_ANGLE.value * kDegToRad;
    Ref<v3d> q = v3d::sub(p, u, true);
    if (clamp01(v3d::angleTo(u, q) / F) != 1.0f) return false;

    // The goal mouth seen from the ball against his facing arc.
    const float facing = cRot::pitchAngle(rot->angle(interval), g);
    Ref<v3d> b = v3d::pitchPos(g, match->ball->getPosition(interval), false);
    const float half = match->matchSetup->dimensions.goal->vy / 2.0f;
    Ref<v3d> lowPost = makeRef<v3d>(52.0f, -half, 0.0f);
    Ref<v3d> highPost = makeRef<v3d>(52.0f, half, 0.0f);
    const float a0 = cRot::vectorToAngle(b, lowPost);
    const float a1 = cRot::vectorToAngle(b, highPost);
    return cRot::arcOverlap(a0, a1, facing - F, facing + F);
}

cPlayer::Foot cPlayer::shootChooseFoot(v3d* ballPos, v3d* kickTarget, float interval) {
    if (!ballPos || !kickTarget) throw std::invalid_argument("cPlayer::shootChooseFoot: a ball and a target");
    if (v3d::distSquaredXY(ballPos, kickTarget) < 64.0f || preferredFoot == Foot::BOTH)
        return chooseFoot(static_cast<int>(cAction::Type::SHOOT), ballPos, kickTarget, interval);
    return preferredFoot;
}

bool cPlayer::inShootingRange(v3d* vPos, v3d* vGoal) const {
    if (!vPos || !vGoal) throw std::invalid_argument("cPlayer::inShootingRange: a position and a vector to goal");
    const float ax = std::fabs(vGoal->vx);
    const float ay = std::fabs(vGoal->vy);
    const float L = v3d::length(vGoal);
    // On the goal line outside the posts, or too narrow an angle.
    if (ax <= ai("neverShootNarrowDist") && ay > kHalfGoal) return false;
    if (ax <= ai("narrowShotDist") && ay > ai("narrowShotAllowedWidth")) return false;
    const bool header = vPos->vz > ai("maxHeightVolley");
    const float widthLimit = header ? ai("maxHeaderWidth") : ai("maxShotWidth");
    const float distLimit = header ? ai("maxHeaderDist") : ai("maxShotDist");
    return ay <= widthLimit && L <= distLimit;
}

Ref<v3d> cPlayer::getVecToGoal(float interval) {
    if (!match || !match->ball || !team)
        throw std::logic_error("cPlayer::getVecToGoal: the player belongs to no match");
    Ref<v3d> goal = makeRef<v3d>(52.0f * static_cast<float>(team->goalDirection), 0.0f, 0.0f);
    return v3d::sub(goal, match->ball->getPosition(interval), false);
}

Ref<v3d> cPlayer::GetOppositionGoalPos() const {
    if (!match || !match->soccerEngine || !match->soccerEngine->places || !team)
        throw std::logic_error("cPlayer::GetOppositionGoalPos: the player belongs to no match");
    cTeam* opp = match->team(cSoccerEngine::otherTeam(team->homeAway));
    return Ref<v3d>(match->soccerEngine->places->goal[static_cast<std::size_t>(opp->dirIndex)]);
}

void cPlayer::GetClosestOppPlayerDistance() {
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::GetClosestOppPlayerDistance: no opposing side");
    float best = std::numeric_limits<float>::max();
    for (const auto& [num, p] : team->OtherTeam()->playerCache) {
        if (!p->currentPitchPos || !currentPitchPos) continue;
        const float d = v3d::distSquared(p->currentPitchPos, currentPitchPos);
        if (d < best) {
            best = d;
            closestOpposition = p;
            distanceToClosestOppositon = d;
        }
    }
}

}  // namespace ME
