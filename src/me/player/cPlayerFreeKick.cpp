// The free-kick taker at the ball decides and strikes the kick. A usable
// answer of the user at the kick's pause decides it; otherwise the kind of
// free kick does: a direct free kick is a shot, a wide one a cross, any other
// a short choice between a pass, a cross and a long ball. The free kick never
// dribbles: a kick that would come to nothing (an input that names no kick,
// no scoring option) becomes a pass to the nearest team-mate, so the side's
// free-kick step always has a next state.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/SetPieceInfo.h"
#include "me/team/SetPieceInput.h"
#include "me/team/cTeam.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using freeKickTypes = cTeam::freeKickTypes;

constexpr float kDirectHalfWidth = 20.0f;  // m: beyond this from the long axis a free kick is indirect
constexpr float kDirectDepth = 26.0f;      // m into the opponents' half before a kick may be direct
constexpr float kPassAllowed = 5.0f;       // m into the opponents' half up to which a pass is always scored
constexpr float kPassChance = 0.2f;
constexpr float kCrossAim = 13.0f;
constexpr float kNoIntercept = 100.0f;

cDecisionResult* resultOf(cPlayerDecisions& set, eOnBallDecisions option) {
    return set.results.at(static_cast<std::size_t>(option)).get();
}

}  // namespace

Ref<cPlan> cPlayer::selectFreekickAction(cSoccerEngine::specialShotTypes specialShotType,
                                         const std::vector<int>* /*ignore*/) {
    if (!match || !match->ball || !team) throw std::logic_error("cPlayer::selectFreekickAction: no match");
    if (!onBallPlayerDecisions)
        throw std::logic_error("cPlayer::selectFreekickAction: the player has no on-ball decision set");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;
    m.prevActionTemp = m.prevAction;
    m.prevEngineStateTemp = m.prevEngineState;
    m.engineStateInfoTemp = m.engineStateInfo;
    Ref<v3d> B = m.ball->getPosition(0.0f);
    playerDecisions = onBallPlayerDecisions;
    cPlayerDecisions& set = *onBallPlayerDecisions;
    set.Reset();
    prevDecisionSet = eDecisionSet::ON_BALL;
    set.decisionTime = m.time;
    cPlanData planData;
    planData.scoreVariance = 0.0f;
    cDecisionResult* passes = resultOf(set, eOnBallDecisions::PASS_FORWARDS);
    bool scorePass = B->vx * static_cast<float>(team->goalDirection) < kPassAllowed;
    if (!scorePass) scorePass = rand.Float() < kPassChance;
    if (scorePass)
        getBestPassScore(passes, planData, nullptr, true, specialShotType, kNoIntercept, 0.0f);
    else
        passes->Reject("No passes allowed beyond 5m into the opposition half, further than this, it failed a 20% "
                       "dice roll");
    getCrossScore(resultOf(set, eOnBallDecisions::CROSS), specialShotType, planData, nullptr, kNoIntercept, 0.0f);
    getLongBallScore(resultOf(set, eOnBallDecisions::LONG_BALL), specialShotType, planData, nullptr, kNoIntercept,
                     0.0f);
    const float concentration = attributes ? attributes->concentration.value : 0.0f;
    cDecisionResult* winner = set.GetHighestScoringResult(3.0f - 3.0f * concentration);
    if (winner != cDecisionConstants::EMPTY_RESULT && winner->scoreData.score > 0.0f) {
        set.bestDecisionIndex = winner->type;
        if (!winner->plan) throw std::logic_error("cPlayer::selectFreekickAction: the winning option holds no plan");
        return winner->plan;
    }
    float score = 1.0f;
    Ref<v3d> direction = findBestDribble(score, false, 0.0f);
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
    plan->actions.push_back(makeRef<cActionDribble>(direction));
    return plan;
}

Ref<cPlayResult> cPlayer::freeKick(cTeam::freeKickTypes type, cStateInfo* options) {
    if (!match || !match->ball || !team) throw std::logic_error("cPlayer::freeKick: no match");
    cMatch& m = *match;
    const cMatchSetup& setup = *m.matchSetup;
    const float dir = static_cast<float>(team->goalDirection);

    std::vector<int> wall;
    setpiece::intListOf(options, "ignorePlayers", wall);
    Ref<v3d> B = m.ball->getPosition(0.0f);
    if (std::fabs(B->vy) > kDirectHalfWidth || B->vx * dir < kDirectDepth) type = freeKickTypes::INDIRECT;

    // A pass to the nearest team-mate: the kick of last resort.
    auto passToNearest = [&](bool freeKickPass) {
        const std::vector<int> notMe{playerNum};
        cPlayer* receiver = team->players.get(team->getClosePlayer(startPosition, 0.0f, &notMe));
        if (!receiver) throw std::logic_error("cPlayer::freeKick: the taker has no team-mate to pass to");
        Ref<cActionPass> action = makeRef<cActionPass>(receiver, nullptr, setup.kick.place, Foot::RIGHT, true,
                                                       PlayerAnimation::NONE, false, freeKickPass ? 1 : 0);
        return pass(action);
    };
    auto longBallOf = [&](cPlan& plan) -> Ref<cPlayResult> {
        auto* lb = dynamic_cast<cActionLongball*>(plan.findLastActionOfType(cAction::Type::LONG_BALL));
        if (!lb) throw std::logic_error("cPlayer::freeKick: the long-ball plan holds no long ball");
        lb->foot = chooseFoot(static_cast<int>(cAction::Type::LONG_BALL), B, lb->passPos, 0.0f);
        return longBall(lb);
    };

    // The user's input, when it names a kick the taker can make.
    if (MatchInput* input = validSetPieceInput(m)) {
        switch (input->type) {
            case MatchInput::Type::Long_Ball: {
                auto& in = static_cast<MatchInputLongPass&>(*input);
                Ref<cActionLongball> lob =
                    makeRef<cActionLongball>(makeRef<v3d>(in.target.vx, in.target.vy, in.target.vz), 0.0f);
                lob->speedRange.max = lob->speedRange.min + (lob->speedRange.max - lob->speedRange.min) * in.power;
                if (lob->pruneUp == TeamID::UNDEFINED) lob->pruneUp = team->homeAway;
                Ref<cPlayResult> r = longBall(lob);
                CheckAndInsertControlAnim();
                if (!moved) pause(0.7f, indyTypes::PASSING);
                return r;
            }
            case MatchInput::Type::Shoot: {
                Ref<cActionShoot> shot = makeRef<cActionShoot>(nullptr);
                Ref<cPlayResult> r = shoot(shot);
                CheckAndInsertControlAnim();
                if (!moved) {
                    syncToState();
                    newRun->slowToStop(20.0f, 0.1f);
                    setNewRun();
                    setIndependent(indyTypes::PASSING, 0.0f, 0.0f);
                }
                return r;
            }
            case MatchInput::Type::Pass: {
                auto& in = static_cast<MatchInputPass&>(*input);
                if (in.playerNum >= 0) {
                    cPlayer* receiver = nullptr;
                    for (const auto& [num, p] : team->players)
                        if (num == in.playerNum) {
                            receiver = p;
                            break;
                        }
                    // A receiver who is not on the pitch makes the input no answer.
                    if (!receiver) break;
                    const cRange range(setup.kick.strike.min,
                                       setup.kick.strike.min + (setup.kick.strike.max - setup.kick.strike.min) *
                                                                   in.power);
                    Ref<v3d> target = receiver->receiveBallPos(m.ball->startPosition, range.min, range.max, 0.0f);
                    Ref<cActionPass> action = makeRef<cActionPass>(receiver, target, range, Foot::RIGHT, true,
                                                                   PlayerAnimation::NONE, false, 0);
                    Ref<cPlayResult> r = pass(action);
                    CheckAndInsertControlAnim();
                    if (!moved) pause(0.5f, indyTypes::PASSING);
                    return r;
                }
                Ref<cActionSpaceball> space =
                    makeRef<cActionSpaceball>(makeRef<v3d>(in.target.vx, in.target.vy, in.target.vz), nullptr, 0.0f);
                space->speedRange.min = in.power;
                space->customInput = true;
                space->alongGround = in.alongGround;
                space->forceTurnover = in.forceTurnover;
                space->curl = makeRef<v3d>(in.curl.vx, in.curl.vy, in.curl.vz);
                Ref<cPlayResult> r = spaceBall(space);
                CheckAndInsertControlAnim();
                if (!moved && !in.alongGround) pause(0.7f, indyTypes::PASSING);
                return r;
            }
            default:
                // A dribble (or any other kind) is no kick: the taker chooses as without input.
                break;
        }
    }

    // By the kind of free kick.
    switch (type) {
        case freeKickTypes::WIDE: {
            if (Ref<cPlan> plan = crossBall(kCrossAim, nullptr, 0.0f)) return longBallOf(*plan);
            return passToNearest(false);
        }
        case freeKickTypes::DIRECT: {
            Ref<cActionShoot> shot = makeRef<cActionShoot>(nullptr);
            shot->specialType = cSoccerEngine::specialShotTypes::FREE_KICK;
            shot->ignorePlayers.assign(wall.begin(), wall.end());
            shot->foot = spotKickFoot;
            return shoot(shot);
        }
        case freeKickTypes::INDIRECT: {
            Ref<cPlan> plan = selectFreekickAction(cSoccerEngine::specialShotTypes::FREE_KICK, nullptr);
            if (plan->intent == subPlan::LONG_BALL) return longBallOf(*plan);
            if (plan->intent == subPlan::PASS) {
                auto* p = dynamic_cast<cActionPass*>(plan->findLastActionOfType(cAction::Type::PASS));
                if (!p) throw std::logic_error("cPlayer::freeKick: the pass plan holds no pass");
                p->freeKick = true;
                return pass(p);
            }
            return passToNearest(true);
        }
        case freeKickTypes::LONG:
        default:
            return nullptr;
    }
}

}  // namespace ME
