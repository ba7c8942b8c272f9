// Long balls and the shared lofted kick. A long ball goes towards a point a
// little ahead of the receiver the side chose, with a random error around
// it; whoever reaches the landing first gets it. The same kick serves
// crosses, clearances, lifted balls into space, goal kicks, keeper kicks,
// corners and throw-ins.
//
// Draws: the long-ball option draws once for the curl, after the side's
// evaluation. The kick draws the error factor and its direction, then those
// of the free-ball search; the aftermath those of the offside check.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/LongBallEvaluation.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kReceiverLead = 0.6f;
constexpr float kPushStart = 5.0f;
constexpr float kPushEnd = 50.0f;
constexpr float kPushFactor = 0.75f;
constexpr float kPushMax = 10.0f;
constexpr float kLongBallDistLimit = 55.0f;
constexpr float kWidthLimit = 39.0f;
constexpr float kWidthClamp = 38.0f;
constexpr float kConfidenceFactor = 0.2f;
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kPitchMargin = 0.5f;
constexpr std::int32_t kMidfieldAndForward =
    static_cast<std::int32_t>(formPlayerTypes::midfield) | static_cast<std::int32_t>(formPlayerTypes::forward);

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->soccerEngine->rand)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

// The launch angle a lofted kick takes from its length: 15 degrees up to
// 20 m, rising to 30 degrees at 55 m.
float angleFromDistance(float dist) { return std::clamp((dist - 15.0f) / 40.0f * 30.0f, 15.0f, 30.0f) * kDegToRad; }

}  // namespace

bool cPlayer::getLongBallScore(cDecisionResult* decisionResult, cSoccerEngine::specialShotTypes shotType,
                               cPlanData& planData, cControlInfo* controlInfo, float interceptTime, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getLongBallScore: no decision result");
    if (!team) throw std::logic_error("cPlayer::getLongBallScore: the player has no side");
    Ref<LongBallEvaluation> record = team->longBallScore(this, shotType, controlInfo, interceptTime, interval);
    if (!record) return false;
    cPlayer* receiver = record->player;
    if (!receiver) throw std::logic_error("cPlayer::getLongBallScore: the side's choice names no receiver");

    // Ahead of the receiver, pushed on towards the goal he attacks.
    const float fdir = static_cast<float>(team->goalDirection);
    Ref<v3d> target = receiver->getPosition(interval + kReceiverLead);
    const float g = 52.0f - target->vx * fdir;
    if (g > kPushStart && g < kPushEnd) target->vx += fdir * std::min((g - kPushStart) * kPushFactor, kPushMax);

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::LONG_BALL);
    plan->debugSelectedAction = "Longball " + std::to_string(receiver->playerNum);
    if (record->actionControl) plan->actions.push_back(record->actionControl);
    if (record->actionPositionBall) plan->actions.push_back(record->actionPositionBall);
    Ref<cActionLongball> action = makeRef<cActionLongball>(target, record->errorRadius);
    action->curl = getCrossCurl(target, interval);
    action->distLimit = kLongBallDistLimit;
    action->receiver = receiver;
    action->foot = record->foot;
    plan->actions.push_back(action);

    const float score = record->score;
    decisionResult->SetAsCompleted(score, plan);
    decisionResult->decisionData = nullptr;
    if (score >= planData.highScore) {
        planData.highScore = score;
        planData.highestScorer = cPlanData::eHighestScorer::LONG_BALL;
    }
    return true;
}

Ref<cPlayResult> cPlayer::longBall(cActionLongball* action) {
    if (!action || !action->passPos)
        throw std::invalid_argument("cPlayer::longBall: no long-ball action with a target");
    const float conf = confidence ? confidence->get(0.0f) : cConfidenceConstants::baseLevel;
    const float radius = action->errorRadius * (1.0f + kConfidenceFactor * (1.0f - conf));
    Ref<cPlayResult> result = longKick(action->passPos, action->angle, radius, action->pruneUp, nullptr, action->curl,
                                       false, action->distLimit, false);
    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    cStateInfo& info = *result->engineStateInfo;
    if (!info.has("PassTypeVal")) info.set("PassTypeVal", static_cast<std::int32_t>(2));
    if (!info.has("PassStart") && action->playerKickPos) info.set("PassStart", action->playerKickPos);
    if (!info.has("PassEnd")) info.set("PassEnd", action->passPos);
    result->action = actions::LONG_BALL;
    return longBallAftermath(result, action->passPos);
}

Ref<cPlayResult> cPlayer::longKick(v3d* vTarget, float angle, float radius, TeamID pruneUp,
                                   const std::vector<cPlayer*>* ignorePlayers, v3d* curl, bool clampWidth,
                                   float distLimit, bool throwin) {
    LongKickConfig config;
    config.vTarget = vTarget;
    config.angle = angle;
    config.radius = radius;
    config.pruneUp = pruneUp;
    if (ignorePlayers) config.ignorePlayers = *ignorePlayers;
    config.curl = curl;
    config.clampWidth = clampWidth;
    config.distLimit = distLimit;
    config.throwin = throwin;
    return longKick(config);
}

Ref<cPlayResult> cPlayer::longKick(LongKickConfig& config) {
    cMatch& m = matchOf(*this, "cPlayer::longKick");
    if (!config.vTarget) throw std::invalid_argument("cPlayer::longKick: no target");
    cRand& rand = *m.soccerEngine->rand;

    Ref<v3d> ballPos = m.ball->getPosition(0.0f);
    if (config.throwin) ballPos->vz = bodyHeight();

    // The error: a drawn share of the radius in a drawn direction.
    const float r = rand.Float();
    Ref<v3d> target = v3d::add(config.vTarget, rand.randXY(r * config.radius), true);
    // An error past a goal line comes back the other side of the aim.
    if (std::fabs(target->vx) > 52.0f) target->vx = 2.0f * config.vTarget->vx - target->vx;
    if (config.clampWidth) {
        if (target->vy > kWidthLimit) target->vy = kWidthClamp;
        if (target->vy < -kWidthLimit) target->vy = -kWidthClamp;
    }

    float dist = v3d::dist(ballPos, target);
    if (config.angle < 0.0f) config.angle = angleFromDistance(dist);
    // Too long a kick is shortened, not refused.
    if (dist > config.distLimit && dist > 0.0f) {
        Ref<v3d> along = v3d::scale(v3d::sub(target, ballPos, true), config.distLimit / dist, false);
        target = v3d::add(ballPos, along, true);
        dist = config.distLimit;
    }

    Ref<p3d> flight = calcKickFromAngle(config.angle, ballPos, target, kGravity, config.curl, 0.0f);
    m.ball->kick(flight, true, true);

    if (m.engineState != engineStates::KEEPER_KICK && !config.throwin) {
        Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(PlayerAnimation::PASS_LONG, m.time, UsingLeftFoot(),
                                                                  v3d::clone(config.vTarget), 0.0f);
        request->SetContactPoint(ballPos);
        TryAddPlayerAnimationBlended(request, false);
    }

    InterceptFreeBallConfig chase(flight);
    chase.timeStep = meConst::gTimeStep;
    chase.pruneUp = config.pruneUp;
    chase.challenge = true;
    chase.block = true;
    chase.ignore = config.ignorePlayers;
    chase.throwin = config.throwin;
    chase.intendedTarget = config.intendedPlayer;
    Ref<cPlayResult> result = interceptFreeBallNew(chase);

    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    result->engineStateInfo->set("PassStart", ballPos);
    result->engineStateInfo->set("PassEnd", m.ball->getPosition(result->t));
    return result;
}

Ref<cPlayResult> cPlayer::longBallAftermath(cPlayResult* result, v3d* passPos) {
    cMatch& m = matchOf(*this, "cPlayer::longBallAftermath");
    if (!result) throw std::invalid_argument("cPlayer::longBallAftermath: no result");
    if (!passPos) throw std::invalid_argument("cPlayer::longBallAftermath: no target");
    const bool succeeded = (result->action == actions::PASS || result->action == actions::LONG_BALL ||
                            result->action == actions::SPACE_BALL) &&
                           result->teamInPlay == team->homeAway;

    // A loose ball the keeper goes for becomes a fifty-fifty.
    if (m.teamInPlay != m.nextTeamInPlay && m.nextPlayerOnBall == 1) m.fiftyFiftyState = true;

    const float facing = cRot::vectorToAngle(getPosition(0.0f), passPos);
    rot = cRot::moveTo(rot->angle(0.0f), facing, rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
    rot->addSection(cRot::clamp(facing), 0.0f, 0.0f, 2.0f);
    rot->flag = 1;
    Ref<cPlayerAnimation> request =
        makeRef<cPlayerAnimation>(PlayerAnimation::PASS_LONG, m.time, false, v3d::clone(passPos), 0.0f);
    request->SetContactPoint(m.ball->getPosition(0.0f));
    TryAddPlayerAnimationBlended(request, false);

    if (form)
        form->AddWinOrLoss(kMidfieldAndForward, succeeded, &cConfidenceConstants::longBall, cFormConstants::longBall);

    if (Ref<cPlayResult> offside = team->checkOffsideNew(this, result->playerOnBall, result->teamInPlay, result->t))
        return offside;
    return Ref<cPlayResult>(result);
}

cPlayer::Foot cPlayer::longBallChooseFoot(v3d* ballPos, v3d* kickTarget, float interval) {
    if (preferredFoot != Foot::BOTH) return preferredFoot;
    return chooseFoot(static_cast<int>(cAction::Type::LONG_BALL), ballPos, kickTarget, interval);
}

Ref<cActionPositionBall> cPlayer::getLongKickOffsetInfo(Foot foot, v3d* targetPos, float interval,
                                                        PlayerAnimation anim, cPlayer* targetPlayer) {
    if (!targetPos) throw std::invalid_argument("cPlayer::getLongKickOffsetInfo: no target");
    // The touch moves the ball from where it lies by the step and the
    // ball's offset, and he runs to meet it there. With the ball at his feet
    // the step is taken from where he stands; a ball further off moves the
    // step's start towards the ball by as much as it lies beyond his feet,
    // so that his time to the spot is the time of the run he makes.
    Ref<v3d> p = getPosition(interval);
    Ref<v3d> base = v3d::clone(p);
    if (match && match->ball) {
        Ref<v3d> ball = match->ball->getPosition(interval);
        const float dx = ball->vx - p->vx;
        const float dy = ball->vy - p->vy;
        const float gap = std::sqrt(dx * dx + dy * dy);
        if (gap > kBallAtFeet) {
            const float share = (gap - kBallAtFeet) / gap;
            base->vx += dx * share;
            base->vy += dy * share;
        }
    }
    const float a = cRot::vectorToAngle(base, targetPos);
    const float turn = cMatchSetup::KICK_OFFSET_ANGLE.Value() * kDegToRad;
    Ref<v3d> step = cRot::angleToVector(foot == Foot::LEFT ? a - turn : a + turn);
    Ref<v3d> position = v3d::add(base, v3d::scale(step, cMatchSetup::KICK_OFFSET_DISTANCE.Value(), false), true);
    cMatch::clampToPitch(position, kPitchMargin);
    const float time = getInterceptPointTime(position, interval);
    Ref<v3d> ballOffset = getOffsetFromBall(a, foot, anim, time, true);
    Ref<v3d> travel =
        makeRef<v3d>(position->vx + ballOffset->vx - base->vx, position->vy + ballOffset->vy - base->vy, 0.0f);
    Ref<v3d> velocity =
        time > 0.0f ? v3d::scale(travel, 1.0f / time, false) : makeRef<v3d>(0.0f, 0.0f, 0.0f);

    Ref<cActionPositionBall> action = makeRef<cActionPositionBall>();
    action->velocity = velocity;
    action->position = position;
    action->time = time;
    action->height = controlHeight::FOOT;
    action->targetPos = targetPos;
    action->targetPlayer = targetPlayer;
    action->ballOffset = ballOffset;
    return action;
}

}  // namespace ME
