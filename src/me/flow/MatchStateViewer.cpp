/*
 * Turns a match's stateHistory into plain text, building the whole string afresh on each call and
 * keeping nothing in between. Print walks the history twice, first for the span in the heading and
 * then for one StateLine per entry, which gets its fields from TeamLetter and the two local
 * helpers. Rounding to two decimals affects the text only; comparisons use the full values.
 */
#include "me/flow/MatchStateViewer.h"

#include "me/flow/actions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ME {

namespace {

std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// A value outside the listed cases leaves the switch and yields "?", so StateLine always has a
// string to append.
const char* actionName(actions a) {
    switch (a) {
        case actions::PASS: return "PASS";
        case actions::DRIBBLE: return "DRIBBLE";
        case actions::TACKLE: return "TACKLE";
        case actions::INTERCEPT: return "INTERCEPT";
        case actions::INTERCEPT_DRIBBLE: return "INTERCEPT_DRIBBLE";
        case actions::SHOOT: return "SHOOT";
        case actions::NONE: return "NONE";
        case actions::CONTROL: return "CONTROL";
        case actions::FOUL: return "FOUL";
        case actions::FAILED_TACKLE: return "FAILED_TACKLE";
        case actions::LONG_BALL: return "LONG_BALL";
        case actions::PUNCH_BALL: return "PUNCH_BALL";
        case actions::SPACE_BALL: return "SPACE_BALL";
        case actions::CROSS: return "CROSS";
        case actions::OFFSIDE: return "OFFSIDE";
        case actions::TURN: return "TURN";
        case actions::POSITION_BALL: return "POSITION_BALL";
        case actions::THROW_IN: return "THROW_IN";
        case actions::KEEPER_KICK: return "KEEPER_KICK";
        case actions::GOAL_KICK: return "GOAL_KICK";
        case actions::PENALTY: return "PENALTY";
    }
    return "?";
}

}  // namespace

const char* MatchStateViewer::TeamLetter(int team) {
    switch (team) {
        case -1: return "U";
        case 0: return "H";
        case 1: return "A";
        case 2: return "B";
        default: return "D";
    }
}

std::string MatchStateViewer::StateLine(const cState& s, int index) {
    std::string what = std::string(TeamLetter(static_cast<int>(s.teamInPlay))) + std::to_string(s.playerOnBall) + " ";
    // Only a player-in-control state shows its action: side 0, player 7 and PASS give "H7
    // (P)PASS".
    if (s.engineState == engineStates::PLAYER_IN_CONTROL)
        what += std::string("(P)") + actionName(s.action);
    else
        what += engineStates::GetConstantName(s.engineState);
    std::string line = twoDecimals(s.time) + " | " + what + " | " + twoDecimals(s.nextStateTime) + " | " +
                       std::to_string(index) + " | " + std::to_string(s.timelineID);
    if (s.squished) line += " *";
    return line;
}

std::string MatchStateViewer::Print(const cMatch& match, float viewingTime) {
    // Starting both ends at the viewing time gives an empty history a zero-length span, and widens
    // the span when the viewing time lies outside the states.
    float earliest = viewingTime;
    float latest = viewingTime;
    for (const Ref<cState>& s : match.stateHistory) {
        earliest = std::min(earliest, s->time);
        latest = std::max(latest, s->nextStateTime);
    }
    std::string out = "states " + twoDecimals(earliest) + " to " + twoDecimals(latest) + ", viewing " +
                      twoDecimals(viewingTime) + "\n";
    int index = 0;
    for (const Ref<cState>& s : match.stateHistory) {
        // The end is exclusive: at 12.0, of states 10 to 12 and 12 to 15 only the second is
        // marked.
        const bool live = s->time <= viewingTime && viewingTime < s->nextStateTime;
        out += (live ? "> " : "  ") + StateLine(*s, index++) + "\n";
    }
    return out;
}

}  // namespace ME
