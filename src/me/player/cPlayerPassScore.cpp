// Scoring a pass along the ground to each team-mate within 35 m: the pass
// distance for the side's passing style, the side's attacking style, the
// receiver's role and space, and then, for candidates that score at least as
// well as the best so far, whether the pass can really be played: the passer
// controls the ball or turns first, the receiver must be onside at the kick,
// and the simulated flight must reach him before any opponent.
//
// Draws, per candidate in order: the speed draw (always), the midfield draw
// (only when that rule asks for it), the pass animation's draw and the
// offside line's draw.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kCandidateRadius = 35.0f;
constexpr float kShortPassDistance = 15.0f;
constexpr float kUpfieldFactor = 0.25f;
// From this clock on, a lead of two is enough to count as holding; a lead of five counts at any
// time.
constexpr float kHoldingClockSeconds = 5100.0f;  // 85 minutes
constexpr float kFinalThird = cSoccerEngine::pitchHalfMinusThird;
// Room beyond 15 m earns nothing more, so the space term tops out at 7.5 points.
constexpr float kSpaceCap = 15.0f;
constexpr float kContestedZone = 21.5f;
// Both entries are 60 degrees in radians; the turn search in preparePassKick takes them as its
// arc.
constexpr std::array<float, 2> kKickArc{1.0471976f, 1.0471976f};

// Passing and attacking styles, and the midfielders' instruction.
constexpr int kStyleShort = 1, kStyleMixed = 2, kStyleDirect = 3;
constexpr int kAttackBothFlanks = 2, kAttackLeftFlank = 3, kAttackRightFlank = 4, kAttackMiddle = 5;
constexpr int kMidfieldMixed = 1, kMidfieldRunAtDefence = 3;

float curve(const cPlayerTables::Curve& c, float x) { return cGameutil::scoreFromArray(x, c); }

}  // namespace

// Returns the plan for the best playable pass, or null when nobody is in range or no candidate
// survives. On null the decision stays considered but not completed, and planData is untouched.
Ref<cPlan> cPlayer::getBestPassScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                                     bool allowTurn, cSoccerEngine::specialShotTypes specialType, float interceptTime,
                                     float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getBestPassScore: no decision result");
    if (!match || !match->ball || !match->soccerEngine || !match->matchSetup)
        throw std::logic_error("cPlayer::getBestPassScore: the player belongs to no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;
    const cMatchSetup::cKick& kick = m.matchSetup->kick;
    cTeam* opponents = team->OtherTeam();
    // Tactics set for the current state win over the side's standing instructions; with neither
    // there is no style to score by, hence the throw.
    const cInstructions* inst = team->currentStateTactics ? team->currentStateTactics->inst.get() : nullptr;
    if (!inst) inst = team->inst;
    if (!inst) throw std::logic_error("cPlayer::getBestPassScore: the side has no tactics in force");
    const int passingStyle = static_cast<int>(inst->passingstyleid.value);
    const int attackingStyle = static_cast<int>(inst->attackingstyle.value);
    const int midfielders = static_cast<int>(inst->attmidfielders.value);

    Ref<v3d> myPos = getPosition(interval);
    const int dir = team->goalDirection;
    const float fdir = static_cast<float>(dir);
    Ref<v3d> myPitch = v3d::pitchPos(dir, myPos, true);
    // The goal behind the passer's side: x is -52 when dir is 1 and 52 when dir is -1. Only the
    // box test below uses it.
    Ref<v3d> ownGoal = makeRef<v3d>(-fdir * 52.0f, 0.0f, 0.0f);
    const int lead = team->getGoalDifference();
    // A lead of 3 counts as holding at 5200 s of match time but not at 5000 s. Holding takes away
    // the upfield bonus further down.
    const bool holding = lead >= 5 || (lead >= 2 && m.simTimeToMatchTime(m.time) > kHoldingClockSeconds);
    decisionResult->SetAsConsidered();
    // Above zero, preparePassKick has the passer control the ball first and never looks for a
    // turn.
    const float kickControl = getKickControlTotal(controlInfo, interval);
    const std::vector<cPlayer*> candidates = team->GetPlayersInCircle(myPos, kCandidateRadius, interval);
    if (candidates.empty()) return nullptr;
    const bool finalThird = myPitch->vx > kFinalThird;
    Ref<v3d> myStart = stateStartPosition();

    // The winner's parts are kept here so that the plan and its actions are built once, after the
    // loop.
    struct Best {
        cPlayer* receiver = nullptr;
        Ref<cActionControl> control;
        Ref<cFootTurnRes> turn;
        cRange range;
        Ref<v3d> target;
        PlayerAnimation anim = PlayerAnimation::NONE;
    } chosen;
    // Starting at 0 also drops any candidate whose total is negative.
    float best = 0.0f;

    for (cPlayer* cand : candidates) {
        // Skipped before the speed draw, so the passer himself uses up no random number.
        if (!cand || cand->playerNum == playerNum) continue;
        // Drawn once and read twice: here for the planned speed, and again at the kick, where only
        // the positions are newer.
        const float r = rand.Float();
        Ref<v3d> candStart = cand->stateStartPosition();
        const bool ahead = (candStart->vx - myStart->vx) * fdir > 0.0f;
        const cRange range = r < 0.5f && ahead ? kick.fastPass : kick.pass;
        Ref<v3d> rp = cand->receiveBallPos(myPos, range.min, range.max, interval);
        // The further apart the two start, the more the aim leans to the receiving point: 6 m
        // gives 0.4, anything under 3 m gives 0.2 and from 12 m on it stays at 0.8.
        const float blend = std::clamp(v3d::dist(candStart, myStart) / 15.0f, 0.2f, 0.8f);
        Ref<v3d> dest = v3d::Lerp(candStart, rp, blend);
        const float d = v3d::dist(myPos, dest);
        // Short passes aim at the receiving point itself, without the blend. d keeps the first
        // distance, and the curves below read that.
        if (d < kShortPassDistance) dest = cand->receiveBallPos(myPos, kick.shortPass.min, kick.shortPass.max, interval);
        if (passGoesThroughBox(ownGoal, myPos, dest)) continue;
        float M = kUpfieldFactor * d;
        if (specialType == cSoccerEngine::specialShotTypes::FREE_KICK && M <= 0.0f) continue;
        if (holding && myPitch->vx > -25.0f) M = 0.0f;
        float D = 0.0f;
        // A kick-off uses the short-pass curves whatever the side's style, and without the upfield
        // bonus.
        if (specialType == cSoccerEngine::specialShotTypes::KICKOFF) {
            D = curve(finalThird ? passDistShortFinalThird : passDistShort, d);
        } else if (passingStyle == kStyleShort) {
            D = curve(finalThird ? passDistShortFinalThird : passDistShort, d) + M * curve(upfieldShort, d);
        } else if (passingStyle == kStyleMixed || passingStyle == kStyleDirect) {
            D = curve(finalThird ? passDistMixedFinalThird : passDistMixed, d) + M * curve(upfieldMixed, d);
        } else {
            D = curve(finalThird ? passDistDirectFinalThird : passDistDirect, d) + M;
        }
        float S = 0.0f;
        cDecisionScoreData::AddExtraScore(S, "Distance Score", 0.5f * D);
        if (myPitch->vx > -37.0f && myPitch->vx < 32.0f) {
            Ref<v3d> destPitch = v3d::pitchPos(dir, dest, true);
            // Maps the width from -39..39 to 0..1: the middle gives 0.5, and 19.5 gives 0.75.
            const float W = (destPitch->vy + 39.0f) / 78.0f;
            float A = 0.0f;
            switch (attackingStyle) {
                case kAttackBothFlanks: A = curve(passSideBothFlanks, W); break;
                case kAttackLeftFlank: A = curve(passSideLeftFlank, W); break;
                case kAttackRightFlank: A = curve(passSideRightFlank, W); break;
                case kAttackMiddle: A = curve(passSideMiddle, W); break;
                // Any other style scores the mean of the both-flanks and middle curves.
                default: A = 0.5f * (curve(passSideBothFlanks, W) + curve(passSideMiddle, W)); break;
            }
            cDecisionScoreData::AddExtraScore(S, "Attack Style", 6.0f * A);
        }
        const PlayerRoles role = cand->GetPlayerRole(false);
        if (role == PlayerRoles::BALL_PLAYING_DEF || role == PlayerRoles::DEEP_LYING_PLAYMAKER ||
            role == PlayerRoles::PLAYMAKER || role == PlayerRoles::ADV_PLAYMAKER)
            cDecisionScoreData::AddExtraScore(S, "Playmaker Mod", 5.0f);
        if (type == formPlayerTypes::midfield) {
            bool reduce = midfielders == kMidfieldRunAtDefence;
            // The draw comes before the test of the passer's position, so it is used up even where
            // the score then stays as it is.
            if (!reduce && midfielders == kMidfieldMixed) reduce = rand.Float() > 0.5f;
            if (reduce && myPos->vx < 15.0f) cDecisionScoreData::MultiplyExtraScore(S, "Midfield Mod", 0.8f);
        }
        // An opponent on the very spot does not hold the running minimum at 0.
        float nearest = 0.0f;
        // Space is measured between starting places of the state, not at the kick. An opponent 12
        // m away gives 6 points, one 20 m away 7.5.
        for (const auto& [pos, opp] : opponents->teamPos) {
            Ref<v3d> oppStart = opp->stateStartPosition();
            const float dx = oppStart->vx - candStart->vx;
            const float dy = oppStart->vy - candStart->vy;
            const float g = std::sqrt(dx * dx + dy * dy);
            if (nearest == 0.0f || g < nearest) nearest = g;
        }
        cDecisionScoreData::AddExtraScore(S, "Space score", 0.5f * std::min(nearest, kSpaceCap));
        if (cand->teamPos == 1) S *= 0.8f;
        // The costly checks and the remaining draws run only from here on. An equal score goes
        // through, so of two equal playable candidates the later one wins.
        if (S < best) continue;
        Ref<v3d> candNow = cand->getPosition(interval);
        const PlayerAnimation anim = PassDistanceToAnimation(candNow, interval);
        // Gives either a control or a turn, never both. Nothing comes back when the ball can't be
        // controlled, or when the turn fails, isn't done before interceptTime, or takes time while
        // allowTurn is false.
        std::optional<PassKickStart> start = preparePassKick(candNow, myPos, dest, kKickArc, controlInfo, kickControl,
                                                             interceptTime, allowTurn, anim, interval);
        if (!start) continue;
        Ref<cActionControl>& control = start->control;
        Ref<cFootTurnRes>& turn = start->turn;
        // The moment of the kick: with interval 0.5 and a delay of 0.3 it is 0.8. Every position
        // from here on is read at that time.
        const float Y = interval + start->delay;
        Ref<v3d> passerK = getPosition(Y);
        Ref<v3d> recvK = cand->getPosition(Y);
        const float line = opponents->findOffsideLine(Y, getOffsideError());
        // Strictly beyond the line is offside; a receiver level with it may still get the pass.
        if (recvK->vx * fdir > line) continue;
        Ref<v3d> ballK = match->ball->getPosition(Y);
        // Not const: passReceivePoint swaps in the short range when the target is under 15 m from
        // the ball, and both the simulated flight and the final action must use that same range.
        cRange kickRange = r < 0.5f && (recvK->vx - passerK->vx) * fdir > 0.0f ? kick.fastPass : kick.pass;
        Ref<v3d> target = passReceivePoint(cand, passerK, recvK, ballK, kickRange, kick.shortPass, Y);
        const PassArrival arrival = passArrival(cand, target, kickRange, start->kickStart, Y);
        const Ref<cInterceptPointGenResult>& found = arrival.found;
        if (!arrival.clean) {
            // A pass the receiver doesn't clearly reach first is dropped, except from more than
            // 21.5 m upfield, where it stays in at 0.3 of its score.
            if (!(myPitch->vx > kContestedZone)) continue;
            S *= 0.3f;
        }
        if (turn && found) {
            float bestTime = 0.0f;
            Ref<v3d> point =
                getBestInterceptPoint(*found->ballPoints, found->index0, found->index1, meConst::gTimeStep, bestTime);
            turn->receiver = cand;
            // A copy, so the turn holds its own vector apart from the flight's points.
            turn->receiverPos = v3d::clone(point);
            // Adds the turn to the ball's travel: 1.2 s after a 0.4 s turn gives 1.6.
            turn->interceptTime = bestTime + turn->turn.time;
        }
        best = S;
        chosen.receiver = cand;
        chosen.control = control;
        chosen.turn = turn;
        chosen.range = kickRange;
        chosen.target = target;
        chosen.anim = anim;
    }

    if (!chosen.receiver) return nullptr;
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
    if (chosen.control) plan->actions.push_back(chosen.control);
    // A turn under 0.01 s gets no action of its own, the same limit below which preparePassKick
    // starts the kick from the ball's own position.
    if (chosen.turn && chosen.turn->turn.time >= 0.01f) plan->actions.push_back(makeRef<cActionTurn>(chosen.turn));
    // Without a turn, that is after controlling the ball, the pass is played with the right foot.
    const Foot foot = chosen.turn ? chosen.turn->foot : Foot::RIGHT;
    plan->actions.push_back(
        makeRef<cActionPass>(chosen.receiver, chosen.target, chosen.range, foot, true, chosen.anim, false, 0));
    // The weight is applied after the choice, so it can't change which receiver wins, only how the
    // pass fares against other decisions.
    const float weighted = cMatchSetup::MODDED_PASS_WEIGHT->value * best;
    decisionResult->SetAsCompleted(weighted, plan);
    // On a tie this pass takes over from the earlier highest scorer. The plan is returned either
    // way.
    if (weighted >= planData.highScore) {
        planData.highScore = weighted;
        planData.highestScorer = cPlanData::eHighestScorer::FORWARD_PASS;
    }
    return plan;
}

}  // namespace ME
