// Crosses: a lofted ball from a wide position into the area in front of
// goal, aimed at the team-mate in the box nearest a point in front of the
// goal line, a little ahead of him. The crossing line depends on the side's
// instruction for wingers; the cross is played as a long ball.
//
// Draws, in order: the winger draw (mixed instruction only), the crossing
// line draw (the three instructions that move the line), then in crossBall
// the launch-angle draws and two curl draws, then the lower-cross draw once
// the kick preparation has succeeded.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

// The side's instruction for wingers.
constexpr int kWingersMixed = 1, kWingersOverlapping = 2, kWingersEarlyCrosses = 3, kWingersWorkIntoBox = 4;
constexpr float kLineChance = 0.8f;
constexpr float kDefaultLine = 22.0f;
constexpr float kWidth = 19.0f;
constexpr float kCrossAimOffset = 13.0f;
constexpr float kLookAhead = 1.7f;
constexpr float kTargetPush = 5.0f;
constexpr float kTargetDepthLimit = 44.0f;
constexpr float kPastTarget = 4.0f;
constexpr float kSupportRadius = 8.0f;
constexpr float kSupportBonus = 100.0f;
constexpr float kCrowdBonus = 40.0f;
constexpr float kLowCrossChance = 0.25f;
constexpr float kLowCrossMaxDistance = 30.0f;
constexpr float kLowCrossAngle = 0.17453292f;  // 10 degrees
constexpr float kLowCrossShare = 0.6f;
constexpr float kCurlStrength = 7.0f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kControlStep = 0.0666666f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->soccerEngine->rand)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

const cInstructions& instructionsOf(const cTeam& t, const char* who) {
    const cInstructions* inst = t.currentStateTactics ? t.currentStateTactics->inst.get() : nullptr;
    if (!inst) inst = t.inst;
    if (!inst) throw std::logic_error(std::string(who) + ": the side has no tactics in force");
    return *inst;
}

}  // namespace

void cPlayer::getCrossScore(cDecisionResult* decisionResult, cSoccerEngine::specialShotTypes /*shotType*/,
                            cPlanData& planData, cControlInfo* controlInfo, float /*interceptTime*/,
                            float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getCrossScore: no decision result");
    cMatch& m = matchOf(*this, "cPlayer::getCrossScore");
    cRand& rand = *m.soccerEngine->rand;
    Ref<v3d> myPos = getPosition(interval);
    Ref<v3d> myPitch = v3d::pitchPos(team->goalDirection, myPos, true);

    // The crossing line by the instruction; a mixed side picks one of them.
    int wingers = static_cast<int>(instructionsOf(*team, "cPlayer::getCrossScore").attwingers.value);
    if (wingers == kWingersMixed) wingers = 1 + rand.Int(4);
    float line = kDefaultLine;
    if (wingers == kWingersWorkIntoBox || wingers == kWingersEarlyCrosses || wingers == kWingersOverlapping) {
        const float r = rand.Float();
        if (r < kLineChance)
            line = wingers == kWingersWorkIntoBox ? 52.0f : (wingers == kWingersEarlyCrosses ? 27.0f : 35.5f);
    }
    if (!(myPitch->vx > line && std::fabs(myPos->vy) > kWidth)) return;

    Ref<cPlan> plan = crossBall(kCrossAimOffset, nullptr, interval);
    if (!plan || plan->actions.empty()) return;
    auto* action = dynamic_cast<cActionLongball*>(plan->actions.back().get());
    if (!action) throw std::logic_error("cPlayer::getCrossScore: the cross plan ends without its long ball");
    Ref<v3d> target = action->passPos;

    // A ball arriving too fast is controlled first; otherwise he steps beside it.
    const float kc = getKickControlTotal(controlInfo, interval);
    Foot foot = preferredFoot;
    if (foot == Foot::BOTH)
        foot = chooseFoot(static_cast<int>(cAction::Type::LONG_BALL), myPos, target, interval);
    Ref<cAction> first;
    if (kc > 0.0f) {
        Ref<cActionControl> control = handleKickControl(cAction::Type::LONG_BALL, target, controlInfo, kc, interval,
                                                        PlayerAnimation::PASS_LONG, foot, nullptr);
        if (getControlInterceptTime(control, kControlStep, interval) < 0.0f) return;
        first = control;
    } else {
        Ref<cActionPositionBall> position =
            getLongKickOffsetInfo(foot, target, interval, PlayerAnimation::PASS_LONG, nullptr);
        if (checkPositionBallIntercept(position, kControlStep, interval) < 0.0f) return;
        first = position;
    }

    plan->debugSelectedAction = "Cross";
    // Now and then a shorter cross, played lower.
    const float r = rand.Float();
    if (r < kLowCrossChance && v3d::dist(target, myPos) < kLowCrossMaxDistance) {
        action->angle = kLowCrossAngle;
        Ref<v3d> towards = v3d::scale(v3d::sub(target, myPos, true), kLowCrossShare, false);
        action->passPos = v3d::add(myPos, towards, true);
    }
    action->foot = foot;
    plan->actions.insert(plan->actions.begin(), first);

    const float score = action->crossWeight;
    decisionResult->SetAsCompleted(score, plan);
    decisionResult->decisionData = nullptr;
    if (score >= planData.highScore) {
        planData.highScore = score;
        planData.highestScorer = cPlanData::eHighestScorer::CROSS;
    }
}

Ref<cPlan> cPlayer::crossBall(float xoffset, cDecisionData* /*decisionData*/, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::crossBall");
    cRand& rand = *m.soccerEngine->rand;
    const int dir = team->goalDirection;
    const float fdir = static_cast<float>(dir);
    Ref<v3d> myPos = getPosition(interval);

    Ref<v3d> origin = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    const std::vector<cPlayer*> listed = getPlayersInRect(dir, origin, 32.0f, 52.0f, -15.0f, 15.0f, interval);
    if (listed.empty()) return nullptr;
    float weight = static_cast<float>(listed.size() - 1) * kCrowdBonus + cMatchSetup::MODDED_CROSS_WEIGHT->value;

    // The receiver: whose point a moment ahead, pushed towards goal but no
    // deeper than the depth limit, lies nearest the aim point.
    Ref<v3d> aim = makeRef<v3d>((52.0f - xoffset) * fdir, 0.0f, 0.0f);
    cPlayer* receiver = nullptr;
    Ref<v3d> target;
    float best = std::numeric_limits<float>::max();
    for (cPlayer* p : listed) {
        Ref<v3d> ahead = v3d::pitchPos(dir, p->getPosition(interval + kLookAhead), true);
        ahead->vx = std::min(ahead->vx + kTargetPush, kTargetDepthLimit);
        Ref<v3d> point = v3d::pitchPos(dir, ahead, true);
        const float d2 = v3d::distSquared(point, aim);
        if (d2 < best) {
            best = d2;
            receiver = p;
            target = point;
        }
    }

    const float dist = v3d::dist(myPos, target);
    float errorRadius = dist * (5.0f - 3.0f * attributes->crossing.value) * 0.03f;
    if (MatchDebugSettings::Instance().debugNoCrossError) errorRadius = 0.0f;
    Ref<v3d> passPos = v3d::add(target, v3d::normScale(v3d::sub(target, myPos, true), kPastTarget, false), true);

    // Team-mates near the chosen target make it a better cross.
    for (cPlayer* p : listed) {
        if (p == receiver) continue;
        if (v3d::dist(p->getPosition(0.1f), target) < kSupportRadius) weight += kSupportBonus;
    }

    // The launch angle: mostly from the distance, sometimes a flatter ball.
    float angleDeg = 0.0f;
    const float r1 = rand.Float();
    if (r1 < 0.3f) {
        const float r2 = rand.Float();
        angleDeg = 10.0f + 5.0f * r2;
    } else {
        angleDeg = (dist - 15.0f) / 40.0f * 30.0f;
    }
    angleDeg = std::clamp(angleDeg, 15.0f, 30.0f);

    // The curl is asked for twice; only the second counts.
    getCrossCurl(passPos, 0.0f);
    Ref<v3d> curl = getCrossCurl(passPos, 0.0f);

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::LONG_BALL);
    Ref<cActionLongball> action = makeRef<cActionLongball>(passPos, errorRadius);
    action->angle = angleDeg * kDegToRad;
    action->curl = curl;
    action->receiver = receiver;
    action->crossWeight = weight;
    plan->actions.push_back(action);
    return plan;
}

Ref<v3d> cPlayer::getCrossCurl(v3d* passPos, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::getCrossCurl");
    if (!passPos) throw std::invalid_argument("cPlayer::getCrossCurl: no target");
    Ref<v3d> v = getVelocity(interval);
    Ref<v3d> d = v3d::sub(passPos, getPosition(interval), true);
    const float side = -(v->vx * d->vy - v->vy * d->vx);
    const float s = side > 0.0f ? 1.0f : (side < 0.0f ? -1.0f : 0.0f);
    const float r = m.soccerEngine->rand->Float();
    return makeRef<v3d>(kCurlStrength * r * s, 0.0f, 0.0f);
}

std::vector<cPlayer*> cPlayer::getPlayersInRect(int goalDirection, v3d* pos, float lowX, float highX, float lowY,
                                                float highY, float interval) {
    if (!team) throw std::logic_error("cPlayer::getPlayersInRect: the player has no side");
    if (!pos) throw std::invalid_argument("cPlayer::getPlayersInRect: no centre");
    std::vector<cPlayer*> out;
    for (const auto& [num, p] : team->players) {
        if (!p) continue;
        Ref<v3d> at = v3d::pitchPos(goalDirection, p->getPosition(interval), true);
        if (at->vx > pos->vx + lowX && at->vx < pos->vx + highX && at->vy > pos->vy + lowY &&
            at->vy < pos->vy + highY)
            out.push_back(p);
    }
    return out;
}

}  // namespace ME
