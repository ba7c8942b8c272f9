/*
 * Checks the values that event objects take from their constructors and the text they produce for
 * logs. The search criteria tests compare an object built without arguments with ones built from a
 * name or from filters, and the log tests compare whole strings, so blanks count.
 */
#include "app/events/AppEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;

TEST(AppEventsTest, SearchCriteriaDefaults) {
    const AdvancedSearchCritera none;
    EXPECT_TRUE(none.NoFilters);
    // With no filter chosen, the rating range runs from 50 to 99. A search by name keeps this same
    // range.
    EXPECT_EQ(none.RatingValues, (std::array<float, 2>{50.0f, 99.0f}));
    EXPECT_TRUE(none.Positions.empty());

    const AdvancedSearchCritera byName("Reid");
    EXPECT_FALSE(byName.NoFilters);
    EXPECT_EQ(byName.PlayerName, "Reid");
    EXPECT_EQ(byName.RatingValues, none.RatingValues);
    EXPECT_EQ(byName.NationalityCode, 0);
    EXPECT_FALSE(byName.AllPositionsSet);

    const AdvancedSearchCritera full({1, 256}, false, 61, 3, {70.0f, 90.0f});
    EXPECT_FALSE(full.NoFilters);
    EXPECT_EQ(full.PlayerName, "");
    EXPECT_EQ(full.LeagueCode, 3);
}

TEST(AppEventsTest, ConnectionLevelIsTheTypePlusOne) {
    using CT = InternetHandler::ConnectionType;
    // The lowest type gives level 1 and the best gives 5, so a level of 0 does not stand for being
    // offline.
    EXPECT_EQ(WifiConnectionStatusChanged(CT::NoConnection).connectionLevel, 1);
    EXPECT_EQ(WifiConnectionStatusChanged(CT::GoodConnection).connectionLevel, 5);
    EXPECT_FALSE(RefreshSpotlight().forcedRefresh);
}

TEST(AppEventsTest, TextFormForLogs) {
    // Each field is written as name, colon, value and a blank, so the text ends in a blank.
    EXPECT_EQ(UpdateLoadingText("Loading players").ToString(),
              "GVX::UpdateLoadingText.ToString() - LoadingText:Loading players ");
    EXPECT_EQ(UpdateTranslations().ToString(), "GVX::UpdateTranslations.ToString() - ");
    EXPECT_EQ(PlayerExchangePickPlayerEvent(7, 9, 2).ToString(),
              "GVX::PlayerExchangePickPlayerEvent.ToString() - PickedPlayerID:7 PlayerToBeSwappedID:9 SlotIndex:2 ");
    // An enum is written as its number, AWAY as 1. Below, a list appears in brackets and a bool as
    // True.
    EXPECT_EQ(PlayerScoredEvent(12, ME::TeamID::AWAY, 9).ToString(),
              "GVX::PlayerScoredEvent.ToString() - playerID:12 teamScored:1 playerNumber:9 ");
    EXPECT_EQ(SearchPositionCriteraSet({1, 8}, true).ToString(),
              "GVX::SearchPositionCriteraSet.ToString() - PositionCritera:[1, 8] AllPositionsSelected:True ");
    Player p;
    p.PlayerID = 9001;
    EXPECT_EQ(OnPlayerReleased(p).ToString(), "GVX::OnPlayerReleased.ToString() - Player:Player 9001 ");
}

}  // namespace
