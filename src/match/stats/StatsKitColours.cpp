#include "match/stats/StatsKitColours.h"

#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayTeam.h"

#include <string>

namespace stats {

StatsKitColours& StatsKitColours::Current() {
    static StatsKitColours colours;
    return colours;
}

namespace {
void readColour(const std::string& hex, Color& into) {
    Color read;
    if (ME::MatchdayColours::TryHexToColour(hex, read)) into = read;
}
}  // namespace

StatsKitColours StatsKitColours::FromMatchday() {
    StatsKitColours out;
    const ME::MatchdayContext& context = ME::MatchdayContext::instance();
    if (!context.HasFixture()) return out;
    if (const ME::MatchdayTeam* home = context.GetTeamByID(ME::TeamID::HOME))
        readColour(home->kit.HomeColour1, out.homeColour1);
    if (const ME::MatchdayTeam* away = context.GetTeamByID(ME::TeamID::AWAY))
        readColour(away->kit.AwayColour1, out.awayColour1);
    return out;
}

}  // namespace stats
