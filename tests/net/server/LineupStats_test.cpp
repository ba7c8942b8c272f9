// The end-of-match figures of a side: every named line-up player, the last
// one included, with the figures of its own squad slot; empty entries skipped.
#include "net/server/LineupStats.h"

#include <gtest/gtest.h>

using namespace net::server;

TEST(LineupStats, EveryNamedEntryToTheLastHasItsOwnSlotsFigures) {
    GVX::TeamData team;
    team.Tactics.emplace();
    team.Tactics->Lineup.emplace(17);
    auto card = [](int id) {
        GVX::Player p;
        p.PlayerID = id;
        return std::optional<GVX::Player>(p);
    };
    auto& lineup = *team.Tactics->Lineup;
    lineup[0] = card(11);
    lineup[1] = card(-1);  // an empty card slot
    // entry 2 absent
    lineup[15] = card(16);
    lineup[16] = card(99);  // past the sixteen entries

    std::vector<std::optional<ME::cPlayerStats>> stats(17);
    stats[1].emplace().goalsScored = 2;
    stats[16].emplace().yellowCards = 1;
    stats[16]->assists = 3;
    const auto players = LineupPlayerStats(team, stats);

    ASSERT_EQ(players.size(), 2u) << players.dump();
    EXPECT_EQ(players["11"]["GoalsScored"], 2);
    EXPECT_EQ(players["16"]["YellowCards"], 1);
    EXPECT_EQ(players["16"]["Assists"], 3);
    EXPECT_EQ(players["16"]["ManOfTheMatch"], 0);
    // Figures the engine has not kept read as none.
    EXPECT_EQ(LineupPlayerStats(team, {})["16"]["GoalsScored"], 0);
    EXPECT_TRUE(LineupPlayerStats(GVX::TeamData{}, stats).empty());
}
