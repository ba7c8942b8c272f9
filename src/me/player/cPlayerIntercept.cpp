// The interception query asked of a player: his limits (acceleration from
// freshness, top speed with energy, a reaction delay when his side is not in
// play) taken from the player and the match, and the query of the pitch run
// with them. The query itself works on any person (pitch/cInterceptPoint).
#include "me/player/PlayerInterceptLimits.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cInterceptPoint.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/team/cTeam.h"

#include <stdexcept>
#include <string>

namespace ME {

namespace {

cPlayer& requirePlayer(cPerson* person, const char* who) {
    if (!person) throw std::invalid_argument(std::string(who) + ": no person given");
    auto* player = dynamic_cast<cPlayer*>(person);
    // The query reads player fields: an official has none.
    if (!player) throw std::logic_error(std::string(who) + " is a player's query; it was asked of an official");
    return *player;
}

}  // namespace

// The player's limits: acceleration from freshness (kept as his maximum
// acceleration), top speed with energy, and a reaction delay when his side
// is not the side in play.
InterceptLimits interceptLimitsOf(cPlayer& player, const char* who) {
    if (!player.match) throw std::logic_error(std::string(who) + ": the player belongs to no match");
    if (!player.team) throw std::logic_error(std::string(who) + ": the player belongs to no side");
    InterceptLimits l;
    const bool goalkeeper = player.currentTacticalPos == MatchdayTacticsData::TacticalPos::GK;
    l.accel = interceptAcceleration(player.freshness, goalkeeper);
    player.maximumAccel = l.accel;
    l.topSpeed = player.maxSpeed(true);
    l.stateTime = player.match->time;
    l.reactionTime = player.team->homeAway != player.match->teamInPlay ? player.GetReactionTime() : 0.0f;
    l.debugLines = &player.match->debugLines;
    l.side = player.team->homeAway;
    return l;
}

InterceptPointResult interceptPoint(cPerson* person, v3d* ballPos, float time, float /*tolerance*/, float interval,
                                    v3d* /*pos*/, v3d* /*vel*/, bool showDebugLine) {
    cPlayer& player = requirePlayer(person, "interceptPoint");
    return interceptPointWith(&player, interceptLimitsOf(player, "interceptPoint"), ballPos, time, interval,
                              showDebugLine);
}

InterceptPointResult interceptPointOld(cPerson* person, v3d* ballPos, float time, float tolerance, float interval,
                                       v3d* pos, v3d* vel, bool /*showDebugLine*/) {
    cPlayer& player = requirePlayer(person, "interceptPointOld");
    return interceptPointOldWith(&player, interceptLimitsOf(player, "interceptPointOld"), ballPos, time, tolerance,
                                 interval, pos, vel);
}

}  // namespace ME
