// Balls into space and through balls: the on-ball option built from the
// best landing point of the side's evaluation, and the kick itself, lifted
// through the shared long kick or struck along the ground. The user's own
// ball into space is in cPlayerCustomSpaceBall.cpp.
//
// Draws: the option draws those of the side's evaluation, then one for the
// curl. A lifted ball draws those of the long kick, of the free-ball search
// and of the offside check; a ball along the ground one for its error
// direction (also with no error), those of the free-ball search, then those
// of the offside check when a team-mate receives.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/player/cSpaceBallResult.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/team/cTeam.h"

#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kSpaceBallDistLimit = 55.0f;
constexpr float kAngleFromDistanceBelow = 25.0f;
constexpr float kConfidenceFactor = 0.2f;
constexpr float kGroundLaunchAngle = 0.002f;
constexpr float kGroundFriction = 0.2f;
constexpr float kGroundAirFriction = 0.1f;
constexpr std::int32_t kMidfieldAndForward =
    static_cast<std::int32_t>(formPlayerTypes::midfield) | static_cast<std::int32_t>(formPlayerTypes::forward);

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->soccerEngine->rand)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

float confidenceNow(cPlayer& p) { return p.confidence ? p.confidence->get(0.0f) : cConfidenceConstants::baseLevel; }

}  // namespace

void cPlayer::getSpaceBallScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                                const cSpaceballConfig::DecisionConfig& config, float interceptTime, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getSpaceBallScore: no decision result");
    if (!team) throw std::logic_error("cPlayer::getSpaceBallScore: the player has no side");
    if (!config.weight) throw std::logic_error("cPlayer::getSpaceBallScore: the configuration has no working weight");

    const float threshold = planData.MinimumValidScore();
    decisionResult->SetAsConsidered();
    const std::vector<Ref<cSpaceBallResult>>& list =
        team->spaceBallScore(this, threshold, nullptr, controlInfo, config, interceptTime, interval);
    cSpaceBallResult* best = nullptr;
    for (const Ref<cSpaceBallResult>& r : list)
        if (r && (!best || r->score > best->score)) best = r;
    if (!best) {
        decisionResult->Reject("No valid spaceballs available");
        return;
    }

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::SPACE_BALL);
    plan->debugSelectedAction = best->debugSelectedAction;
    if (best->actionControl) plan->actions.push_back(best->actionControl);
    if (best->actionPositionBall) plan->actions.push_back(best->actionPositionBall);
    Ref<v3d> kickPos;
    if (best->footTurn && best->footTurn->turn.time >= 0.01f) {
        plan->actions.push_back(makeRef<cActionTurn>(best->footTurn));
        kickPos = best->footTurn->playerPos;
    }
    Ref<cActionSpaceball> action = makeRef<cActionSpaceball>(best->target, kickPos, best->error);
    action->curl = getCrossCurl(best->target, interval);
    action->distLimit = kSpaceBallDistLimit;
    action->alongGround = best->alongGround;
    action->speedRange = best->speedRange;
    action->receiver = best->targetPlayer;
    if (v3d::dist(getPosition(interval), best->target) < kAngleFromDistanceBelow) action->angle = -1.0f;
    plan->actions.push_back(action);

    float s = best->score;
    s *= cGameutil::ApplyWeight(config.confidenceInfluence, confidenceNow(*this));       // confidence
    s *= cGameutil::ApplyWeight(config.flairInfluence, attributes->flair.value);          // flair
    s *= cGameutil::ApplyWeight(config.patienceInfluence, 1.0f - team->patience);        // the side's patience

    decisionResult->SetAsCompleted(s * config.weight->value, plan);
    decisionResult->decisionData = nullptr;
    // The running best compares the score before the option's weight.
    if (s >= planData.highScore) {
        planData.highScore = s;
        planData.highestScorer = cPlanData::eHighestScorer::SPACE_BALL;
    }
}

Ref<cPlayResult> cPlayer::spaceBall(cActionSpaceball* action) {
    if (!action || !action->passPos)
        throw std::invalid_argument("cPlayer::spaceBall: no space-ball action with a target");
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::spaceBall: the player has no sides");
    Ref<cPlayResult> result;
    if (action->customInput) {
        result = spaceBallCustom(action);
    } else if (action->alongGround) {
        result = spaceBallAlongGround(action);
    } else {
        action->pruneUp = TeamID::BOTH;
        const float radius = action->errorRadius * (1.0f + kConfidenceFactor * (1.0f - confidenceNow(*this)));
        team->OtherTeam()->SetSpaceBallInterceptSpeeds();
        LongKickConfig config;
        config.vTarget = action->passPos;
        config.angle = action->angle;
        config.radius = radius;
        config.pruneUp = TeamID::BOTH;
        config.curl = action->curl;
        config.clampWidth = false;
        config.distLimit = action->distLimit;
        config.throwin = false;
        config.intendedPlayer = action->receiver;
        result = longKick(config);
        result = longBallAftermath(result, action->passPos);
    }
    result->action = actions::SPACE_BALL;
    // Tells the shape code who a ball that ran out was meant for.
    if (result->engineState == engineStates::OUT_OF_PLAY && action->receiver) {
        if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
        result->engineStateInfo->set("targetedPlayer", static_cast<std::int32_t>(action->receiver->playerNum));
    }
    return result;
}

Ref<cPlayResult> cPlayer::spaceBallAlongGround(cActionSpaceball* action) {
    if (!action || !action->passPos) throw std::invalid_argument("cPlayer::spaceBallAlongGround: no target");
    cMatch& m = matchOf(*this, "cPlayer::spaceBallAlongGround");
    cRand& rand = *m.soccerEngine->rand;

    // The error moves the action's own target, which later states read as
    // where the ball went; the point it was aimed at is kept, so that the
    // same state simulated again starts from it.
    if (action->aimedPos) v3d::copy(action->aimedPos, action->passPos);
    else action->aimedPos = v3d::clone(action->passPos);
    v3d::add(action->passPos, rand.randXY(action->errorRadius));

    Ref<p3d> flight = calcKick(action->passPos, action->speedRange, kGroundLaunchAngle, action->curl, kGroundFriction,
                               kGroundAirFriction, true, 0.0f, nullptr);
    m.ball->kick(flight, false, false);
    Ref<cPlayResult> result = interceptFreeBallNew(flight, meConst::gTimeStep, TeamID::UNDEFINED, true, true, nullptr,
                                                   false, false, false, false, nullptr);
    return spaceBallAftermath(result, action->passPos);
}

Ref<cPlayResult> cPlayer::spaceBallAftermath(cPlayResult* result, v3d* target) {
    cMatch& m = matchOf(*this, "cPlayer::spaceBallAftermath");
    if (!result) throw std::invalid_argument("cPlayer::spaceBallAftermath: no result");
    if (!target) throw std::invalid_argument("cPlayer::spaceBallAftermath: no target");
    const bool succeeded = result->action == actions::PASS && result->teamInPlay == team->homeAway;

    Ref<cPlayerAnimation> request =
        makeRef<cPlayerAnimation>(PlayerAnimation::PASS_SHORT, m.time, UsingLeftFoot(), v3d::clone(target), 0.0f);
    request->SetContactPoint(m.ball->getPosition(0.0f));
    TryAddPlayerAnimationBlended(request, false);

    if (form)
        form->AddWinOrLoss(kMidfieldAndForward, succeeded, &cConfidenceConstants::spaceBall, cFormConstants::spaceBall);

    if (!succeeded) return Ref<cPlayResult>(result);
    if (Ref<cPlayResult> offside = team->checkOffsideNew(this, result->playerOnBall, result->teamInPlay, result->t))
        return offside;
    return Ref<cPlayResult>(result);
}

}  // namespace ME
