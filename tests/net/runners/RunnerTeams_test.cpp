// The runners' team records: the line-up's empty slots, the engine's team
// and player records, the players map of a posted result and the look-up of
// a player in either team; and the batch parameters' text form.
#include "RunnerTeamsFixture.h"
#include "net/runners/ManyMatchesData.h"
#include "net/runners/RunnerTeams.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

std::array<GVX::TeamData, 2> teams() { return RunnerTeams::ReadHomeAndAway(runnertest::tutorialData()); }

}  // namespace

// Empty entries (none or -1) stay empty slots and are never taken as ids;
// entries past the 16th are left out.
TEST(RunnerTeams, TheLineupKeepsItsEmptySlotsEmpty) {
    const auto ids = RunnerTeams::LineupPlayerIds(teams()[0]);
    ASSERT_EQ(ids.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ids[i], (i == 4 || i == 7) ? -1 : 100 + i) << i;
    GVX::TeamData none;
    EXPECT_EQ(RunnerTeams::LineupPlayerIds(none), std::vector<std::int32_t>(16, -1));
}

// Every player record becomes an engine player record in the records' order
// (slot 0 empty), numbered from 1, attributes scaled by 0.01 x 20 (the engine's scale), a running drill
// applied; the team record takes the kit's colours and the formation.
TEST(RunnerTeams, EveryPlayerRecordBecomesAnEnginePlayerInOrder) {
    auto home = teams()[0];
    // The line-up is no guide to the order: reverse it.
    std::reverse(home.Tactics->Lineup->begin(), home.Tactics->Lineup->end());
    const auto record = RunnerTeams::TeamRecord(home);
    ASSERT_EQ(record->players.size(), 17u);
    EXPECT_FALSE(record->players[0]);
    for (int n = 0; n < 16; ++n) {
        const auto& p = record->players[n + 1];
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p->id, 100 + n);
        EXPECT_EQ(p->number, n + 1);
        EXPECT_EQ(p->surName, "S" + std::to_string(100 + n));
        EXPECT_EQ(p->kitName, p->surName);
        EXPECT_EQ(p->foot, std::to_string(n % 3));
        EXPECT_FLOAT_EQ(p->weight, (7500 + n) * 0.01f);
        EXPECT_FLOAT_EQ(p->savingPenalties.value, n == 0 ? 17.0f : 12.0f);  // unscaled; the drill adds 5
        EXPECT_FLOAT_EQ(p->fitness.value, 100.0f);
        if (n > 1) {
            EXPECT_FLOAT_EQ(p->pace.value, (40 + (100 + 2 * n) % 31) * 0.01f * 20.0f) << n;
        }
    }
    // The first player's running drill is applied (pace gains twice), the
    // second one's ended drill is not.
    EXPECT_FLOAT_EQ(record->players[1]->pace.value, (40 + 100 % 31 + 10) * 0.01f * 20.0f);
    EXPECT_FLOAT_EQ(record->players[2]->pace.value, (40 + 102 % 31) * 0.01f * 20.0f);
    EXPECT_EQ(record->name, "Home Town");
    EXPECT_EQ(record->nameShort, "HOM");
    EXPECT_EQ(record->kitID, "0");
    EXPECT_EQ(record->colour, "#FF0000");
    EXPECT_EQ(record->numberColour, "#FFFFFF");
    EXPECT_EQ(record->colourAway, "#FFFFFF");
    EXPECT_EQ(record->numberColourAway, "#FF0000");
    EXPECT_EQ(record->formations, "442");
    EXPECT_EQ(record->formationID, 3);
    EXPECT_EQ(record->direction, 1);
    EXPECT_TRUE(record->uid.empty());
    EXPECT_FALSE(record->isAI);
}

// A club's short name is its first three letters in capitals, whatever
// stands between them, a letter of several bytes kept whole.
TEST(RunnerTeams, TheShortNameIsTheClubsFirstThreeLetters) {
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {
        {"Harbour Rovers", "HAR"}, {"St. Ives", "STI"},   {"FC 1904", "FC1"}, {"\xC3\x9C" "berlingen", "\xC3\x9C" "BE"},
        {"Al", "AL"},              {"", ""},              {"  - ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RunnerTeams::ShortName(c.name), c.shortName) << c.name;
}

// The posted players map names every player record, the last one too.
TEST(RunnerTeams, ThePlayersMapHoldsEveryPlayerTheLastOneToo) {
    const auto map = RunnerTeams::PlayersStatsMap(teams()[0]);
    ASSERT_EQ(map.size(), 16u);
    for (int n = 0; n < 16; ++n) EXPECT_EQ(map.at(std::to_string(100 + n)), nlohmann::json::object()) << n;
}

TEST(RunnerTeams, APlayerIsFoundInTheHomeTeamThenTheAwayTeam) {
    auto [home, away] = teams();
    (*away.PlayerData)[0]->PlayerID = 103;  // in both teams
    ASSERT_NE(RunnerTeams::FindPlayerDataInTeams(103, home, away), nullptr);
    EXPECT_EQ(RunnerTeams::FindPlayerDataInTeams(103, home, away), &*(*home.PlayerData)[3]);
    EXPECT_EQ(RunnerTeams::FindPlayerDataInTeams(205, home, away), &*(*away.PlayerData)[5]);
    EXPECT_EQ(RunnerTeams::FindPlayerDataInTeams(999, home, away), nullptr);
    EXPECT_EQ(RunnerTeams::FindPlayerDataInTeams(-1, home, away), nullptr);
}

TEST(RunnerTeams, ADocumentWithoutReadableTeamsIsRefused) {
    auto data = runnertest::tutorialData();
    for (const auto& [key, value] : {std::pair{"homeData", nlohmann::json()}, {"awayData", nlohmann::json(7)},
                                     {"homeData", nlohmann::json({{"PlayerData", "many"}})}}) {
        auto broken = data;
        if (value.is_null()) broken.erase(key);
        else broken[key] = value;
        EXPECT_THROW(RunnerTeams::ReadHomeAndAway(broken), std::runtime_error) << key;
    }
    EXPECT_THROW(RunnerTeams::ReadHomeAndAway(nlohmann::json::array()), std::runtime_error);
}

TEST(ManyMatchesData, TheTextFormReadsBack) {
    const auto read = ManyMatchesData::DeserializeData("1,2,3,4,5,6,7,8,9,10,11,12");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->numberOfMatches, 9);
    EXPECT_EQ(read->matchSpeed, 10);
    EXPECT_EQ(read->team1Formation, 11);
    EXPECT_EQ(read->team2Formation, 12);
    EXPECT_EQ(read->team1team, 4);
    EXPECT_EQ(read->team2Continent, 5);
    EXPECT_EQ(read->SerializeData(), "1,2,3,4,5,6,7,8,9,10,11,12");
    // The constructor's order: ..., speed, matches, formations.
    const ManyMatchesData made(1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12);
    EXPECT_EQ(made, *read);
    const ManyMatchesData negative(-1, 0, 2147483647, -2147483647 - 1, 0, 0, 0, 0, 1, 2, 3, 4);
    EXPECT_EQ(ManyMatchesData::DeserializeData(negative.SerializeData()), negative);
    EXPECT_TRUE(ManyMatchesData::DeserializeData("1,2,3,4,5,6,7,8,9,10,11,12,junk"));
    for (const char* bad : {"1,2,3", "", "1,2,3,4,5,6,7,8,9,10,11,", "1,2,3,4,5,6,7,8,9,10,11,x",
                            "1,2,3,4,5,6,7,8,9,10,11,2147483648", "1,2,3,4,5,6,7,8,9,10,11,1.5",
                            "1,,3,4,5,6,7,8,9,10,11,12"})
        EXPECT_FALSE(ManyMatchesData::DeserializeData(bad)) << bad;
}
