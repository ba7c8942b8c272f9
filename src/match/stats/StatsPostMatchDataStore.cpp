/*
 * Copies both first kit colours from StatsKitColours::Current(), which therefore has to be filled
 * before InitData() runs.
 */
#include "match/stats/StatsPostMatchDataStore.h"

#include "match/stats/StatsKitColours.h"

namespace stats {

Color StatsPostMatchDataStore::HomeColor{};
Color StatsPostMatchDataStore::AwayColor{};

void StatsPostMatchDataStore::InitData() {
    const StatsKitColours& kits = StatsKitColours::Current();
    HomeColor = kits.homeColour1;
    AwayColor = kits.awayColour1;
}

}  // namespace stats
