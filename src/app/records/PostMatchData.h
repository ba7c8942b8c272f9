#pragma once
// What the post-match screens read once a match is over, kept by the
// account until they are done: the opponent's team, the man of the match,
// the side the user played and the kind of match, with the match's own
// records beside them.
//
// The fixture, the match record's data, the two teams' statistics and the
// screens' event list are the match's records, which the app core cannot
// name: they are kept here in their JSON form, as the match handed them.
#include "app/core/GVXConstants.h"
#include "app/players/PlayerData.h"
#include "app/records/TeamData.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace GVX {

struct PostMatchData {
    std::optional<nlohmann::json> fixture;
    std::optional<nlohmann::json> fixtureInfo;
    std::optional<nlohmann::json> homeTeamStats;
    std::optional<nlohmann::json> awayTeamStats;
    std::optional<TeamData> oppTeamData;
    std::optional<nlohmann::json> matchEvents;
    std::optional<PlayerData> momPlayerData;
    bool userAtHome = false;
    GVXConstants::MatchType matchType = GVXConstants::MatchType::Division;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("fixture", s.fixture);
        v("fixtureInfo", s.fixtureInfo);
        v("homeTeamStats", s.homeTeamStats);
        v("awayTeamStats", s.awayTeamStats);
        v("oppTeamData", s.oppTeamData);
        v("matchEvents", s.matchEvents);
        v("momPlayerData", s.momPlayerData);
        v("userAtHome", s.userAtHome);
        v("matchType", s.matchType);
    }
};

}  // namespace GVX
