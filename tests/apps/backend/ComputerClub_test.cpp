// The computer club's auto-pick: its eleven places by the positions the
// formation asks for, the best rated first, then the substitutes.
#include "ComputerClub.h"

#include <gtest/gtest.h>

using backend::autoPickBotTeam;
using backend::SquadPlayer;

TEST(ComputerClub, TheAutoPickFillsEachPlaceWithTheBestFittingPlayerThenTheRest) {
    // Keeper, centre back, forward, keeper, then centre backs.
    const std::array<std::int32_t, backend::kStartingPlaces> places = {1, 4, 16384, 1, 4, 4, 4, 4, 4, 4, 4};
    struct Case {
        const char* what;
        // Each player is an id, a position and a rating; the line-up lists ids, with -1 for a
        // place left empty.
        std::vector<SquadPlayer> squad;
        std::vector<std::int32_t> lineup;
    };
    // Places are filled in order, and fit goes before rating: in the second case keeper 3, rated
    // 10, takes the first place ahead of player 2, rated 90, who goes to the forward's place
    // because no forward exists. In the third case 14 players fill the eleven places, and 14, 4
    // and 3 (rated 99, 61, 60) follow as substitutes, so the list grows past eleven.
    const Case cases[] = {
        {"each place its best fit, the rest after",
         {{1, 4, 50}, {2, 1, 60}, {3, 4, 70}, {4, 16384, 40}, {5, 1, 80}},
         {5, 3, 4, 2, 1, -1, -1, -1, -1, -1, -1}},
        {"a place nobody fits takes the best left",
         {{1, 4, 50}, {2, 2, 90}, {3, 1, 10}},
         {3, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"more players than places: substitutes best rated first",
         {{1, 1, 50}, {2, 1, 70}, {3, 4, 60}, {4, 4, 61}, {5, 4, 62}, {6, 4, 63}, {7, 4, 64}, {8, 4, 65},
          {9, 4, 66}, {10, 4, 67}, {11, 4, 68}, {12, 4, 69}, {13, 16384, 1}, {14, 2, 99}},
         {2, 12, 13, 1, 11, 10, 9, 8, 7, 6, 5, 14, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(autoPickBotTeam(c.squad, places), c.lineup);
    }
}

TEST(ComputerClub, TheComputerClubFieldsElevenFromSixteenForFormationZero) {
    const auto team = backend::computerTeamData("some-user");
    EXPECT_EQ(team["isBot"], true);
    EXPECT_EQ(team["Tactics"]["FormationID"], 0);
    const auto& lineup = team["Tactics"]["Lineup"];
    ASSERT_EQ(lineup.size(), backend::kComputerSquadSize);
    // An object on each place means no gap was left in the sixteen.
    for (const auto& card : lineup) EXPECT_TRUE(card.is_object()) << lineup.dump();
    // The team depends on the user id alone: the same id gives an equal team on each call.
    EXPECT_EQ(backend::computerTeamData("some-user"), team);
    EXPECT_NE(backend::computerTeamData("another-user"), team);
}
