/*
 * Picks both sides' first kit colour: an installed chooser's answer if it gives one, else the home
 * side's home kit and the away side's away kit over the defaults.
 */
#include "match/day/FixtureKitColours.h"

#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayTeam.h"

#include <string>

namespace ME {

namespace {
FixtureKitColours::Chooser& chooser() {
    static FixtureKitColours::Chooser installed;
    return installed;
}

void readColour(const std::string& hex, Color& into) {
    // Read into a temporary because TryHexToColour overwrites its output with DefaultColour even
    // when it fails, which would lose the value already in `into`.
    Color read;
    if (MatchdayColours::TryHexToColour(hex, read)) into = read;
}
}  // namespace

FixtureKitColours FixtureKitColours::FromMatchday() {
    FixtureKitColours out;
    const MatchdayContext& context = MatchdayContext::instance();
    if (!context.HasFixture()) return out;
    if (chooser())
        if (std::optional<FixtureKitColours> chosen = chooser()(context)) return *chosen;
    if (const MatchdayTeam* home = context.GetTeamByID(TeamID::HOME)) readColour(home->kit.HomeColour1, out.homeColour1);
    if (const MatchdayTeam* away = context.GetTeamByID(TeamID::AWAY)) readColour(away->kit.AwayColour1, out.awayColour1);
    return out;
}

void FixtureKitColours::InstallChooser(Chooser installed) { chooser() = std::move(installed); }

}  // namespace ME
