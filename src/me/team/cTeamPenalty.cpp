// The penalty awarded in open play, from the award until the kick. The side
// in play repeats the prepare state (ball to the spot, the taker to his
// run-up point, a wait until the area is clear, the step up) while both sides
// take their places outside the area and the defending keeper stands on his
// line; the kick is the taker's shot. The shoot-out uses the taker ranking
// and the spot of this file.
//
// The wait for a clear area is limited like the other restarts' waits: a
// player who cannot be moved out by the positioning (lying on the ground,
// held by his own run) would otherwise hold the match there for ever. When
// the limit has passed, whoever is still in the area is sent out and the
// kick is taken.
#include "me/team/cTeam.h"

#include "me/flow/actions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/SetPieceInfo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

using namespace setpiece;

// Distance from the centre of the pitch along x. The keeper's line below is at 52, so the ball
// lies 11 m in front of it; the sign comes from the direction of attack.
constexpr float kSpotX = 41.0f;
constexpr float kRunUpMin = 2.75f, kRunUpMax = 5.5f;
// Radians: 5 to 30 degrees off the straight line to goal.
constexpr float kAngleMin = 0.08726647f, kAngleMax = 0.5235988f;
constexpr float kRunUpLength = 5.0f;
// Compared with a squared distance, so the taker counts as at the ball within about 0.71 m of it.
constexpr float kAtBall2 = 0.5f;
constexpr float kWalk = 1.0f;
constexpr float kStep = 1.0f;
constexpr float kDribble = 9.0f;
constexpr float kPlacingStand = 0.5f;
constexpr float kPatience = 20.0f;     // s a penalty waits for a clear area at most
constexpr float kOutsideArea = 35.0f;  // m: where a player sent out of the area stops

// The angle is taken from the point passed in, not from where the player is now, so he can be
// turned for a place he is still moving to. The turn starts from his present angle and turning
// rate.
void faceBallFrom(cPlayer* p, v3d* from, v3d* ball) {
    const float angle = cRot::vectorToAngle(from, ball);
    p->rot = cRot::moveTo(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
}

cTeam* opponentsOf(const cTeam& t, cMatch* m) {
    return t.otherTeam ? t.otherTeam : m->team(cSoccerEngine::otherTeam(t.homeAway));
}

}  // namespace

// ---- spot and takers ----------------------------------------------------------------------

std::array<Ref<v3d>, 2> cTeam::getPenaltyBallAndKickerPos(cPlayer* taker, int direction) {
    if (!taker) throw std::invalid_argument("cTeam::getPenaltyBallAndKickerPos: no taker");
    cRand& rand = *soccerEngine->rand;
    // A direction of 0 means the side's own direction of attack.
    const int d = direction != 0 ? direction : goalDirection;
    Ref<v3d> spot = makeRef<v3d>(kSpotX * static_cast<float>(d), 0.0f, 0.0f);
    const float s = rand.minMax(kRunUpMin, kRunUpMax);
    const float a = rand.minMax(kAngleMin, kAngleMax);
    cPlayer::Foot foot = taker->preferredFoot;
    // A two-footed taker costs a further random draw. Callers that read just the spot, element 1
    // of the result, still use up the draws for length and angle, so adding or dropping a call
    // shifts the random sequence that follows.
    if (foot == cPlayer::Foot::BOTH) foot = rand.list(std::vector<cPlayer::Foot>{cPlayer::Foot::RIGHT, cPlayer::Foot::LEFT});
    Ref<v3d> v = makeRef<v3d>(s, 0.0f, 0.0f);
    // Called for its effect on v. The foot decides to which side of the straight line the run-up
    // swings.
    v3d::rotateXY(v, foot == cPlayer::Foot::RIGHT ? -a : a, false);
    // The x part is mirrored so that the run-up starts on the midfield side of the ball at either
    // end. With s = 4 and an angle of 30 degrees it begins 3.46 m back: x = 37.54 when d is 1,
    // -37.54 when d is -1.
    Ref<v3d> runUp = d < 1 ? makeRef<v3d>(spot->vx + v->vx, spot->vy + v->vy, 0.0f)
                           : makeRef<v3d>(spot->vx - v->vx, spot->vy + v->vy, 0.0f);
    return {runUp, spot};
}

// Rank 0 is the best taker. The sort is stable, so outfield players with equal penalty values keep
// the order of the players map, and a given rank names the same man from call to call while the
// squad and the values stay the same.
int cTeam::getBestPenaltyTaker(int rank) const {
    std::vector<cPlayer*> ranked;
    for (const auto& [num, p] : players) ranked.push_back(p);
    // Among equals the keeper comes last, as for a corner.
    const int keeper = keeperNumOrNone();
    std::stable_sort(ranked.begin(), ranked.end(), [keeper](const cPlayer* a, const cPlayer* b) {
        const float pa = a->attributes->penalties.value, pb = b->attributes->penalties.value;
        return pa > pb || (pa == pb && b->playerNum == keeper && a->playerNum != keeper);
    });
    // An empty squad ends here too, since rank 0 is then already out of range.
    if (rank < 0 || static_cast<std::size_t>(rank) >= ranked.size())
        throw std::out_of_range("cTeam::getBestPenaltyTaker: rank " + std::to_string(rank) + " of " +
                                std::to_string(ranked.size()) + " players");
    return ranked[static_cast<std::size_t>(rank)]->playerNum;
}

int cTeam::getAvailablePenaltyTaker() const {
    cMatch* m = match();
    if (homeAway == m->managedTeam && inst) {
        // The instruction counts positions from 0 and teamPos from 1, so a stored 9 picks position
        // 10. An empty position or a player number of 0 falls through to the ranking.
        cPlayer* p = teamPos.get(inst->penaltytaker.value + 1);
        if (p && p->playerNum != 0) return p->playerNum;
    }
    return getBestPenaltyTaker(0);
}

bool cTeam::matchReadyForPenalty(int takerNum) const {
    cMatch* m = match();
    // The taker is left out by player number and the defending keeper by position 1. This side's
    // own keeper is tested like everyone else, and both loops look at the area this side attacks.
    for (const auto& [num, p] : players)
        if (num != takerNum && soccerEngine->inPenaltyArea(p->getPosition(0.0f), goalDirection)) return false;
    for (const auto& [pos, p] : opponentsOf(*this, m)->teamPos)
        if (pos != 1 && soccerEngine->inPenaltyArea(p->getPosition(0.0f), goalDirection)) return false;
    return true;
}

// Applies the same exemptions as matchReadyForPenalty, so whoever blocks the kick there is moved
// here. Returns the longest of the moves, or 0 if nobody was inside.
float cTeam::clearPenaltyArea(int takerNum) {
    cMatch* m = match();
    const float dir = static_cast<float>(goalDirection);
    float longest = 0.0f;
    auto sendOut = [&](cPlayer* p) {
        Ref<v3d> at = p->getPosition(0.0f);
        if (!soccerEngine->inPenaltyArea(at, goalDirection)) return;
        p->syncToState();
        // He keeps his y and leaves straight towards midfield: from (45, 10) with dir 1 he goes to
        // (35, 10).
        Ref<v3d> out = makeRef<v3d>(kOutsideArea * dir, at->vy, 0.0f);
        longest = std::max(longest, p->moveToX(out, 0.0f, cNewRun::jogSpeed));
        p->standStill(0.1f);
        p->playerMoved(true, true);
    };
    for (const auto& [num, p] : players)
        if (num != takerNum) sendOut(p);
    for (const auto& [pos, p] : opponentsOf(*this, m)->teamPos)
        if (pos != 1) sendOut(p);
    return longest;
}

// Places both sides for a state of the given length and returns that length unchanged. Each side
// is put in formation first and then corrected for encroachment, because the correction has to
// work on the places the formation has just given.
float cTeam::formationsToPenalty(cPlayer* taker, int /*playerOnBall*/, float time) {
    cMatch* m = match();
    cTeam* opponents = opponentsOf(*this, m);
    Ref<v3d> spot = getPenaltyBallAndKickerPos(taker, 0)[1];
    cFormationOptions options;
    options.maxTime = time;
    const float keepOut = m->matchSetup->dimensions.wall;
    formationToBallPos(spot, m->teamInPlay, &options);
    fixEncroachment(spot, keepOut, time, "pen");
    opponents->formationToBallPos(spot, m->teamInPlay, &options);
    opponents->fixEncroachment(spot, keepOut, time, "pen");
    // A keeper already marked as moved in this state keeps that move; otherwise he heads for the
    // middle of his goal line.
    if (cPlayer* keeper = opponents->teamPos.get(1); keeper && !keeper->moved) {
        keeper->syncToState();
        Ref<v3d> line = makeRef<v3d>(52.0f * static_cast<float>(goalDirection), 0.0f, 0.0f);
        keeper->headFor(line, time, cMatchSetup::movements.at("jog"));
        keeper->standStill(0.1f);
        keeper->playerMoved(true, true);
    }
    return time;
}

// ---- the penalty's states ------------------------------------------------------------------

void cTeam::processPenalty() {
    cMatch* m = match();
    // The side in play moves both teams, so the call for the other side must do nothing or the
    // state would be handled twice.
    if (m->teamInPlay != homeAway) return;
    const cStateInfo* info = m->engineStateInfo.get();
    cTeam* opponents = opponentsOf(*this, m);

    int takerNum = intOr(info, "takerNum", 0);
    // Covers the first state, where no number has been stored yet, and a stored taker who is no
    // longer among the players.
    if (!players.get(takerNum)) takerNum = getAvailablePenaltyTaker();
    cPlayer* taker = players.get(takerNum);
    if (!taker) throw std::logic_error("cTeam::processPenalty: the side has nobody to take the penalty");
    Ref<v3d> spot = getPenaltyBallAndKickerPos(taker, 0)[1];
    // Progress lives in the state info, not in the team: these values are written to the next
    // state's info at the end and read back here. A negative waitStart means that the wait has not
    // begun.
    bool doneRunDown = boolOr(info, "doneRunDown", false);
    float waitStart = floatOr(info, "waitStart", -1.0f);

    float duration = 0.0f;
    int onBall = taker->playerNum;
    bool resting = false;
    // While the taker is busy with a run of his own he gets no orders. The state is repeated after
    // a second with the ball holder, the run-up flag and the wait unchanged.
    if (taker->isIndependent(0.0f)) {
        duration = kStep;
        onBall = m->playerOnBall;
    } else if (!ballOnSpot(spot)) {
        const cDeadballPlayerNum got = bringBallToSpot(taker, spot, kDribble, kPlacingStand);
        duration = got.time;
        onBall = got.playerNum;
        // A ball off the spot undoes the preparation: once it is back, the taker has to go to his
        // run-up point again and the wait is timed afresh.
        doneRunDown = false;
        waitStart = -1.0f;
    } else {
        resting = true;
        taker->syncToState();
        Ref<v3d> at = taker->getPosition(0.0f);
        // The next three cases follow one another over successive states: go to the run-up point,
        // wait there and step up, kick. The distance to the spot separates the last two: 5 m away
        // gives 25, above 0.5, while a taker who has stepped up is near 0.
        if (!doneRunDown) {
            Ref<v3d> runUp = m->getKickerPos(spot, goalDirection, taker, kRunUpLength);
            duration = taker->moveTo(runUp, kWalk);
            faceBallFrom(taker, runUp, spot);
            doneRunDown = true;
        } else if (v3d::distSquaredXY(at, spot) > kAtBall2) {
            // The clock starts when he is first found waiting at his run-up point, so the walk
            // there does not count. With a start at 100 and waits of 1 s, the state at 120 still
            // waits (20 is not above 20) and the one at 121 sends the others out.
            if (waitStart < 0.0f) waitStart = m->time;
            bool ready = matchReadyForPenalty(taker->playerNum);
            if (!ready && m->time - waitStart > kPatience) {
                clearPenaltyArea(taker->playerNum);
                // The area is not tested again, since those sent out have just been given their
                // moves. The step up happens in this same state.
                ready = true;
            }
            if (ready) {
                duration = taker->moveTo(spot, cNewRun::jogRange());
                faceBallFrom(taker, at, spot);
                if (cPlayer* keeper = opponents->teamPos.get(1)) {
                    // The keeper is stopped and headed for the place he is already at, which holds
                    // him there during the step up.
                    keeper->startVelocity = makeRef<v3d>(0.0f, 0.0f, 0.0f);
                    keeper->syncToState();
                    keeper->headFor(keeper->startPosition, duration, cNewRun::sprintRange());
                }
            } else {
                taker->standStill(0.1f);
                duration = kStep;
            }
        } else {
            // The kick.
            Ref<cActionShoot> shot = makeRef<cActionShoot>(nullptr);
            shot->specialType = cSoccerEngine::specialShotTypes::PEN;
            shot->foot = taker->spotKickFoot;
            Ref<cPlayResult> result = taker->shoot(shot);
            if (!result) throw std::logic_error("cTeam::processPenalty: the penalty gave no result");
            // The result may come without state info, and the flag below needs somewhere to go.
            if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
            result->engineStateInfo->set("endDeadballSpeedUp", true);
            setMatchState(result);
            Ref<v3d> ballThen = m->ball->getPosition(result->t);
            // After the shot the ball may belong to the other side. Unless the result names the
            // opponents, this side counts as in play.
            cTeam* inPlay = result->teamInPlay == opponents->homeAway ? opponents : this;
            cTeam* other = inPlay == this ? opponents : this;
            cFormationOptions options;
            if (cPlayer* onBallThen = inPlay->players.get(result->playerOnBall))
                options.playersToIgnore.push_back(onBallThen->teamPos);
            inPlay->formationToBallPos(ballThen, result->teamInPlay, &options);
            other->formationToBallPos(ballThen, result->teamInPlay, nullptr);
            m->stateType = cAction::Type::SHOOT;
            m->action = actions::PENALTY;
            // Returning here skips the code below, which would queue another prepare state over
            // the outcome of the shot.
            return;
        }
    }

    formationsToPenalty(taker, onBall, duration);

    Ref<cStateInfo> next = makeRef<cStateInfo>();
    next->set("type", std::string("pen"));
    next->set("takerNum", static_cast<std::int32_t>(taker->playerNum));
    next->set("doneRunDown", doneRunDown);
    next->set("waitStart", waitStart);
    next->set("penDirection", static_cast<std::int32_t>(goalDirection));
    next->set("kickPos", v3d::clone(spot));
    if (resting) next->set("endDeadballSpeedUp", true);
    m->nextEngineState = engineStates::PENALTY_PREPARE;
    m->nextEngineStateInfo = next;
    // The duration found above sets when the next prepare state begins. The team in play stays the
    // same, so this side handles that state as well.
    m->nextStateTime = m->time + duration;
    m->nextTeamInPlay = m->teamInPlay;
    m->nextPlayerOnBall = onBall;
    m->action = actions::NONE;
}

}  // namespace ME
