#include "match/day/MatchdayTeam.h"

namespace ME {

int MatchdayTactics::YellowCards(int playerID) const {
    auto it = yellowCards_.find(playerID);
    return it == yellowCards_.end() ? 0 : it->second;
}

void MatchdayTeam::Populate(std::string teamName, std::string medium, std::string shortName, std::string logo) {
    name = std::move(teamName);
    nameMedium = std::move(medium);
    nameShort = std::move(shortName);
    logoFilename = std::move(logo);
}

std::optional<std::string> MatchdayTeam::ValidationError() const {
    if (name.empty()) return std::string("The team has no name.");
    // A side without players cannot be played; every check must pass, not
    // only the last one.
    if (players.empty()) return std::string("The team has no players.");
    return std::nullopt;
}

}  // namespace ME
