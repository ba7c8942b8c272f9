#pragma once
// Turns a goal or card of the match into an event of the match event list:
// the kind from the engine-state code and goal type (an own goal names a
// player of the other team), the player text from the statistics
// recorder's surnames, the time (the UI events' engine clock times the
// timer scale) on the match clock, rounded to whole seconds.
#include "me/geometry/meConst.h"

namespace overlay {

class MatchEventsGenerator {
public:
    // state: GOAL 2 (goalType 4 an own goal), RED_CARD 302, any other a yellow card.
    static void CreateMatchEventUI(ME::TeamID team, int playerIx, int state, float time, int goalType);
};

}  // namespace overlay
