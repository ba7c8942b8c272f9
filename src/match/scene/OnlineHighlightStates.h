#pragma once
// The engine states an online match shows in a highlight window, at real
// time, whatever the speed: the play states, and the walk-out, the line-up
// before the kick-off and the players leaving at half time and at the end.
// The match scene's online role opens its windows by them, and the match
// server counts its clients' playback by the same states, so the two agree
// on how fast a client's display goes.
#include "me/flow/engineStates.h"

namespace ME::OnlineHighlightStates {

// Every state from 1 to 16 but 4 and 14.
inline bool IsTZLGamePlayState(int engineState) {
    return engineState >= 1 && engineState <= 16 && engineState != 4 && engineState != 14;
}

inline bool IsRealtimeEngineState(int engineState) {
    return engineState == engineStates::MATCH_END_DEPART || engineState == engineStates::HALF_END_DEPART_END ||
           engineState == engineStates::MATCH_FIRST_STATE || engineState == engineStates::KICKOFF_LINEUP_SHAKE ||
           engineState == engineStates::KICKOFF_LINEUP_TO_FORMATION;
}

// A window opens at a state of either kind but the end of the players'
// leaving at half time.
inline bool OpensAWindow(int engineState) {
    return IsTZLGamePlayState(engineState) ||
           (IsRealtimeEngineState(engineState) && engineState != engineStates::HALF_END_DEPART_END);
}

}  // namespace ME::OnlineHighlightStates
