// The staged moments before play in which a side moves as a group: the
// match's first states (the walk-out with the presentation's intro, then the
// walk to the kick-off formation) and the return to the kick-off places,
// which the match also asks for when it is set up, after a goal and at half
// time. Two line-up walks that nothing calls are kept with them.
#include "me/team/cTeam.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kShakeDuration = 12.0f;  // s of the walk-out with the intro
constexpr float kFaceRunLimit = 15.0f;   // s of a run the facing follows
constexpr float kWalkOutSpeed = 4.0f;    // m/s of the dormant line-up walks
constexpr float kHandshakeSpeed = 12.0f;

// The point pushed out radially to at least r from the centre spot; one on
// the spot first moves 1 m towards the side's own goal.
void keepOutOfCircle(v3d* p, float r, int goalDirection) {
    float d = std::sqrt(p->vx * p->vx + p->vy * p->vy);
    if (d >= r) return;
    if (d == 0.0f) {
        p->vx = -static_cast<float>(goalDirection);
        d = 1.0f;
    }
    p->vx = p->vx / d * r;
    p->vy = p->vy / d * r;
}

// The keep-possession write with a duration and no information.
void keepPossession(cMatch& m, int nextState, float duration) {
    m.nextEngineState = nextState;
    m.nextEngineStateInfo = nullptr;
    m.nextStateTime = m.time + duration;
    m.nextTeamInPlay = m.teamInPlay;
    m.nextPlayerOnBall = m.playerOnBall;
}

}  // namespace

// ---- the first states -------------------------------------------------------------------

void cTeam::processLineup() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    switch (m->engineState) {
        case engineStates::MATCH_FIRST_STATE:
            keepPossession(*m,
                           m->hooks().LaunchingTutorial() ? engineStates::TUTORIAL_PASSSHOOT_PREPARE
                                                          : engineStates::KICKOFF_LINEUP_SHAKE,
                           cMatchSetup::StateDurations::FIRST_STATE);
            break;
        case engineStates::KICKOFF_LINEUP_SHAKE: {
            // The intro plays unless the match is played out quickly, shown
            // in the online highlight mode, or resumed after a reconnection.
            const SeController& scene = m->sceneController();
            if (!scene.InFastMode() && !scene.InGVXMode() && !m->hooks().ConnectionWasAReconnect())
                m->hooks().StartGameIntro([] {});
            keepPossession(*m, engineStates::KICKOFF_LINEUP_TO_FORMATION, kShakeDuration);
            break;
        }
        case engineStates::KICKOFF_LINEUP_TO_FORMATION: {
            float theirs = 0.0f;
            float ours = 0.0f;
            otherTeam->returnPlayersToKickOffPositions(3, homeAway, &theirs, true, true, false);
            returnPlayersToKickOffPositions(3, homeAway, &ours, true, true, false);
            keepPossession(*m, engineStates::KICK_OFF_PREPARE, std::max(theirs, ours));
            break;
        }
        default:
            // Run once when the side is set up: the tutorial's first state has no line-up.
            break;
    }
}

// ---- kick-off places --------------------------------------------------------------------

std::array<int, 2> cTeam::returnPlayersToKickOffPositions(int speed, TeamID teamInPlay, float* retTime, bool notMoved,
                                                          bool faceTheBall, bool dontMoveKicker) {
    cMatch* m = match();
    const cMatchSetup& setup = *m->matchSetup;
    const std::vector<v2d> F = formationToOwnHalf(formationMetres);
    const float R = setup.dimensions.penwall;
    const bool inPlay = teamInPlay == homeAway;
    const float dir = static_cast<float>(goalDirection);

    // Targets in the pitch frame.
    const std::vector<int> onPitch = getPlayersOnPitch(nullptr);
    std::vector<Ref<v3d>> targets;
    targets.reserve(onPitch.size());
    for (int num : onPitch) {
        cPlayer* p = players.get(num);
        const v2d& place = F.at(static_cast<std::size_t>(p->teamPos - 1));
        Ref<v3d> t = makeRef<v3d>(place.x * dir, place.y * dir, 0.0f);
        if (!inPlay) keepOutOfCircle(t, R, goalDirection);
        targets.push_back(t);
    }
    // Measured on the formation places.
    Ref<v3d> centre = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    const std::array<int, 2> K =
        getClosestPlayers(centre, nullptr, nullptr, &F, -std::numeric_limits<float>::infinity());

    float longest = 0.0f;
    for (std::size_t i = 0; i < onPitch.size(); ++i) {
        cPlayer* p = players.get(onPitch[i]);
        Ref<v3d>& target = targets[i];
        if (inPlay) {
            if (p->playerNum == K[0]) {
                target = dontMoveKicker ? v3d::clone(p->startPosition) : makeRef<v3d>(-dir, 0.0f, 0.0f);
                target->vz = 0.0f;
            } else {
                keepOutOfCircle(target, R, goalDirection);
            }
        }
        if (!p->moved && p->getIndyType(0.0f) != indyTypes::OCCUPIED) {
            float arrival = 0.0f;
            if (speed >= 1 && speed <= 3) {
                const float s = cRun::randSpeed(speed == 1 ? "walk" : speed == 2 ? "jog" : "sprint");
                arrival = p->move(target, 1, s, 0.0f, 0.0f, 1.0f);
                // He stands on his place once he is there.
                cRun::addSection(p->run, p->run->stop, target, v3d::cache.Get());
            } else {
                arrival = p->move(target, 0, 0.0f, 0.0f, 0.0f, 1.0f);
                if (notMoved) p->moved = false;
            }
            p->runFromFormation = true;
            longest = std::max(longest, arrival);
        }
        if (v3d::dist(p->startPosition, target) > 0.5f) p->rot = cRot::rotFromRun(p, p->rot->angle(0.0f), kFaceRunLimit);
        if (faceTheBall) cRot::append(p, cRot::vectorToAngle(target, centre), 0.0f, 30.0f, 1, 0.0f, 0.0f);
    }
    if (retTime) retTime[0] = longest;
    return K;
}

// ---- dormant line-up walks --------------------------------------------------------------

float cTeam::lineupPlayer(cTeam* side, int playerIdx, int count, float delay) {
    cMatch* m = match();
    cRand& rand = *m->soccerEngine->rand;
    // The draw is made whether or not the player is there.
    Ref<v3d> jitter = rand.randXY(0.3f);
    cPlayer* p = side ? side->teamPos.get(playerIdx) : nullptr;
    if (!p) return 0.1f;
    const float dir = static_cast<float>(side->goalDirection);
    const cMatchSetup& setup = *m->matchSetup;
    Ref<v3d> tunnel = v3d::clone(setup.dimensions.tunnel);
    tunnel->vx -= 1.5f * dir;
    p->syncToState();
    p->newRun->teleport(tunnel, v3d::cache.Get(), cMatch::simTime);
    p->standStill(delay);
    p->moveTo(makeRef<v3d>(-2.0f * dir, -21.0f, 0.0f), kWalkOutSpeed);
    Ref<v3d> spot = makeRef<v3d>(-2.0f * dir - 1.5f * dir * static_cast<float>(count) + jitter->vx,
                                 -21.0f + 3.0f + jitter->vy, 0.0f);
    p->moveTo(spot, kWalkOutSpeed);
    p->rot = cRot::rotFromRun(p->newRun, p->rot->angle(0.0f), kFaceRunLimit);
    cRot::append(p, 0.0f, 0.0f, 30.0f, 1, 0.0f, 0.0f);
    return p->newRun->stop - cMatch::simTime;
}

float cTeam::shakeHands(cTeam* side, int playerIdx, int /*count*/, float delay) {
    cPlayer* p = side ? side->teamPos.get(playerIdx) : nullptr;
    if (!p) return 0.1f;
    p->syncToState();
    p->standStill(delay);
    p->moveTo(makeRef<v3d>(0.0f, -19.0f, 0.0f), kWalkOutSpeed);
    p->moveTo(makeRef<v3d>(-20.0f, -19.0f, 0.0f), kWalkOutSpeed);
    const float line = p->newRun->stop - cMatch::simTime;
    const std::vector<v2d> F = formationToOwnHalf(formationMetres);
    const v2d& place = F.at(static_cast<std::size_t>(playerIdx - 1));
    const float dir = static_cast<float>(goalDirection);
    p->moveTo(makeRef<v3d>(-place.x * dir, -place.y * dir, 0.0f), kHandshakeSpeed);
    return line;
}

}  // namespace ME
