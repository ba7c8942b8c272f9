/*
 * Takes a snapshot of a match for the officials and answers their questions from it. of() copies
 * the engine states with their info records and the clock times, looks up both sides, the ball and
 * the landmarks, and lists each side's persons on the pitch. The other methods use only those
 * fields, but sides, ball, places and persons are plain pointers the view does not own, so it must
 * not outlive the match, and goal directions are read live from the team.
 */
#include "me/pitch/cOfficialsView.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

cOfficialsView cOfficialsView::of(cMatch* match) {
    if (!match) throw std::logic_error("officials: the official belongs to no match");
    cOfficialsView v;
    v.engineState = match->engineState;
    v.engineStateInfo = match->engineStateInfo;
    v.nextEngineState = match->nextEngineState;
    v.nextEngineStateInfo = match->nextEngineStateInfo;
    v.prevEngineState = match->prevEngineState;
    v.prevEngineStateInfo = match->prevEngineStateInfo;
    v.time = match->time;
    v.nextStateTime = match->nextStateTime;
    // Uses find, not operator[], so asking for an absent side yields null and adds no empty entry
    // to the match's map.
    auto side = [match](TeamID id) -> cTeam* {
        auto it = match->teams.find(id);
        return it == match->teams.end() ? nullptr : it->second.get();
    };
    v.home = side(TeamID::HOME);
    v.away = side(TeamID::AWAY);
    v.teamInPlay = side(match->teamInPlay);
    v.ball = match->ball.get();
    v.places = match->soccerEngine ? match->soccerEngine->places.get() : nullptr;
    // Index 0 is HOME and index 1 is AWAY; playersOf depends on this order.
    cTeam* sides[2] = {v.home, v.away};
    for (int i = 0; i < 2; ++i) {
        if (!sides[i]) continue;
        // Room for the whole side at once: a view is taken for every step of
        // every official, and a list grown from empty took five allocations.
        std::vector<cPerson*>& list = v.onPitch[static_cast<std::size_t>(i)];
        list.reserve(sides[i]->teamPos.size());
        // Empty positions are skipped, so the list can be shorter than teamPos and its indices are
        // not position numbers.
        for (const auto& entry : sides[i]->teamPos)
            if (entry.second) list.push_back(entry.second);
    }
    return v;
}

int cOfficialsView::actingState() const {
    // During a tackle the state queued behind it counts as the acting one. actingInfo makes the
    // same choice, so the two must change together or state and info stop matching.
    return engineState == engineStates::TACKLE ? nextEngineState : engineState;
}

cStateInfo* cOfficialsView::actingInfo() const {
    return engineState == engineStates::TACKLE ? nextEngineStateInfo.get() : engineStateInfo.get();
}

int cOfficialsView::playGoalDirection() const {
    if (!teamInPlay) throw std::logic_error("officials: the view has no side in play");
    return teamInPlay->goalDirection;
}

int cOfficialsView::homeGoalDirection() const {
    if (!home) throw std::logic_error("officials: the view has no HOME side");
    return home->goalDirection;
}

const std::vector<cPerson*>& cOfficialsView::playersOf(const cTeam* team) const {
    // A shared empty list, because the method returns a reference that must stay valid after the
    // call.
    static const std::vector<cPerson*> none;
    if (!team) return none;
    if (team->homeAway == TeamID::HOME) return onPitch[0];
    if (team->homeAway == TeamID::AWAY) return onPitch[1];
    return none;
}

const cPlaces& cOfficialsView::requirePlaces() const {
    if (!places) throw std::logic_error("officials: the view has no pitch landmarks");
    return *places;
}

}  // namespace ME
