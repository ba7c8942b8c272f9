// The goal kick, from the ball crossing the goal line off an attacker until
// the keeper kicks it. The prepare state repeats: the ball is brought to the
// spot and placed, the keeper walks to his run-up point, waits for the
// opponents to leave the area around the ball and steps up. The kick is
// short to a free team-mate or long to a flank chosen by the attacking style,
// or where the user aimed it at an answered pause.
#include "me/team/cTeam.h"
#include "me/team/RestartInput.h"
#include "me/team/AttackingStyleInForce.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using KickType = cTeam::eGoalKickType;

constexpr float kShortChance = 0.2f;
// A squared distance, so the limit is about 0.71 m. It decides both whether the carried ball is
// close enough to be put down and whether the keeper has reached the ball to kick it.
constexpr float kAtSpot = 0.5f;           // m^2 (horizontal)
constexpr float kOnTheBall = 1.0f;        // m between the player on the ball and the ball
constexpr float kPlaceTime = 0.5f;        // s to put the ball down
constexpr float kMaxRunUp = 5.0f;         // m behind the ball
constexpr float kWaitStep = 1.0f;         // s of one state waiting for the opponents
// Compared strictly: an opponent 1.4 s away rules the receiver out, one exactly 2.0 s away does
// not.
constexpr float kSafeReceiver = 2.0f;     // s no opponent may reach the short receiver within
constexpr float kNoIntercept = 100.0f;
// A short goal kick's pass is scored as one of open play.
constexpr cSoccerEngine::specialShotTypes kGoalKickPassType = cSoccerEngine::specialShotTypes::OPEN_PLAY;

float horizontalDistSq(v3d* a, v3d* b) {
    const float dx = a->vx - b->vx;
    const float dy = a->vy - b->vy;
    return dx * dx + dy * dy;
}

// Attaches the ball to the holder and restarts its motion from its own present position and
// velocity.
void holdBall(cBall& ball, cPlayer* holder) {
    ball.setPlayer(holder);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> vel = ball.getVelocity(0.0f);
    Ref<v3d> pos = ball.getPosition(0.0f);
    ball.kickP3d(pos, vel, false, false);
}

// The facing is computed from the point given, not from where the player stands, so a caller can
// pass the end of a run and have him face the ball on arrival.
void faceBall(cPlayer* p, v3d* from, v3d* ball) {
    p->rot = cRot::moveTo(p->rot->angle(0.0f), cRot::vectorToAngle(from, ball), p->rot->angvel(0.0f), 0.0f, 0,
                          cRot::maxSpeed, cRot::maxAcc);
}

std::string infoType(const cStateInfo* info) {
    const InfoValue* v = info ? info->find("type") : nullptr;
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

// Accepts the value as an enum entry or as a plain integer; an absent key or another type gives
// nullopt, and the caller then picks the default.
std::optional<KickType> storedKickType(const cStateInfo* info) {
    const InfoValue* v = info ? info->find("kickType") : nullptr;
    if (!v) return std::nullopt;
    if (const auto* e = std::get_if<InfoEnum>(v)) return static_cast<KickType>(e->value);
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<KickType>(*i);
    return std::nullopt;
}

// A whole number may be held as an integer, so both forms are read.
std::optional<float> storedFloat(const cStateInfo* info, const char* key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return std::nullopt;
    if (const auto* f = std::get_if<float>(v)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

// A missing key or a value of another type counts as false.
bool storedBool(const cStateInfo* info, const char* key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b && *b;
}

// These keys are the sequence's only memory between states: processGoalKick reads them back at its
// next call. A value that must survive has to be written here and read there under the same key
// and type.
void writeKeys(cStateInfo& info, v3d* spot, KickType kickType, v3d* target, bool doneRunDown, float waitStart) {
    info.set("kickPos", Ref<v3d>(spot));
    info.setEnum("kickType", eInfoDictionaryTypes::gkType, static_cast<std::int32_t>(kickType));
    info.set("targetPos", Ref<v3d>(target));
    info.set("doneRunDown", doneRunDown);
    info.set("waitStart", waitStart);
}

}  // namespace

// The spot lies on the front line of the goal area, 1 m inside its corner, on the side where the
// ball went out. With an area 5.5 deep and 18.3 wide, goalDirection 1 and a crossing at y -10, it
// is (-46.5, -8.15). A null crossing point or y 0 takes the positive side.
Ref<v3d> cTeam::getGoalKickPos(v3d* crossingPoint) const {
    const cMatchSetup& setup = *match()->matchSetup;
    const float depth = setup.dimensions.goalarea.x;
    const float width = setup.dimensions.goalarea.y;
    const float side = !crossingPoint || crossingPoint->vy >= 0.0f ? 1.0f : -1.0f;
    return makeRef<v3d>(static_cast<float>(goalDirection) * (depth - 52.0f), side * (width / 2.0f - 1.0f), 0.0f);
}

// Draws the kind of kick and, for a long one, the landing point. The number and order of the draws
// depend on the branch, so reordering them changes everything drawn later from the same generator.
void cTeam::getGoalKickTargetPos(eGoalKickType& kickType, Ref<v3d>& targetPos) {
    cRand& rand = *soccerEngine->rand;
    // The attacking style of the side in play's tactics in force, pending changes left out.
    const int style = attackingStyleInForce(*match());
    const float r = rand.Float();
    if (r < kShortChance) {
        kickType = eGoalKickType::SHORT;
        // A short kick finds its receiver only when it is taken. The point is still non-null,
        // because processGoalKick takes a stored target as the sign that the kick has already been
        // drawn.
        targetPos = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        return;
    }
    kickType = eGoalKickType::LONG;
    const float dx = rand.Float();
    // Between 2.5 and 7.5 m beyond the halfway line, once the sign of goalDirection is applied
    // below.
    float x = 5.0f + (dx - 0.5f) * 5.0f;
    float y = 0.0f;
    switch (style) {
        // Either flank with equal chance, 25 to 35 m from the middle: b = 0.8 gives 33, and a toss
        // of 0.5 or more makes it -33.
        case 2: {
            const float b = rand.Float();
            const float toss = rand.Float();
            const float s = toss < 0.5f ? 1.0f : -1.0f;
            y = ((b - 0.5f) * 10.0f + 30.0f) * s;
            break;
        }
        case 3: y = (rand.Float() - 0.5f) * 10.0f - 30.0f; break;
        case 4: y = (rand.Float() - 0.5f) * 10.0f + 30.0f; break;
        // Down the middle, at most 7.5 m to either side.
        case 5: y = (rand.Float() - 0.5f) * 15.0f; break;
        // Nearly the whole width, up to 31.2 m to either side.
        default: y = (rand.Float() - 0.5f) * 39.0f * 1.6f; break;
    }
    x *= static_cast<float>(goalDirection);
    targetPos = makeRef<v3d>(x, y, 0.0f);
}

// Plays the long ball and its animation. Unless aimAtPlayer is set, targetPlayer is overwritten
// with the team-mate closest to the target, and the ball is aimed at his position instead of the
// point passed in. With aimAtPlayer the caller's player and point are both kept.
Ref<cPlayResult> cTeam::longGoalKick(v3d* targetPos, cPlayer* taker, cPlayer*& targetPlayer, float errorRadius,
                                     bool aimAtPlayer) {
    cMatch* m = match();
    if (!targetPos || !taker) throw std::invalid_argument("cTeam::longGoalKick: no target or no taker");
    Ref<v3d> target = v3d::clone(targetPos);
    if (!aimAtPlayer) {
        // Position 1 is left out of the search, so the keeper cannot pick himself as receiver.
        const std::vector<int> notTheKeeper{1};
        targetPlayer = players.get(getClosePlayer(target, 0.0f, &notTheKeeper));
        if (targetPlayer) target = targetPlayer->getPosition(0.0f);
    }
    // Read before longKick, so that the animation's contact point is where the ball lay before the
    // kick.
    Ref<v3d> contact = m->ball->getPosition(0.0f);
    Ref<v3d> curl = taker->getCrossCurl(target, 0.0f);
    Ref<cPlayResult> result =
        taker->longKick(target, -1.0f, errorRadius, TeamID::UNDEFINED, nullptr, curl, false, 1000.0f, false);
    if (!result) throw std::logic_error("cTeam::longGoalKick: the kick gave no result");
    Ref<cPlayerAnimation> request =
        makeRef<cPlayerAnimation>(PlayerAnimation::PASS_LONG, m->time, taker->UsingLeftFoot(), v3d::clone(target), 0.0f);
    request->SetContactPoint(contact);
    taker->TryAddPlayerAnimationBlended(request, false);
    if (targetPlayer && otherTeam) otherTeam->block(targetPlayer, result->t);
    return result;
}

// Each call plays one step, chosen from the ball's place, doneRunDown and the keeper's distance to
// the spot: bring the ball, walk to the run-up point, wait or step up, then kick. All but the kick
// schedule GOAL_KICK_PREPARE again and return. The side not in play returns at once.
void cTeam::processGoalKick() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    m->currentSetPiece = eFormationSetPiece::GOAL_KICK;
    cBall& ball = *m->ball;
    const cStateInfo* info = m->engineStateInfo.get();
    cPlayer* keeper = teamPos.get(1);
    if (!keeper) throw std::logic_error("cTeam::processGoalKick: the side has no goalkeeper on the pitch");

    // The stored spot, target and run-up flag are used only if a goal kick state wrote them; on
    // the first call the information still belongs to the state before.
    const bool ours = infoType(info) == "goalKick";
    Ref<v3d> spot = ours && info->tryV3d("kickPos") ? v3d::clone(info->tryV3d("kickPos")) : nullptr;
    if (!spot) {
        Ref<v3d> crossing = info ? info->tryV3d("pPos") : nullptr;
        spot = getGoalKickPos(crossing ? crossing : makeRef<v3d>(0.0f, 0.0f, 0.0f));
    }
    bool doneRunDown = ours && storedBool(info, "doneRunDown");
    Ref<v3d> target = ours ? info->tryV3d("targetPos") : nullptr;
    KickType kickType = KickType::LONG;
    // The draw is made once and then carried along; drawing in each prepare state would change the
    // target and use up random numbers while the keeper waits.
    if (target) {
        target = v3d::clone(target);
        kickType = storedKickType(info).value_or(KickType::LONG);
    } else {
        getGoalKickTargetPos(kickType, target);
    }
    float waitStart = storedFloat(info, "waitStart").value_or(-1.0f);

    // Captures by reference, so doneRunDown and waitStart must be updated before the call to reach
    // the next state.
    auto prepare = [&](float duration, int onBall, bool speedUpOver) {
        Ref<cStateInfo> next = makeRef<cStateInfo>();
        next->set("type", std::string("goalKick"));
        writeKeys(*next, spot, kickType, target, doneRunDown, waitStart);
        if (speedUpOver) next->set("endDeadballSpeedUp", true);
        m->nextEngineState = engineStates::GOAL_KICK_PREPARE;
        m->nextEngineStateInfo = next;
        m->nextStateTime = m->time + duration;
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = onBall;
        m->action = static_cast<actions>(0);
        m->formationParams.Set(FormationScenario::GoalKick, m->team(TeamID::HOME), duration, target, m->teamInPlay,
                               0.0f, 0.0f);
    };

    // The ball is brought to the spot.
    if (!ballOnSpot(spot)) {
        // A ball off the spot cancels the progress made: the run-up and the wait start afresh once
        // it has been placed.
        doneRunDown = false;
        waitStart = -1.0f;
        Ref<v3d> ballNow = ball.getPosition(0.0f);
        cPlayer* onBall = players.get(m->playerOnBall);
        const bool near = onBall && horizontalDistSq(onBall->getPosition(0.0f), ballNow) <= kOnTheBall * kOnTheBall;
        float duration = 0.0f;
        int nextOnBall = keeper->playerNum;
        if (near && onBall == keeper) {
            keeper->syncToState();
            // Still more than about 0.71 m away, the keeper jogs to the spot with the ball; a
            // later state then takes the other branch and puts it down.
            if (horizontalDistSq(ballNow, spot) > kAtSpot) {
                holdBall(ball, keeper);
                duration = keeper->moveToAndRotate(spot, cRun::jogSpeed, -1.0f);
            } else {
                if (cPlayer* holder = ball.getPlayer(0.0f)) {
                    Ref<cPlayerAnimation> place = makeRef<cPlayerAnimation>(PlayerAnimation::PLACE_BALL, m->time);
                    holder->TryAddPlayerAnimationBlended(place, false);
                }
                keeper->standStill(0.1f);
                ball.setPlayer(nullptr);
                ball.move(spot);
                duration = kPlaceTime;
            }
        } else if (near) {
            // Someone else stands at the ball and passes it on; the next player on the ball is
            // already the keeper.
            duration = giveBallToPlayer(onBall, keeper, spot, 0.0f);
        } else {
            // Nobody is at the ball. The player named for the next state comes from the retrieval
            // and need not be the keeper.
            const cDeadballPlayerNum fetched = retrieveDeadball(keeper, spot);
            nextOnBall = fetched.playerNum;
            duration = fetched.time;
        }
        prepare(duration, nextOnBall, false);
        return;
    }

    // The ball rests on the spot.
    keeper->syncToState();
    Ref<v3d> keeperAt = keeper->getPosition(0.0f);
    if (!doneRunDown) {
        Ref<v3d> runUp = m->getKickerPos(spot, goalDirection, keeper, kMaxRunUp);
        const float duration = keeper->moveTo(runUp, cNewRun::walkSpeedRange[0]);
        // Faces from the run-up point, where the walk ends, not from where he stands now.
        faceBall(keeper, runUp, spot);
        doneRunDown = true;
        prepare(duration, keeper->playerNum, true);
        return;
    }
    // With the run-up done, distance alone tells the remaining steps apart: beyond about 0.71 m he
    // is still waiting, within it he has stepped up and kicks.
    if (horizontalDistSq(keeperAt, spot) > kAtSpot) {
        // Negative means the wait has not begun. The first waiting state stamps the time and later
        // ones keep it: a wait begun at 100 s is still measured from 100 at 103 s.
        if (waitStart < 0.0f) waitStart = m->time;
        float duration = kWaitStep;
        if (matchReadyForFreeKick(spot, waitStart)) {
            const float speed = cNewRun::jogRange();
            duration = keeper->moveTo(spot, speed);
            faceBall(keeper, keeperAt, spot);
        } else {
            keeper->standStill(0.1f);
        }
        prepare(duration, keeper->playerNum, true);
        return;
    }

    // The kick. 1.
    m->currentSetPiece = eFormationSetPiece::NONE;
    Ref<cPlayResult> result;
    cPlayer* receiver = nullptr;
    // The user's kick goes where he aimed it.
    if (Ref<MatchInputPass> in = answeredPassInput(*m)) {
        // Overrides a drawn short kick, so that the keys written below describe the kick the user
        // chose.
        kickType = KickType::LONG;
        target = makeRef<v3d>(in->target.vx, in->target.vy, in->target.vz);
        result = longGoalKick(target, keeper, receiver, 1.0f, false);
    }
    if (!result && kickType == KickType::SHORT) {
        keeper->playerDecisions = keeper->onBallPlayerDecisions;
        keeper->playerDecisions->Reset();
        cPlayer::cPlanData planData;
        cDecisionResult* passes =
            keeper->playerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::PASS_FORWARDS)).get();
        Ref<cPlan> plan = keeper->getBestPassScore(passes, planData, nullptr, true,
                                                   kGoalKickPassType,
                                                   kNoIntercept, 0.0f);
        // The pass is taken from the end of the plan. An empty plan, or a last action of another
        // kind, leaves pass null and leads to the fallback kick.
        cAction* last = plan && !plan->actions.empty() ? plan->actions.back().get() : nullptr;
        auto* pass = dynamic_cast<cActionPass*>(last);
        if (pass && pass->receiver && otherTeam) {
            const cClosestPlayer first = otherTeam->firstToPoint(pass->receiver->getPosition(0.0f), nullptr, 0.0f);
            // No opponent found counts as free. A refused receiver leaves result empty, which is
            // what triggers the long fallback.
            if (!(first.player && first.time < kSafeReceiver)) {
                pass->freeKick = true;
                receiver = pass->receiver;
                result = keeper->pass(pass);
            }
        }
    } else if (!result) {
        result = longGoalKick(target, keeper, receiver, 1.0f, false);
    }
    if (!result) {
        // No safe short pass: a long kick just into the opponents' half.
        Ref<v3d> fallback = makeRef<v3d>(5.0f * static_cast<float>(goalDirection), 0.0f, 0.0f);
        // Aimed with an error radius of 4 instead of the 1 used for a chosen long kick.
        result = longGoalKick(fallback, keeper, receiver, 4.0f, false);
    }
    if (!result) throw std::logic_error("cTeam::processGoalKick: the kick gave no result");

    // The kick may already carry information; the goal kick's keys are added to it rather than
    // replacing it, and this happens before setMatchState takes the result.
    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    writeKeys(*result->engineStateInfo, spot, kickType, target, doneRunDown, waitStart);
    result->engineStateInfo->set("endDeadballSpeedUp", true);
    setMatchState(result);
    m->action = actions::GOAL_KICK;
    m->formationParams.Set(FormationScenario::GoalKick, m->team(TeamID::HOME), result->t, target, m->teamInPlay, 0.0f,
                           0.0f);
}

}  // namespace ME
