#pragma once
// Which side started the match at the negative-x end of the pitch and which
// at the positive-x end, as the player position recorder first saw them.
// The statistics overview shows them as its NegativeEndTeam and
// PositiveEndTeam; they outlive every view and recorder.
#include "me/geometry/meConst.h"

namespace stats {

using ME::TeamID;

struct StartingEnds {
    static TeamID NegativeEndTeam;
    static TeamID PositiveEndTeam;
};

}  // namespace stats
