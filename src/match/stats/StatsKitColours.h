#pragma once
// The kit colours of the presented fixture: each side's first kit colour and
// its goalkeeper's. The statistics take them at match start: the first kit
// colours from the match-day fixture's kits (FixtureKitColours, whose
// defaults stand in for a colour that is missing or does not read as a
// colour, and outside a match day); the goalkeepers' are these defaults.
#include "match/day/FixtureKitColours.h"
#include "platform/Color.h"

namespace stats {

struct StatsKitColours {
    Color homeColour1 = ME::FixtureKitColours{}.homeColour1;
    Color homeKeeperColour{0.95f, 0.85f, 0.1f, 1};
    Color awayColour1 = ME::FixtureKitColours{}.awayColour1;
    Color awayKeeperColour{0.1f, 0.8f, 0.3f, 1};

    static StatsKitColours& Current();
    // The first kit colours of the match-day context's fixture, over the
    // defaults; the goalkeepers keep theirs.
    static StatsKitColours FromMatchday();
};

}  // namespace stats
