#pragma once
// The kit colours of the presented fixture: each side's first kit colour and
// its goalkeeper's. The statistics take them at match start from the
// match-day fixture's kits (the home side in its home kit, the away side in
// its away kit); these defaults stand in for a colour that is missing or
// does not read as a colour, and outside a match day.
#include "platform/Color.h"

namespace stats {

struct StatsKitColours {
    Color homeColour1{0.85f, 0.1f, 0.1f, 1};
    Color homeKeeperColour{0.95f, 0.85f, 0.1f, 1};
    Color awayColour1{0.1f, 0.3f, 0.9f, 1};
    Color awayKeeperColour{0.1f, 0.8f, 0.3f, 1};

    static StatsKitColours& Current();
    // The first kit colours of the match-day context's fixture, over the
    // defaults; the goalkeepers keep theirs.
    static StatsKitColours FromMatchday();
};

}  // namespace stats
