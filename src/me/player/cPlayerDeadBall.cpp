// The next state when a ball a player has just played leaves the pitch,
// goes in or strikes the frame: the state code, and the dead-ball
// information the restart and goal handlers read.
#include "me/player/cPlayer.h"

#include "me/flow/GoalScoredData.h"
#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayResult.h"
#include "me/team/cTeam.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace ME {

namespace {

// A boundary hit with this value in boundaryInfo[0] is a goal; any other value puts the ball out
// of play.
constexpr int kGoalCrossing = 2;

cPlayerID idOf(std::int32_t playerNum, TeamID team) { return cPlayerID(playerNum, team); }

}  // namespace

// Returns false and leaves the result untouched when the path meets nothing. The caller therefore
// sets its normal outcome first: dribble() fills in PLAYER_IN_CONTROL, and a hit here overwrites
// the state, its details and the time. Call it once per roll, because a goal is also added to the
// match's list on the way.
bool cPlayer::rollGoesDead(cPlayResult& result, const SampleArray& points, float timeStep) {
    if (!match || !match->ball) throw std::logic_error("cPlayer::rollGoesDead: the player belongs to no match");
    cBall& ball = *match->ball;
    std::optional<cCollisionInfo> coll = p3d::collidePoints(points, &ball, ball.posListLength, true, timeStep, 0.0f);
    if (!coll) return false;
    Ref<cStateInfo> dead = createDeadBallEngineStateInfo(*coll);
    result.engineState = dead->getInt("engineState");
    result.engineStateInfo = dead->getDictionary("engineStateInfo");
    result.t = coll->t;
    return true;
}

Ref<cStateInfo> cPlayer::createDeadBallEngineStateInfo(const cCollisionInfo& collision) {
    if (!match) throw std::logic_error("cPlayer::createDeadBallEngineStateInfo: the player belongs to no match");
    cMatch& m = *match;
    if (!collision.pPos) throw std::invalid_argument("cPlayer::createDeadBallEngineStateInfo: no collision point");
    // The sign of x towards the goal the home side attacks. Both the defending and the scoring
    // side are worked out from it.
    const int homeDir = m.team(TeamID::HOME)->goalDirection;

    // A collision that is not a boundary hit keeps this code, so the frame is the fallback.
    std::int32_t code = engineStates::HITTING_POST;
    if (collision.hitBoundary) {
        if (collision.boundaryInfo[0] == kGoalCrossing) {
            code = engineStates::GOAL;
            m.goalsScored.push_back(makeRef<GoalScoredData>(m.time, v3d::clone(collision.pPos).get()));
        } else {
            code = engineStates::OUT_OF_PLAY;
        }
    }

    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("deadBall"));
    info->set("pVel", collision.pVel);
    info->set("pPos", v3d::clone(collision.pPos));
    // The key is set in both cases, with an empty value for a hit on the frame.
    if (collision.hitBoundary)
        info->set("boundaryInfo", std::vector<std::int32_t>{collision.boundaryInfo[0], collision.boundaryInfo[1]});
    else
        info->set("boundaryInfo", std::monostate{});
    info->set("post", static_cast<std::int32_t>(collision.postIndex));
    // With homeDir 1, a ball at x = 52 gives 52 > 0, so AWAY defends; at x = -52 HOME does. An x
    // of exactly 0 also gives HOME.
    const TeamID defending = collision.pPos->vx * static_cast<float>(homeDir) > 0.0f ? TeamID::AWAY : TeamID::HOME;
    cPlayer* keeper = m.team(defending)->teamPos.get(1);
    info->set("keeper", static_cast<std::int32_t>(keeper ? keeper->playerNum : 0));

    std::vector<cPlayerID> players;
    // The goal is tested before the save and rebound states, so a goal scored out of either gets a
    // fresh pair instead of the passed-on one.
    if (code == engineStates::GOAL) {
        const TeamID scoring = collision.pPos->vx * static_cast<float>(homeDir) < 0.0f ? TeamID::AWAY : TeamID::HOME;
        players.push_back(idOf(m.playerOnBall, m.teamInPlay));
        // Taken from the side that gains the goal, which for an own goal is not the side of the
        // player on the ball. Without a previous teammate the player on the ball fills both
        // entries, so the list still holds two.
        cPlayer* previous = m.team(scoring)->previousTeammate;
        players.push_back(previous ? idOf(previous->playerNum, scoring) : idOf(m.playerOnBall, m.teamInPlay));
        info->set("players", players);
    } else if (m.engineState == engineStates::KEEPER_MAKING_SAVE || m.engineState == engineStates::HITTING_POST) {
        // Passed on from the save or the rebound: who played the ball before it.
        const InfoValue* before = m.engineStateInfo ? m.engineStateInfo->find("players") : nullptr;
        if (!before)
            throw std::out_of_range("cPlayer::createDeadBallEngineStateInfo: the state has no \"players\" to pass on");
        info->set("players", *before);
    } else {
        players.push_back(idOf(m.playerOnBall, m.teamInPlay));
        players.push_back(idOf(m.prevPlayerOnBall, m.prevTeamInPlay));
        info->set("players", players);
    }

    Ref<cStateInfo> result = makeRef<cStateInfo>();
    result->set("engineState", code);
    result->set("engineStateInfo", info);
    return result;
}

}  // namespace ME
