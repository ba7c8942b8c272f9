// On-ball plan selection: the player who will have the ball when the next
// state starts scores every option that applies into his on-ball decision
// set and the winner's plan becomes the match's plan. A foul to judge or a
// first touch ends the choice at once; the other options compete, and the
// winner is picked with a fuzz that grows with the best score and shrinks
// with the player's rating. When nothing scores he dribbles.
//
// Draws: the scorers' own, in option order, then one per completed option
// with a positive score for the winner, then the fallback dribble search.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/player/PlanScoreFuzz.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

namespace {

constexpr float kLoftedLimit = 1.25f;     // m: a ball higher than this is not kicked long
constexpr float kSpaceBallLimit = 0.5f;   // m: balls into space are played from lower than this
constexpr float kAttackingThird = 17.333332f;
constexpr float kShortRange = 33.0f;      // m: shooting range without long shots
constexpr float kLongRange = 40.0f;       // m: with the best long shots

cDecisionResult* resultOf(cPlayerDecisions& set, eOnBallDecisions option) {
    return set.results.at(static_cast<std::size_t>(option)).get();
}

}  // namespace

Ref<cPlan> cPlayer::selectPlan(cSoccerEngine::specialShotTypes specialShotType, float interval,
                               const std::vector<int>* /*ignore*/) {
    if (!match || !match->ball || !match->soccerEngine || !team)
        throw std::logic_error("cPlayer::selectPlan: the player belongs to no initialised match");
    cMatch& m = *match;
    if (!onBallPlayerDecisions) throw std::logic_error("cPlayer::selectPlan: the player has no on-ball decision set");
    cPlayerDecisions& set = *onBallPlayerDecisions;
    const float rating = attributes ? static_cast<float>(attributes->rating) : 0.0f;
    const float dir = static_cast<float>(team->goalDirection);

    m.prevActionTemp = m.action;
    m.prevEngineStateTemp = m.engineState;
    m.engineStateInfoTemp = m.nextEngineStateInfo;
    // The distance to goal is taken where it is first needed (the
    // dribble option); no scorer before it moves the ball.
    Ref<v3d> B = m.ball->getPosition(interval);

    playerDecisions = onBallPlayerDecisions;
    set.Reset();
    prevDecisionSet = eDecisionSet::ON_BALL;
    set.decisionTime = m.time;
    cMatchSetup::ModDecisionWeights(this, B);
    cPlanData planData;
    planData.scoreVariance = PlanScoreFuzz::variance(rating);

    // A foul to judge first.
    if (m.nextEngineStateInfo && m.nextEngineStateInfo->has("checkFoul")) {
        if (Ref<cPlan> plan = checkTackle(resultOf(set, eOnBallDecisions::TACKLE), interval)) return plan;
    }
    // A first touch; never for the goalkeeper's position.
    Ref<cControlInfo> control = getControlInfo(interval);
    if (control && teamPos != 1) {
        if (Ref<cPlan> plan = checkBallControl(resultOf(set, eOnBallDecisions::CONTROL), control, interval))
            return plan;
    }
    cTeam* opponents = team->otherTeam ? team->otherTeam : m.team(team->homeAway == TeamID::HOME ? TeamID::AWAY
                                                                                                : TeamID::HOME);
    const float T = opponents->firstToPoint(B, nullptr, interval).time;
    getBestPassScore(resultOf(set, eOnBallDecisions::PASS_FORWARDS), planData, control, true,
                     cSoccerEngine::specialShotTypes::OPEN_PLAY, T, interval);
    if (B->vz > kLoftedLimit) {
        resultOf(set, eOnBallDecisions::CROSS)->Reject("The ball is too high to cross");
        resultOf(set, eOnBallDecisions::LONG_BALL)->Reject("The ball is too high for a long ball");
        resultOf(set, eOnBallDecisions::CLEARANCE)->Reject("The ball is too high to clear");
    } else {
        getCrossScore(resultOf(set, eOnBallDecisions::CROSS), specialShotType, planData, control, T, interval);
        const bool longBallFound = getLongBallScore(resultOf(set, eOnBallDecisions::LONG_BALL), specialShotType,
                                                    planData, control, T, interval);
        if (!longBallFound)
            getClearanceScore(resultOf(set, eOnBallDecisions::CLEARANCE), static_cast<int>(specialShotType), planData,
                              control, T, interval);
    }
    Ref<v3d> toGoal = getVecToGoal(interval);
    const float distToGoal = v3d::length(toGoal);
    getDribbleScore(resultOf(set, eOnBallDecisions::DRIBBLE_FORWARDS), toGoal, planData, control, interval);
    // The shooting range is handed to the shot scorer in place of an intercept time.
    float range = PlanScoreFuzz::lerp(kShortRange, kLongRange, attributes ? attributes->longshots.value : 0.0f);
    if (B->vz > kLoftedLimit) range *= 0.5f;
    if (distToGoal < range)
        getShotScore(resultOf(set, eOnBallDecisions::SHOOT), static_cast<int>(specialShotType), planData, control,
                     range, interval);
    else
        resultOf(set, eOnBallDecisions::SHOOT)->Reject("Too far away to shoot");
    if (teamPos == 1) getKeeperActionScore(resultOf(set, eOnBallDecisions::KEEPER_ACTION), true, interval);
    const bool inPlay = m.teamInPlay == team->homeAway;
    if (B->vz < kSpaceBallLimit && inPlay &&
        set.GetHighestScoringDecision() != static_cast<std::int32_t>(eOnBallDecisions::SHOOT))
        getSpaceBallScore(resultOf(set, eOnBallDecisions::SPACE_BALL), planData, control,
                          cSpaceballConfig::spaceBall, T, interval);
    if (B->vz < kSpaceBallLimit && B->vx * dir > kAttackingThird && inPlay)
        getSpaceBallScore(resultOf(set, eOnBallDecisions::THROUGH_BALL), planData, control,
                          cSpaceballConfig::throughBall, T, interval);

    const float best = set.GetHighestScoringResult(0.0f)->scoreData.score;
    cDecisionResult* winner = set.GetHighestScoringResult(PlanScoreFuzz::noise(rating, best));
    if (winner != cDecisionConstants::EMPTY_RESULT && winner->scoreData.score > 0.0f) {
        set.bestDecisionIndex = winner->type;
        if (!winner->plan) throw std::logic_error("cPlayer::selectPlan: the winning option holds no plan");
        return winner->plan;
    }
    float score = 1.0f;
    Ref<v3d> direction = findBestDribble(score, false, 0.0f);
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
    plan->actions.push_back(makeRef<cActionDribble>(direction));
    return plan;
}

}  // namespace ME
