// Scoring a pass backwards or sideways to a team-mate in space. Team-mates
// within 40 m are scored by the pass distance, the danger of where they
// stand and the room they have; the keeper is only an option when nobody is
// within 15 m of him, and then the last one. They are then tried best first:
// the passer controls the ball or turns, the pass is flown, and the first
// team-mate who gets the ball before any opponent takes the pass. Plan
// selection never asks for this option.
//
// Draws, in order: per team-mate within range the speed draw, then for each
// one scored the score's small random share; per team-mate tried, the pass
// animation's draw.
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
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kTooFarBack = -30.0f;           // attacking-frame x of the ball below which nobody passes back
constexpr float kCandidateRadius = 40.0f;       // m
constexpr float kForwardAllowance = 6.0f;       // m a back pass may still gain
constexpr float kFinalThird = 17.333332f;       // attacking-frame x where the final third starts
constexpr float kScoreShare = 0.1f;             // the random share of a candidate's score
constexpr float kOppCap = 10.0f;                // m: room beyond this counts no more
constexpr float kKeeperOppCap = 15.0f;          // m: the keeper needs this much room
constexpr float kCentralBand = 22.15f;          // m either side of the middle where danger counts
constexpr float kHalfLength = 52.0f;
constexpr float kSpaceCap = 15.0f;
constexpr float kSpaceFactor = 1.5f;
constexpr float kContestedZone = 21.5f;
constexpr float kContestedFactor = 0.3f;
constexpr float kLateClockSeconds = 5100.0f;    // 85 minutes
constexpr std::array<float, 2> kKickArc{1.0471976f, 1.0471976f};        // 60 degrees either side
constexpr std::array<float, 2> kKeeperKickArc{1.5707964f, 1.5707964f};  // 90 degrees either side

float curve(const cPlayerTables::Curve& c, float x) { return cGameutil::scoreFromArray(x, c); }

// The nearest opponent's state-start position to point, none without opponents.
Ref<v3d> nearestOpponentStart(cTeam* opponents, v3d* point) {
    cPlayer* nearest = opponents->GetNearestPlayerQuick(point, 0, true).player;
    return nearest ? nearest->stateStartPosition() : Ref<v3d>();
}

}  // namespace

Ref<cPlan> cPlayer::getBackPassScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                                     float interceptTime, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getBackPassScore: no decision result");
    if (!match || !match->ball || !match->soccerEngine || !match->matchSetup || !team)
        throw std::logic_error("cPlayer::getBackPassScore: the player belongs to no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;
    const cMatchSetup::cKick& kick = m.matchSetup->kick;
    cTeam* opponents = team->OtherTeam();
    if (!opponents) throw std::logic_error("cPlayer::getBackPassScore: the side has no opponents");
    const int dir = team->goalDirection;
    const float fdir = static_cast<float>(dir);
    Ref<v3d> B = m.ball->getPosition(interval);
    Ref<v3d> Bp = v3d::pitchPos(dir, B, true);

    decisionResult->SetAsConsidered();
    const float kickControl = getKickControlTotal(controlInfo, interval);
    if (Bp->vx < kTooFarBack) {
        decisionResult->Reject(cDecisionConstants::REASON_BACKPASS_TOO_FAR_BACK);
        return nullptr;
    }

    // Scoring every team-mate in range.
    const std::vector<cPlayer*> inRange = team->GetPlayersInCircle(B, kCandidateRadius, interval);
    Ref<v3d> myStart = stateStartPosition();
    Ref<v3d> ownGoal = makeRef<v3d>(-fdir * kHalfLength, 0.0f, 0.0f);
    std::vector<PassCandidate> ranked;
    std::optional<PassCandidate> keeper;
    bool anyInRange = false;
    for (cPlayer* cand : inRange) {
        if (!cand || cand->playerNum == playerNum) continue;
        anyInRange = true;
        const float f = rand.Float();
        Ref<v3d> candStart = cand->stateStartPosition();
        const bool ahead = (candStart->vx - myStart->vx) * fdir > 0.0f;
        cand->backPassType = f < 0.5f && ahead ? kick.fastPass : kick.pass;
        Ref<v3d> v = cand->receiveBallPos(B, cand->backPassType->min, cand->backPassType->max, interval);
        const float dd = v3d::dist(v, B);
        const bool isKeeper = cand->teamPos == 1;
        if (!isKeeper && (passGoesThroughBox(ownGoal, B, v) || !(Bp->vx > v->vx * fdir - kForwardAllowance)))
            continue;

        float score = curve(Bp->vx > kFinalThird ? backpassDistFinalThird : backpassDist, dd);
        const float share = rand.Float();
        score += kScoreShare * share;
        float oppDist = isKeeper ? kKeeperOppCap : kOppCap;
        Ref<v3d> oppStart = nearestOpponentStart(opponents, candStart);
        if (oppStart) oppDist = std::min(oppDist, v3d::dist(candStart, oppStart));
        closestOppDist = oppDist;
        if (std::fabs(candStart->vy) < kCentralBand) score *= curve(backpassDanger, candStart->vx * fdir + kHalfLength);
        score *= curve(backpassSpace, closestOppDist);
        if (isKeeper) {
            if (closestOppDist < kKeeperOppCap) continue;
            keeper.emplace(cand, score, v);
        } else {
            PassCandidate c(cand, score, v);
            c.useFastPass = f < 0.5f;
            ranked.push_back(c);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), PassCandidate::ranksBefore);
    if (keeper) ranked.push_back(*keeper);

    // How much the side wants to play safe.
    float sideFactor = 1.0f;
    const int lead = team->getGoalDifference();
    const bool late = m.simTimeToMatchTime(m.time) > kLateClockSeconds;
    if (lead >= 5) cDecisionScoreData::MultiplyExtraScore(sideFactor, STRING_GOAL_DIFFERENCE, 1.25f);
    if (late && lead > 0) cDecisionScoreData::MultiplyExtraScore(sideFactor, STRING_WINNING_AFTER_85, 1.1f);
    if (late && lead < 0) cDecisionScoreData::MultiplyExtraScore(sideFactor, STRING_LOSING_AFTER_85, 0.2f);
    cDecisionScoreData::MultiplyExtraScore(sideFactor, STRING_PLAYED_SAFE_IMPACT,
                                           std::clamp(1.0f - 0.125f * team->playedSafeCount, 0.0f, 1.0f));
    cDecisionScoreData::MultiplyExtraScore(sideFactor, STRING_PATIENCE_IMPACT,
                                           std::clamp(1.0f - 1.15f * (1.0f - team->patience), 0.0f, 1.0f));

    // Trying them best first.
    for (const PassCandidate& c : ranked) {
        cPlayer* cand = c.player;
        Ref<v3d> candStart = cand->stateStartPosition();
        float s = c.score * cMatchSetup::MODDED_BACKPASS_WEIGHT->value;
        float room = 0.0f;
        if (Ref<v3d> oppStart = nearestOpponentStart(opponents, candStart)) {
            const float dx = oppStart->vx - candStart->vx;
            const float dy = oppStart->vy - candStart->vy;
            room = std::sqrt(dx * dx + dy * dy);
        }
        cDecisionScoreData::AddExtraScore(s, "Space score", kSpaceFactor * std::min(room, kSpaceCap));
        if (s >= planData.highScore) {
            planData.highScore = s;
            planData.highestScorer = cPlanData::eHighestScorer::BACK_PASS;
        }
        Ref<v3d> candNow = cand->getPosition(interval);
        const PlayerAnimation anim = PassDistanceToAnimation(candNow, interval);

        // The touch or the turn before the pass.
        std::optional<PassKickStart> start =
            preparePassKick(candNow, B, c.passTarget, cand->teamPos == 1 ? kKeeperKickArc : kKickArc, controlInfo,
                            kickControl, interceptTime, true, anim, interval);
        if (!start) continue;
        Ref<cActionControl>& control = start->control;
        Ref<cFootTurnRes>& turn = start->turn;

        // Where the pass goes and how fast.
        const float Y = interval + start->delay;
        Ref<v3d> passerK = getPosition(Y);
        Ref<v3d> recvK = cand->getPosition(Y);
        Ref<v3d> ballK = m.ball->getPosition(Y);
        const bool aheadAtKick = (recvK->vx - passerK->vx) * fdir > 0.0f;
        cRange range = c.useFastPass && aheadAtKick ? kick.fastPass : kick.pass;
        Ref<v3d> target = passReceivePoint(cand, passerK, recvK, ballK, range, kick.shortPass, Y);
        cand->backPassType = range;

        // Who gets there first.
        const PassArrival arrival = passArrival(cand, target, range, start->kickStart, Y);
        if (!arrival.clean) {
            if (!(Bp->vx > kContestedZone)) continue;
            s *= kContestedFactor;
        }

        Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
        if (control) plan->actions.push_back(control);
        if (turn && turn->turn.time >= 0.01f) plan->actions.push_back(makeRef<cActionTurn>(turn));
        const Foot foot = turn ? turn->foot : Foot::RIGHT;
        plan->actions.push_back(makeRef<cActionPass>(cand, target, range, foot, true, anim, true, 0));
        decisionResult->SetAsCompleted(sideFactor * s, plan);
        return plan;
    }

    decisionResult->Reject(anyInRange ? cDecisionConstants::REASON_BACKPASS_NO_GOOD_CANDIDATES
                                      : cDecisionConstants::REASON_BACKPASS_NO_CANDIDATES_NEARBY);
    return nullptr;
}

}  // namespace ME
