// Clearances near a player's own goal: under close pressure (or now and then
// when pressed) a hurried ball over the nearer touchline, otherwise a ball
// hit 30 to 45 m upfield in a direction he can face before an opponent is at
// the ball. A clearance scores enough to win in a crowded own area; it is
// played by the long-ball action, marked as a clearance.
//
// Draws, in order: the panic draw (always, once the position qualifies);
// then for a panic clearance two for the landing spot and one for the curl,
// for a normal clearance four for the direction and one for the length
// (before the own-goal and turn tests) and one for the curl.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cActions.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// Rates a clearance as one option of a player's decision and builds the plan that would carry it
// out. getClearanceScore tests the position first, picks a panic or a normal clearance, and writes
// to the decision result and planData after every rejection test has passed. controlClearance does
// no scoring and hands back a bare long-ball action. Both get their touchline target from
// panicTarget, which works in the attacking frame, own goal line at x = -52, so positions and
// facings are converted going in and the spot is converted back. Random draws come from the
// engine's shared generator, so moving an early return across a draw changes what follows.
constexpr float kPi = 3.1415927f;
constexpr float kOwnAreaDepth = -34.0f;   // within 18 m of the own goal line
constexpr float kSixYardDepth = -46.0f;
constexpr float kPanicNear = 3.0f;
constexpr float kPanicPressed = 5.0f;
constexpr float kPanicScale = 10000.0f;
constexpr float kKeeperPanicFactor = 1.5f;
constexpr float kCrowdRadius = 5.0f;
constexpr int kCrowdCount = 3;
constexpr float kCrowdFactor = 100.0f;
constexpr float kDirectBonus = 10.0f;
constexpr int kStyleDirect = 3, kStyleLongBall = 4;
constexpr float kErrorRadius = 10.0f;
constexpr float kUpfieldArc = kPi / 4.0f;
constexpr float kNarrowArc = 0.2617994f;  // 15 degrees
constexpr float kSpotClearance = 20.0f;
constexpr std::array<float, 2> kClearKickArc{1.134464f, 0.2617994f};
constexpr float kControlStep = 1.0f / 15.0f;

// Callers go on to use the ball, the generator and the places without null tests of their own, so
// this has to run before any of them is touched.
cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->soccerEngine->rand ||
        !p.match->soccerEngine->places)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

// A panic clearance over one touchline: the segment chosen and the landing
// spot in the attacking frame, or none when he faces neither segment.
struct PanicTarget {
    bool minusY = false;
    Ref<v3d> spot;
};

// Takes position and facing in the attacking frame. A touchline counts when the stretch from x =
// -52 to -22, seen from him, overlaps the 60 degrees either side of his facing.
std::optional<PanicTarget> panicTarget(v3d* pp, float facing, cRand& rand) {
    const float f0 = facing - kPi / 3.0f;
    const float f1 = facing + kPi / 3.0f;
    Ref<v3d> pNear = makeRef<v3d>(-22.0f, 39.0f, 0.0f), pFar = makeRef<v3d>(-52.0f, 39.0f, 0.0f);
    Ref<v3d> mNear = makeRef<v3d>(-22.0f, -39.0f, 0.0f), mFar = makeRef<v3d>(-52.0f, -39.0f, 0.0f);
    float p0 = 0.0f, p1 = 0.0f, m0 = 0.0f, m1 = 0.0f;
    bool overP = false, overM = false;
    // The two y tests overlap between -10 and 10, so a central player may use either line and at
    // least one is tested wherever he stands. At y = 20 the +y line alone is considered.
    if (pp->vy > -10.0f) {
        p1 = cRot::vectorToAngle(pp, pFar);
        p0 = cRot::vectorToAngle(pp, pNear);
        overP = cRot::arcOverlap(p0, p1, f0, f1);
    }
    if (pp->vy < 10.0f) {
        // Far and near swap places compared with the +y side, so that both arcs run the same way
        // round from start to end, as the overlap test and the later clamp take them.
        m0 = cRot::vectorToAngle(pp, mFar);
        m1 = cRot::vectorToAngle(pp, mNear);
        overM = cRot::arcOverlap(m0, m1, f0, f1);
    }
    if (!overP && !overM) return std::nullopt;
    // With both lines open the facing decides; with one open, minusY equals overM. So m0 and m1
    // are read below only if they were computed, and likewise p0 and p1.
    const bool minusY = overP && overM ? std::fabs(facing) < kPi / 2.0f : overM;

    Ref<v3d> X;
    if (minusY) {
        // Aims at a point 12 m out from the goal line, held inside the arc of the stretch that was
        // tested.
        const float theta = cRot::clampToArc(cRot::vectorToAngle(pp, makeRef<v3d>(-40.0f, -40.0f, 0.0f)), m0, m1);
        X = makeRef<v3d>(pp->vx + std::sin(theta) * (-40.0f - pp->vy), -40.0f, 0.0f);
    } else {
        const float theta = cRot::clampToArc(cRot::vectorToAngle(pp, makeRef<v3d>(-40.0f, 40.0f, 0.0f)), p0, p1);
        X = makeRef<v3d>(pp->vx + std::sin(theta) * (40.0f - pp->vy), 40.0f, 0.0f);
    }
    // Drawn after the return above, so a player who faces neither line uses up no draws. Separate
    // statements fix which draw goes to x and which to y.
    const float r1 = rand.Float();
    const float r2 = rand.Float();
    X->vx += 10.0f * r1;
    X->vy += 10.0f * r2;
    if (minusY) X->vx = std::min(X->vx, 55.0f);
    return PanicTarget{minusY, X};
}

}  // namespace

// Returns false when no clearance is on, leaving the decision result and planData as they were;
// true means the plan and score are stored. Interval is how far ahead the ball and the players are
// looked up.
bool cPlayer::getClearanceScore(cDecisionResult* decisionResult, int specialShotType, cPlanData& planData,
                                cControlInfo* controlInfo, float interceptTime, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getClearanceScore: no decision result");
    cMatch& m = matchOf(*this, "cPlayer::getClearanceScore");
    cSoccerEngine& engine = *m.soccerEngine;
    cRand& rand = *engine.rand;
    cTeam* opponents = team ? team->OtherTeam() : nullptr;
    if (!opponents) throw std::logic_error("cPlayer::getClearanceScore: the player has no sides");
    const int g = team->goalDirection;

    Ref<v3d> B = m.ball->getPosition(interval);
    Ref<v3d> P = getPosition(interval);
    Ref<v3d> pp = v3d::pitchPos(g, P, true);
    if (specialShotType == static_cast<int>(cSoccerEngine::specialShotTypes::FREE_KICK)) return false;
    if (pp->vx >= kOwnAreaDepth) return false;
    const bool box6 = pp->vx < kSixYardDepth;

    float score = cMatchSetup::MODDED_CLEAR_WEIGHT->value;
    const cNearest nearest = opponents->getClosePlayer2(B, interval, nullptr);
    // With no opponent found the distance is the largest float, so every pressure test below
    // fails.
    const float d =
        nearest.player ? v3d::dist(B, nearest.player->getPosition(interval)) : std::numeric_limits<float>::max();

    // Drawn before the test, because the short-circuit in the condition would otherwise skip it.
    // At x = -48 with an opponent 2.5 m from the ball it is panic whatever u is; at x = -40 with
    // him 4 m away it needs u below the chance.
    const float u = rand.Float();
    const bool panic = (box6 && d < kPanicNear) || (u < cMatchSetup::CLEAR_PANIC_CHANCE.Value() && d < kPanicPressed);

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::LONG_BALL);
    cPlanData::eHighestScorer highest = cPlanData::eHighestScorer::CLEARANCE_3;
    if (panic) {
        // The scale puts panic far above a normal clearance: a weight of 1 gives 10000, or 15000
        // for the keeper.
        score = cMatchSetup::MODDED_CLEAR_PANIC_WEIGHT->value * kPanicScale;
        if (teamPos == 1) score *= kKeeperPanicFactor;
        const float facing = cRot::pitchAngle(rot->angle(interval), g);
        std::optional<PanicTarget> over = panicTarget(pp, facing, rand);
        // There is no fall back to a normal clearance here: a panicking player who faces neither
        // touchline gets no clearance at all.
        if (!over) return false;
        Ref<v3d> target = v3d::pitchPos(g, over->spot, true);
        Ref<cActionLongball> action = makeRef<cActionLongball>(target, kErrorRadius);
        action->curl = getCrossCurl(target, 0.0f);
        action->clearance = true;
        plan->actions.push_back(action);
        highest = over->minusY ? cPlanData::eHighestScorer::CLEARANCE_1 : cPlanData::eHighestScorer::CLEARANCE_2;
    } else {
        // A crowd round him or an opponent at the ball makes any clearance welcome.
        Ref<v3d> start = startPosition ? Ref<v3d>(startPosition) : getPosition(0.0f);
        const bool crowded =
            static_cast<int>(opponents->GetPlayersInCircleQuick(start, kCrowdRadius, 0, true).size()) >= kCrowdCount;
        // At a weight of 1 this lifts the score from 1 to 101. The style bonus below is a flat 10,
        // not scaled by the weight.
        if (crowded || d < kPanicNear) score += kCrowdFactor * cMatchSetup::MODDED_CLEAR_WEIGHT->value;
        const cInstructions* inst = team->currentStateTactics ? team->currentStateTactics->inst.get() : nullptr;
        if (!inst) inst = team->inst;
        if (!inst) throw std::logic_error("cPlayer::getClearanceScore: the side has no tactics in force");
        const int style = static_cast<int>(inst->passingstyleid.value);
        if (style == kStyleDirect || style == kStyleLongBall) score += kDirectBonus;

        // The facings he can reach before the ball is contested, kept upfield.
        cRot::Arc arc = cRot::turnDistArc(rot->angle(interval), rot->angvel(interval),
                                          std::max(0.0f, interceptTime - 0.1f), 3.0f, 30.0f);
        if (!cRot::arcIntersection(arc, cRot::getKickArc(kUpfieldArc, g))) return false;
        // The narrower arc is a preference: its result is ignored, whereas missing the 45 degree
        // arc above ends the attempt.
        cRot::arcIntersection(arc, cRot::getKickArc(kNarrowArc, g));

        const float c = rand.bellCurve(4);
        const float theta = arc[0] + c * cRot::clamp(arc[1] - arc[0]);
        const float r = rand.Float();
        // The length runs from 30 to 45 m; r = 0.5 gives 37.5 m, measured from where he will be
        // after the interval.
        Ref<v3d> T = v3d::add(P, v3d::scale(cRot::angleToVector(theta), 30.0f + 15.0f * r, false), true);

        v3d* spot = engine.places->penaltySpot[static_cast<std::size_t>(team->dirIndex)];
        // Drops a target within 20 m of the spot, or nearer to it than he is himself. The draws
        // for direction and length are already spent by then.
        if (v3d::dist(T, spot) < kSpotClearance || v3d::dist(T, spot) < v3d::dist(P, spot)) return false;

        const float kc = getKickControlTotal(controlInfo, interval);
        Ref<cActionControl> control;
        Ref<cFootTurnRes> turn;
        if (kc > 0.0f) {
            control = handleKickControl(cAction::Type::LONG_BALL, T, controlInfo, kc, interval,
                                        PlayerAnimation::PASS_LONG, Foot::BOTH, nullptr);
            // A negative time means he is not alone in reaching his own touch, so the clearance is
            // dropped.
            if (getControlInterceptTime(control, kControlStep, interval) < 0.0f) return false;
        } else {
            turn = chooseFootAndTurn(static_cast<int>(cAction::Type::LONG_BALL), B, T, kClearKickArc, interval,
                                     PlayerAnimation::PASS_LONG);
            if (!turn->turn.success) return false;
        }

        // Stays null unless he turns first. A turn shorter than 0.01 s is left out of the plan and
        // the ball is struck from where he stands.
        Ref<v3d> kickPos;
        if (control) {
            plan->actions.push_back(control);
        } else if (turn->turn.time >= 0.01f) {
            plan->actions.push_back(makeRef<cActionTurn>(turn));
            kickPos = turn->playerPos;
        }
        Ref<cActionLongball> action = makeRef<cActionLongball>(T, kErrorRadius);
        action->playerKickPos = kickPos;
        action->curl = getCrossCurl(T, 0.0f);
        action->pruneUp = TeamID::BOTH;
        action->clearance = true;
        plan->actions.push_back(action);
        decisionResult->decisionData = nullptr;
    }

    decisionResult->SetAsCompleted(score, plan);
    // On equal scores the option evaluated later takes the lead.
    if (score >= planData.highScore) {
        planData.highScore = score;
        planData.highestScorer = highest;
    }
    return true;
}

// Works from his position now, and tries the touchlines first without testing pressure or depth.
// The fallback uses one draw where the touchline spot uses two.
Ref<cActionLongball> cPlayer::controlClearance() {
    cMatch& m = matchOf(*this, "cPlayer::controlClearance");
    if (!team) throw std::logic_error("cPlayer::controlClearance: the player has no side");
    cRand& rand = *m.soccerEngine->rand;
    const int g = team->goalDirection;
    Ref<v3d> start = startPosition ? Ref<v3d>(startPosition) : getPosition(0.0f);
    Ref<v3d> pp = v3d::pitchPos(g, start, true);
    const float facing = rot->angle(0.0f);

    Ref<v3d> target;
    if (std::optional<PanicTarget> over = panicTarget(pp, cRot::pitchAngle(facing, g), rand)) {
        target = v3d::pitchPos(g, over->spot, true);
    } else {
        // A short clearance the way he faces, kept within 15 degrees of upfield.
        const cRot::Arc upfield = cRot::getKickArc(kNarrowArc, g);
        const float theta = cRot::clampToArc(facing, upfield[0], upfield[1]);
        const float r = rand.Float();
        // The length runs from 10 to 17 m; r = 0.5 gives 13.5 m.
        target = v3d::add(start, v3d::scale(cRot::angleToVector(theta), 10.0f + 7.0f * r, false), true);
    }
    Ref<cActionLongball> action = makeRef<cActionLongball>(target, kErrorRadius);
    action->clearance = true;
    return action;
}

}  // namespace ME
