/*
 * Turns one engine state into the small UI events that the overlay's widgets count and show.
 * Install registers a callback that passes each non-null state to Generate, which reads the state
 * and its optional info and emits on the UI bus at once. Nothing is remembered between calls, so
 * handing over the same state twice would emit its events twice.
 */
#include "match/overlay/MatchStateUIEvents.h"

#include "match/MatchStateUIEventGenerator.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/cTimescale.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>

namespace overlay {

namespace {
using S = ME::engineStates;
constexpr int OWN_GOAL = 4;

// True only for a stored bool that is true; no info, no such key or another type reads as false.
bool InfoBool(const ME::cStateInfo* info, const char* key) {
    const ME::InfoValue* v = info ? info->find(key) : nullptr;
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b && *b;
}
}  // namespace

void MatchStateUIEvents::Install() {
    MatchStateUIEventGenerator::SetListener([](ME::cState* state) {
        if (state) Generate(*state);
    });
}

void MatchStateUIEvents::Uninstall() { MatchStateUIEventGenerator::SetListener({}); }

void MatchStateUIEvents::Generate(const ME::cState& state) {
    ME::MatchdayEventManager& bus = UIBus();
    const TeamID team = state.teamInPlay;
    const int player = state.playerOnBall;
    const float scale = ME::cTimescale::TIMER_SCALE();
    // Clock times and spell lengths go out multiplied by the same scale, so listeners can compare
    // them.
    const float time = state.clockTime * scale;
    const ME::cStateInfo* info = state.engineStateInfo.get();

    if (state.engineState == S::GOAL) {
        const ME::InfoValue* v = info ? info->find("players") : nullptr;
        const auto* players = v ? std::get_if<std::vector<ME::cPlayerID>>(v) : nullptr;
        if (!players || players->empty()) {
            Debug::LogError("MatchStateUIEvents.Generate(): a goal state without its scorer; no score event");
        } else {
            const ME::cPlayerID& scorer = players->front();
            // The info cannot be null here, because the scorer was found in it. A missing goal
            // type counts as 0, an ordinary credit to the scorer's own side.
            const int goalType = info->tryInt("goalType").value_or(0);
            TeamID credited = scorer.team;
            // Only the side is swapped: an own goal by home player 5 goes out as an away goal that
            // still carries number 5.
            if (goalType == OWN_GOAL) credited = credited == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
            bus.Emit(ME::MatchdayScoreEvent(credited == TeamID::HOME, scorer.playerNum, time, goalType));
        }
    } else if (state.prevAction == ME::actions::SHOOT) {
        const bool blocked = InfoBool(info, "shotBlocked");
        // A blocked shot is never reported as on target, even when the info sets both flags.
        const bool onTarget = !blocked && InfoBool(info, "shotOnTarget");
        // The last argument tells from the next state that this shot scores. The goal state itself
        // takes the branch above, so it adds no second shot.
        bus.Emit(ME::MatchdayShotEvent(team == TeamID::HOME, player, time, onTarget, blocked,
                                       state.nextEngineState == S::GOAL));
    }
    if (state.engineState == S::CORNER) bus.Emit(ME::MatchdayCornerEvent(team == TeamID::HOME, player, time));
    // A card shown: the booked player's side and number are the state's
    // own ("team", "playerNum"), not the side in play. A second booking
    // sends him off, so it counts as a red card.
    if (state.engineState == S::YELLOW_CARD || state.engineState == S::SECOND_YELLOW_CARD ||
        state.engineState == S::RED_CARD) {
        std::optional<TeamID> booked = info ? info->tryTeam("team") : std::nullopt;
        // The side may be stored as a team or as a plain number; the number is tried only when the
        // first form gives nothing.
        if (!booked && info)
            if (const std::optional<std::int32_t> n = info->tryInt("team")) booked = static_cast<TeamID>(*n);
        const std::optional<std::int32_t> number = info ? info->tryInt("playerNum") : std::nullopt;
        if (booked && number && *number >= 0)
            bus.Emit(ME::MatchdayCardEvent(*booked == TeamID::HOME, *number, time, state.engineState != S::YELLOW_CARD));
        else
            Debug::LogError("MatchStateUIEvents.Generate(): a card state without its booked player; no card event");
    }
    if (state.engineState == S::SUB_END || state.engineState == S::TACTICS_END)
        bus.Emit(ME::MatchdayEvent::TacticsImplemented());
    // The spell's length in match-clock seconds, like its time.
    const float length = std::max(0.0f, state.time - state.prevStateTime) * scale;
    // Sent for every state, even one of no length. With times 40 and 37.5 and a scale of 2 the
    // length is 5; a previous time later than the state's own gives 0 and not a negative spell.
    bus.Emit(ME::MatchdayPossessionEvent(length, team, player));
}

}  // namespace overlay
