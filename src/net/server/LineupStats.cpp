/*
 * Turns a team's line-up and the engine's figures per squad slot into a JSON object keyed by
 * player id; without tactics or a line-up the object is empty, not null.
 */
#include "net/server/LineupStats.h"

#include "net/server/MatchFixture.h"

#include <string>

namespace net::server {

nlohmann::json LineupPlayerStats(const GVX::TeamData& team, const std::vector<std::optional<ME::cPlayerStats>>& stats,
                                 std::int32_t playerOfTheMatch) {
    auto players = nlohmann::json::object();
    if (!team.Tactics || !team.Tactics->Lineup) return players;
    const auto& lineup = *team.Tactics->Lineup;
    // A line-up shorter than LINEUP_COUNT is read to its own end, and a longer one is cut there.
    for (int entry = 0; entry < LINEUP_COUNT && entry < static_cast<int>(lineup.size()); ++entry) {
        const auto& card = lineup[static_cast<std::size_t>(entry)];
        if (!card || card->PlayerID < 0) continue;
        const auto slot = static_cast<std::size_t>(SlotOfLineupEntry(entry));
        // Line-up entry 0 reads slot 1 and entry 3 reads slot 4. A slot past the end, or one
        // without figures, gives default figures, so the player is still listed.
        const ME::cPlayerStats figures = slot < stats.size() && stats[slot] ? *stats[slot] : ME::cPlayerStats{};
        players[std::to_string(card->PlayerID)] = {{"Assists", figures.assists},
                                                   {"CleanSheets", figures.cleanSheets},
                                                   {"GoalsScored", figures.goalsScored},
                                                   {"RedCards", figures.redCards},
                                                   {"YellowCards", figures.yellowCards},
                                                   {"InjuryLength", 0},
                                                   {"SuspensionLength", 0},
                                                   {"ManOfTheMatch", card->PlayerID == playerOfTheMatch ? 1 : 0}};
    }
    return players;
}

}  // namespace net::server
