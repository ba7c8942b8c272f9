/*
 * Holds the process-wide set of kit colours and builds a new set from the match-day fixture.
 */
#include "match/stats/StatsKitColours.h"


namespace stats {

StatsKitColours& StatsKitColours::Current() {
    static StatsKitColours colours;
    return colours;
}

// Leaves Current() untouched; the caller has to store the result there.
StatsKitColours StatsKitColours::FromMatchday() {
    StatsKitColours out;
    const ME::FixtureKitColours kits = ME::FixtureKitColours::FromMatchday();
    out.homeColour1 = kits.homeColour1;
    out.awayColour1 = kits.awayColour1;
    return out;
}

}  // namespace stats
