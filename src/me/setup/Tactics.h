#pragma once
// The club side's tactics vocabulary: tactical positions of the formation
// grid and the playing roles offered at them. They are the engine's own
// enumerations, so that a position or a role means the same on both sides.
#include "me/setup/MatchdayTacticsData.h"

class Tactics {
public:
    using TacticalPos = ME::MatchdayTacticsData::TacticalPos;
    // Values are not contiguous; they travel as int32 and are stored in files.
    using PlayerRoles = ME::MatchdayTacticsData::PlayerRoles;
};
