/*
 * Builds the computer opponent and puts its players in line-up order. computerTeamData draws ids
 * with a seed hashed from the home user's id, reads each one's position and rating, and hands the
 * squad to autoPickBotTeam, which returns only ids. The cards are looked up afterwards, in that
 * order.
 */
#include "ComputerClub.h"

#include "PlayerPool.h"

#include <algorithm>
#include <functional>

namespace backend {

std::vector<std::int32_t> autoPickBotTeam(std::vector<SquadPlayer> squad,
                                          const std::array<std::int32_t, kStartingPlaces>& places) {
    // Best rated first; equal ratings keep the squad's order.
    std::stable_sort(squad.begin(), squad.end(),
                     [](const SquadPlayer& a, const SquadPlayer& b) { return a.rating > b.rating; });
    std::vector<bool> taken(squad.size(), false);
    std::vector<std::int32_t> lineup;
    // Appends the first untaken player that fits; as the squad is sorted, that is the best rated
    // one. The three passes share taken, so no squad entry is used twice.
    const auto takeFirst = [&](const std::function<bool(const SquadPlayer&)>& fits) {
        for (std::size_t i = 0; i < squad.size(); ++i)
            if (!taken[i] && fits(squad[i])) {
                taken[i] = true;
                lineup.push_back(squad[i].id);
                return true;
            }
        return false;
    };
    std::vector<std::size_t> open;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const std::int32_t wanted = places[place];
        if (!takeFirst([wanted](const SquadPlayer& p) { return (p.position & wanted) != 0; })) {
            lineup.push_back(-1);
            open.push_back(place);
        }
    }
    // Places nobody fits take the best left, so the side fields eleven
    // while it has players.
    for (const std::size_t place : open) {
        // takeFirst can only append, so the pick is moved into its place and the list cut back:
        // with place 3 open, the id lands at index 11, is copied to 3, and the size returns to 11.
        const auto before = lineup.size();
        if (!takeFirst([](const SquadPlayer&) { return true; })) break;
        lineup[place] = lineup.back();
        lineup.resize(before);
    }
    while (takeFirst([](const SquadPlayer&) { return true; })) {}
    return lineup;
}

nlohmann::json computerTeamData(const std::string& homeUid) {
    std::vector<SquadPlayer> squad;
    for (const auto id : drawPlayers(nlohmann::json::object(), kComputerSquadSize,
                                     std::hash<std::string>{}("computer#" + homeUid))) {
        const nlohmann::json record = playerRecord(id);
        squad.push_back({id, record.value("Position", 0), record.value("Rating", 0)});
    }
    nlohmann::json lineup = nlohmann::json::array();
    // A place left at -1 becomes null, so the other cards keep their index.
    for (const auto id : autoPickBotTeam(std::move(squad), kFormationZeroPlaces))
        lineup.push_back(id > 0 ? playerCard(id) : nlohmann::json());
    return {{"uid", ""},
            {"Name", kComputerClubName},
            {"isBot", true},
            {"Tactics", {{"FormationID", 0}, {"Lineup", lineup}}}};
}

} // namespace backend
