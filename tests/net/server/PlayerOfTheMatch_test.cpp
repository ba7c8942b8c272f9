// The player of the match: the best performer of the side ahead who played
// more than 29 minutes, unless the other side's best was two points
// better; goals break a tie in performance; the starters of a side that
// conceded nothing get their clean sheet.
#include "net/server/PlayerOfTheMatch.h"

#include <gtest/gtest.h>

using namespace net::server;

namespace {

struct Figures {
    int side = 0;    // 0 home, 1 away
    int number = 0;  // squad number (1 to 16)
    float performance = 0.0f;
};

// One match and its expected winner. Anyone missing from figures keeps a performance of 0, and
// numbers 12 to 16 only count as having played if substitutes brings them on.
struct Case {
    const char* what;
    std::array<int, 2> score;
    std::vector<Figures> figures;
    std::vector<std::pair<int, int>> goals;       // side, squad number
    std::vector<std::array<int, 3>> substitutes;  // side, number on, minute (for number 5 off)
    // Squad numbers stay below 100, so the two parts never mix: 104 is the away side's number 4,
    // and 3 is the home side's number 3.
    int winner;                                   // side and number of the expected player, side * 100 + number
};

ME::cTeamStats& teamOf(ME::cMatchStats& stats, int side) {
    return stats.team(side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY);
}

// A record whose players have ids of their own: side * 100 + squad number.
ME::SeFixtureInfo numberedRecord() {
    ME::SeFixtureInfo record;
    for (int side : {0, 1}) {
        auto& team = side == 0 ? record.fixtureInfo->home : record.fixtureInfo->away;
        // Entry 0 is skipped and empty entries stay empty; a player's id follows from the index,
        // which is also the squad number the statistics use.
        for (std::size_t n = 1; n < team->players.size(); ++n)
            if (team->players[n]) team->players[n]->id = static_cast<std::int32_t>(side * 100 + static_cast<int>(n));
    }
    return record;
}

// The entry is dereferenced unchecked, so number must name a filled squad entry.
std::int32_t idOf(const ME::SeFixtureInfo& record, int side, int number) {
    const auto& team = side == 0 ? record.fixtureInfo->home : record.fixtureInfo->away;
    return team->players[static_cast<std::size_t>(number)]->id;
}

}  // namespace

TEST(PlayerOfTheMatch, TheWinningSidesBestUnlessTheOtherWasClearlyBetter) {
    // The figures sit on both sides of each margin. After a win, a gap of 1.4 (8.9 against 7.5)
    // keeps the winner's player and exactly 2.0 takes the other side's; in a draw 0.9 keeps the
    // home player and 1.0 takes the away one.
    const std::vector<Case> cases = {
        {"the winner's best", {2, 1}, {{0, 3, 7.5f}, {1, 4, 8.9f}}, {}, {}, 3},
        {"the loser's best two points better", {2, 1}, {{0, 3, 7.0f}, {1, 4, 9.0f}}, {}, {}, 104},
        {"a draw: the away best only when better", {1, 1}, {{0, 3, 7.0f}, {1, 4, 7.9f}}, {}, {}, 3},
        {"a draw, the away best better", {0, 0}, {{0, 3, 7.0f}, {1, 4, 8.0f}}, {}, {}, 104},
        {"goals break a tie", {3, 0}, {{0, 3, 7.0f}, {0, 6, 7.0f}}, {{0, 6}, {0, 6}, {0, 3}}, {}, 6},
        {"a late substitute does not qualify", {1, 0}, {{0, 3, 6.0f}, {0, 13, 9.0f}}, {}, {{0, 13, 70}}, 3},
        {"an early substitute does", {1, 0}, {{0, 3, 6.0f}, {0, 13, 9.0f}}, {}, {{0, 13, 40}}, 13},
        {"a bench player who never came on does not", {1, 0}, {{0, 3, 6.0f}, {0, 14, 9.0f}}, {}, {}, 3},
        {"a performance out of range counts as five", {1, 0}, {{0, 3, 4.0f}, {0, 7, 42.0f}}, {}, {}, 7},
    };
    for (const Case& c : cases) {
        const ME::SeFixtureInfo record = numberedRecord();
        ME::cMatchStats stats;
        // The subscript is there for its side effect of creating the side's entry, which teamOf
        // then reaches.
        stats.teams[ME::TeamID::HOME];
        stats.teams[ME::TeamID::AWAY];
        for (int side : {0, 1}) {
            teamOf(stats, side).score = static_cast<std::uint8_t>(c.score[static_cast<std::size_t>(side)]);
            // All sixteen need an engaged entry first, since the figures below are written
            // straight through the optional.
            for (int n = 1; n <= 16; ++n) teamOf(stats, side).playerStats[static_cast<std::size_t>(n)].emplace().performance = 0.0f;
        }
        for (const Figures& f : c.figures)
            teamOf(stats, f.side).playerStats[static_cast<std::size_t>(f.number)]->performance = f.performance;
        for (const auto& [side, number] : c.goals) {
            auto& team = teamOf(stats, side);
            auto& info = team.scorerInfo[static_cast<std::size_t>(number)];
            // A scorer's number is listed once, at the first goal, while each goal adds its own
            // entry: two goals by number 6 give one id and two entries.
            if (!info) {
                info.emplace();
                team.scorerIDs.push_back(number);
            }
            info->emplace_back(600.0f, 0, 0, number);
        }
        // Minutes become seconds, so 70 is stored as 4200. Number 5 goes off each time and has no
        // figure in these cases, so his leaving cannot change the winner.
        for (const auto& [side, on, minute] : c.substitutes)
            teamOf(stats, side).sub.emplace_back(static_cast<float>(minute * 60), on, 5);
        const std::int32_t expected = idOf(record, c.winner / 100, c.winner % 100);
        // Confirms that the numbering reached this player, so a mismatch below comes from the
        // choice and not from the record.
        ASSERT_EQ(expected, c.winner);
        EXPECT_EQ(PlayerOfTheMatch(stats, record), expected) << c.what;
    }
}

TEST(PlayerOfTheMatch, TheStartersOfASideThatConcededNothingKeepACleanSheet) {
    ME::SeFixtureInfo record;
    ME::cMatchStats stats;
    stats.teams[ME::TeamID::HOME];
    stats.teams[ME::TeamID::AWAY];
    teamOf(stats, 0).score = 1;
    for (int side : {0, 1})
        for (int n = 1; n <= 16; ++n) teamOf(stats, side).playerStats[static_cast<std::size_t>(n)].emplace();
    // Called for what it writes into stats; the chosen player is ignored.
    PlayerOfTheMatch(stats, record);
    EXPECT_EQ(teamOf(stats, 0).playerStats[1]->cleanSheets, 1);
    // Numbers 11 and 12 are the two sides of the boundary between starters and bench.
    EXPECT_EQ(teamOf(stats, 0).playerStats[11]->cleanSheets, 1);
    EXPECT_EQ(teamOf(stats, 0).playerStats[12]->cleanSheets, 0);
    EXPECT_EQ(teamOf(stats, 1).playerStats[1]->cleanSheets, 0);
}
