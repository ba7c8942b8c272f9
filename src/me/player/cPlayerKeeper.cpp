// What a goalkeeper does with a ball that comes to him: the KEEPER_ACTION
// option (a catch, or a punch when challenged for a high ball), the catch
// itself, the punch, the save of a shot he reached (held or pushed away),
// and the distribution at once of a ball he cannot keep in his area.
//
// Draws, in order: the punch's three (when a punch is planned); the save's
// one, then the deflection's two or three and those of the loose-ball
// search; the punch's loose-ball search and offside checks.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/team/cFormationOptions.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kPi = 3.1415927f;
constexpr std::int32_t kKeeper = static_cast<std::int32_t>(formPlayerTypes::keeper);
constexpr float kCatchScore = 4000000.0f;
constexpr float kPunchChallengeDistance = 2.0f;
constexpr float kPunchHeight = 1.5f;
constexpr float kWalkSpeed = 2.0f;
constexpr float kWalkOut = 2.0f;
constexpr int kMaxHeldSamples = 597;
constexpr float kGravity = 9.81f;
constexpr float kPunchTimeStep = 0.0666666f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->matchSetup || !p.match->soccerEngine->places)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    if (!p.team || !p.team->OtherTeam()) throw std::logic_error(std::string(who) + ": the player has no sides");
    return *p.match;
}

int sideIndex(TeamID side) { return side == TeamID::AWAY ? 1 : 0; }

Ref<cPlayResult> offsideOr(cPlayer& kicker, Ref<cPlayResult> r) {
    if (Ref<cPlayResult> o = kicker.team->checkOffsideNew(&kicker, r->playerOnBall, r->teamInPlay, r->t)) return o;
    if (Ref<cPlayResult> o = kicker.team->OtherTeam()->checkOffsideNew(&kicker, r->playerOnBall, r->teamInPlay, r->t))
        return o;
    return r;
}

// A ball taken in his hands and then let go flies on as it was: the held
// piece is taken off the ball again.
void releaseHeldBall(cBall& ball, p3d* held, float kickTimeBefore) {
    ball.chopEnd(std::nextafter(held->t, -std::numeric_limits<float>::infinity()));
    if (!ball.sections->empty()) ball.currentP3d = ball.sections->back();
    ball.kickTime = kickTimeBefore;
    ball.setPlayer(nullptr);
}

bool inside(const cRect& area, const v3d* p) {
    return p->vx >= area.topLeft->vx && p->vx <= area.bottomRight->vx && p->vy >= area.topLeft->vy &&
           p->vy <= area.bottomRight->vy;
}

// Both shapes react to the save until the result's time: through the
// formation parameters of the state, or (with the setting off) by moving
// both sides at once, the side in play first.
void formationsReactToSave(cPlayer& keeper, cMatch& m, cTeam* team, float time, v3d* ballPos, TeamID teamInPlay) {
    if (!MatchDebugSettings::Instance().debugFormationsFromOppositionPositions) {
        cFormationOptions options;
        options.maxTime = time;
        keeper.formationsToPos(ballPos, teamInPlay, &options);
        return;
    }
    m.formationParams.Set(FormationScenario::KeeperSave, team, time, ballPos, teamInPlay, 0.0f, 0.0f);
}

}  // namespace

// ---- the keeper's option on the ball -----------------------------------------------------

bool cPlayer::getKeeperActionScore(cDecisionResult* decision, bool preselect, float interval) {
    if (!decision) throw std::invalid_argument("cPlayer::getKeeperActionScore: no decision result");
    cMatch& m = matchOf(*this, "cPlayer::getKeeperActionScore");
    decision->SetAsConsidered();
    // Never a ball a team-mate other than number 1 played him.
    const std::int32_t from = preselect ? m.playerOnBall : m.prevPlayerOnBall;
    const TeamID fromSide = preselect ? m.teamInPlay : m.prevTeamInPlay;
    if (from != 1 && fromSide == team->homeAway) {
        decision->Reject("A team-mate played the ball");
        return false;
    }
    // A high ball under challenge is punched, anything else caught.
    Ref<cPlan> plan;
    const cNearest nearest = team->OtherTeam()->getClosePlayer2(getPosition(interval), interval, nullptr);
    if (nearest.player && nearest.dist <= kPunchChallengeDistance &&
        m.ball->getPosition(interval)->vz > kPunchHeight) {
        plan = makeRef<cPlan>(subPlan::PUNCH_BALL);
        plan->actions.push_back(makeRef<cActionPunchBall>(getPunchVelocity()));
    } else {
        plan = makeRef<cPlan>(subPlan::CATCH_BALL);
        plan->actions.push_back(makeRef<cActionCatchBall>());
    }
    decision->SetAsCompleted(cMatchSetup::MODDED_CATCH_WEIGHT->value * kCatchScore, plan);
    return true;
}

// ---- holding, punching and pushing away --------------------------------------------------

Ref<cPlayResult> cPlayer::keeperCatchBall(bool /*jumpingCatch*/, int goalDir, bool deflect) {
    cMatch& m = matchOf(*this, "cPlayer::keeperCatchBall");
    cBall& ball = *m.ball;
    const int dir = goalDir == 0 ? team->goalDirection : goalDir;

    // He has it.
    Ref<v3d> B0 = ball.getPosition(0.0f);
    const float kickTimeBefore = ball.kickTime;
    ball.setPlayer(this);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> ballVel = ball.getVelocity(0.0f);
    Ref<v3d> ballPos = ball.getPosition(0.0f);
    ball.kickP3d(ballPos, ballVel, false, false);
    Ref<p3d> held = ball.currentP3d;

    // A couple of steps out towards the edge of his area, facing up the pitch.
    Ref<v3d> here = v3d::pitchPos(dir, getPosition(0.0f), false);
    here->vz = 0.0f;
    Ref<v3d> towards = makeRef<v3d>(-42.0f - here->vx, -here->vy, 0.0f);
    if (v3d::length(towards) > 0.0f) v3d::normScale(towards, kWalkOut, false);
    Ref<v3d> spot = v3d::add(here, towards, true);
    clampToPenaltyArea(spot, 1.0f);
    v3d::pitchPos(dir, spot, false);
    float S = move(spot, 1, kWalkSpeed, 0.0f, 0.0f, 1.0f);
    if (S == 0.0f) S = run ? run->stop : 0.0f;
    rot = cRot::moveTo(rot->angle(0.0f), static_cast<float>(dir) * kPi / 2.0f, rot->angvel(0.0f), 0.0f, 0, 3.0f,
                       30.0f);

    if (team->homeAway != m.prevTeamInPlay) m.fiftyFiftyState = true;

    // Does the ball stay in his area all the way?
    SampleArray& buf = *ball.posList;
    const cRect& area = m.soccerEngine->places->penaltyArea[static_cast<std::size_t>(team->dirIndex)];
    bool kept = true;
    int n = 0;
    for (int i = 0; i < kMaxHeldSamples && i < static_cast<int>(buf.size()); ++i) {
        const float t = static_cast<float>(i) * meConst::gTimeStep;
        if (i > 0 && t > S) break;
        v3d::copy(ball.getPosition(t), buf[static_cast<std::size_t>(i)]);
        n = i + 1;
        if (!cSoccerEngine::isOnPitch(buf[static_cast<std::size_t>(i)], 0.0f)) break;
    }
    ball.posListLength = n;
    for (int i = 0; i < n; ++i)
        if (!inside(area, buf[static_cast<std::size_t>(i)])) kept = false;

    if (kept) {
        if (form)
            form->AddWinOrLoss(kKeeper, true, &cConfidenceConstants::keeperCatchBall, cFormConstants::keeperCatchBall);
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        if (B0->vz < 0.8f) {
            m.ScoopFlag = true;
            AddPlayerAnimation(PlayerAnimation::GK_SCOOP, m.time);
            info->set("Smother", true);
        } else if (B0->vz < bodyHeight()) {
            AddPlayerAnimation(PlayerAnimation::GK_CHEST_CATCH, m.time);
        } else {
            AddPlayerAnimation(PlayerAnimation::GK_JUMP_CATCH, m.time);
        }
        return cPlayResult::make(S, engineStates::KEEPER_KICK_PREPARE, info, team->homeAway, static_cast<actions>(0),
                                 playerNum);
    }

    // He cannot keep it: back to what he was doing, and the ball goes on.
    if (!isIndependent(0.0f)) removeRun();
    releaseHeldBall(ball, held, kickTimeBefore);
    if (deflect) return keeperDeflectBall(0.1f, 0);
    return selectKeeperAction();
}

Ref<cPlayResult> cPlayer::keeperPunchBall(cActionPunchBall* action) {
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::keeperPunchBall: no punch");
    cMatch& m = matchOf(*this, "cPlayer::keeperPunchBall");
    Ref<v3d> contact = m.ball->getPosition(0.0f);
    Ref<p3d> flight = calcFreeBall(action->velocity, kGravity, nullptr, 0.0f, nullptr);
    m.ball->kick(flight, true, true);
    InterceptFreeBallConfig config(flight);
    config.timeStep = kPunchTimeStep;
    Ref<cPlayResult> result = interceptFreeBallNew(config);
    result->action = actions::PUNCH_BALL;
    Ref<cPlayerAnimation> punch =
        makeRef<cPlayerAnimation>(PlayerAnimation::GK_PUNCH, m.time, UsingLeftFoot(), nullptr, 0.0f);
    punch->SetContactPoint(contact);
    TryAddPlayerAnimationBlended(punch, false);
    return offsideOr(*this, result);
}

Ref<cPlayResult> cPlayer::processKeeperMakingSave(bool shootout, int goalDir) {
    cMatch& m = matchOf(*this, "cPlayer::processKeeperMakingSave");
    if (!shootout && team->homeAway != m.teamInPlay) return nullptr;
    cBall& ball = *m.ball;
    cRand& rand = *m.soccerEngine->rand;

    // How hard the ball is to hold: its pace against his, how
    // suddenly it came, his handling, and one draw.
    Ref<v3d> ballVel = ball.getVelocity(0.0f);
    const float r = v3d::length(v3d::sub(ballVel, getVelocity(0.0f), true));
    const float dt = m.time - ball.getStartTime();
    const float u = rand.Float();
    Ref<v3d> shotPos = m.engineStateInfo ? m.engineStateInfo->tryV3d("shotPos") : nullptr;
    if (!shotPos) shotPos = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    const float D = v3d::dist(shotPos, ball.getPosition(0.0f));
    const float speed = v3d::length(ballVel);
    const float handling = attributes->handling.value;
    const float v = ((1.0f - handling) * 1.5f + 0.8f) * std::min(r / 20.0f, 1.0f) * (dt > 0.5f ? 1.0f : 1.5f - dt) -
                    (1.5f * u + 0.6f);

    // Pushed away, or held.
    Ref<cPlayResult> result;
    if (v > 0.0f || (speed > 25.0f && D < 8.0f) || shootout) {
        result = keeperDeflectBall(v > 0.0f ? v : 0.1f, goalDir);
        m.fiftyFiftyState = true;
    } else {
        result = keeperCatchBall(false, goalDir != 0 ? goalDir : team->goalDirection, true);
        ++m.debugCatches[static_cast<std::size_t>(sideIndex(team->homeAway))];
    }

    // Both shapes react until the result's time.
    if (!shootout)
        formationsReactToSave(*this, m, team, result->t, ball.getPosition(result->t), result->teamInPlay);

    // The keys the presentation and the restarts read.
    if (m.engineStateInfo) {
        const InfoValue* shotInfo = m.engineStateInfo->find("shotInfo");
        const InfoValue* saveMethod = m.engineStateInfo->find("saveMethod");
        if ((shotInfo || saveMethod) && !result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
        if (shotInfo && result->engineStateInfo->has("shotInfo")) result->engineStateInfo->set("shotInfo", *shotInfo);
        if (saveMethod) result->engineStateInfo->set("saveMethod", *saveMethod);
    } else {
        m.engineStateInfo = makeRef<cStateInfo>();
    }
    cPlayer* keeper = team->teamPos.get(1);
    m.engineStateInfo->set("keeper", static_cast<std::int32_t>(keeper ? keeper->playerNum : 0));
    return result;
}

Ref<cPlayResult> cPlayer::keeperDeflectBall(float /*controlTotal*/, int goalDir) {
    cMatch& m = matchOf(*this, "cPlayer::keeperDeflectBall");
    // Off his hands away from the ball's way in, kept out of his own goal.
    Ref<v3d> D = playerDeflectBallDirection(0.0f, goalDir);
    Ref<p3d> flight = calcFreeBall(D, kGravity, nullptr, 0.0f, nullptr);
    m.ball->kick(flight, true, true);
    // The dive shown is the one against the shot.
    // The side that shot: the previous side in play, which is never his own.
    const bool prevIsSide = m.prevTeamInPlay == TeamID::HOME || m.prevTeamInPlay == TeamID::AWAY;
    cTeam* shooting = prevIsSide && m.prevTeamInPlay != team->homeAway ? m.team(m.prevTeamInPlay) : team->OtherTeam();
    cPlayer* shooter = nullptr;
    if (m.prevEngineStateInfo)
        if (std::optional<std::int32_t> taker = m.prevEngineStateInfo->tryInt("shotTaker"))
            shooter = shooting->players.get(*taker);
    if (!shooter) shooter = shooting->players.get(m.prevPlayerOnBall);
    if (!shooter)
        throw std::logic_error("cPlayer::keeperDeflectBall: the side that shot has no player who took the shot");
    Ref<v3d> kickerStart = shooter->startPosition ? v3d::clone(shooter->startPosition) : shooter->getPosition(0.0f);
    Ref<v3d> keeperStart = startPosition ? v3d::clone(startPosition) : getPosition(0.0f);
    Ref<v3d> dive = CalculateDiveVector(kickerStart, keeperStart, m.ball->getPosition(0.0f));
    AddKeeperDiveAnimation(this, dive, m.time);
    if (form)
        form->AddWinOrLoss(kKeeper, true, &cConfidenceConstants::keeperDeflectBall, cFormConstants::keeperDeflectBall);
    InterceptFreeBallConfig config(flight);
    config.timeStep = meConst::gTimeStep;
    return interceptFreeBallNew(config);
}

// ---- distribution at once ----------------------------------------------------------------

Ref<cPlayResult> cPlayer::selectKeeperAction() {
    cMatch& m = matchOf(*this, "cPlayer::selectKeeperAction");
    using opt = eOnBallDecisions;
    Ref<cPlayerDecisions> decisions = makeRef<cPlayerOnBallDecisions>();
    playerDecisions = decisions;
    cPlanData planData;
    auto result = [&](opt o) { return decisions->results.at(static_cast<std::size_t>(o)).get(); };
    const auto openPlay = cSoccerEngine::specialShotTypes::OPEN_PLAY;

    getClearanceScore(result(opt::CLEARANCE), static_cast<int>(openPlay), planData, nullptr, 3.0f, 0.0f);
    if (!result(opt::CLEARANCE)->plan) {
        getLongBallScore(result(opt::LONG_BALL), openPlay, planData, nullptr, 3.0f, 0.0f);
        if (!result(opt::LONG_BALL)->plan)
            getSpaceBallScore(result(opt::SPACE_BALL), planData, nullptr, cSpaceballConfig::spaceBall, 3.0f, 0.0f);
    }

    cDecisionResult* best = decisions->GetHighestScoringResult(0.0f);
    cPlan* plan = best ? best->plan.get() : nullptr;
    if (plan && plan->intent == subPlan::LONG_BALL) {
        if (auto* kick = static_cast<cActionLongball*>(plan->findLastActionOfType(cAction::Type::LONG_BALL))) {
            kick->pruneUp = TeamID::BOTH;
            Ref<cPlayResult> r = longBall(kick);
            r->action = actions::KEEPER_KICK;
            return r;
        }
    }
    if (plan && plan->intent == subPlan::SPACE_BALL) {
        if (auto* kick = static_cast<cActionSpaceball*>(plan->findLastActionOfType(cAction::Type::SPACE_BALL))) {
            Ref<v3d> from = m.ball->getPosition(0.0f);
            Ref<cPlayResult> r = spaceBall(kick);
            if (!r->engineStateInfo) r->engineStateInfo = makeRef<cStateInfo>();
            cStateInfo& info = *r->engineStateInfo;
            if (!info.has("PassTypeVal")) info.set("PassTypeVal", static_cast<std::int32_t>(2));
            if (!info.has("PassStart")) info.set("PassStart", from);
            if (!info.has("PassEnd") && kick->passPos) info.set("PassEnd", kick->passPos);
            return r;
        }
    }
    // Nothing better: a long ball up the middle.
    Ref<cActionLongball> upfield =
        makeRef<cActionLongball>(makeRef<v3d>(static_cast<float>(team->goalDirection) * 5.0f, 0.0f, 0.0f), 10.0f);
    upfield->pruneUp = TeamID::BOTH;
    Ref<cPlayResult> r = longBall(upfield);
    r->action = actions::KEEPER_KICK;
    return r;
}

}  // namespace ME
