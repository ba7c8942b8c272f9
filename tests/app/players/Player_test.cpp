/*
 * Checks player records and the owned cards that refer to them. A card holds little of its own and
 * looks its record up by player ID in StaticData::PlayerDataDict, so the dictionary must be filled
 * before a card's record is read. Names, training, card groups and levels are worked out from the
 * record, other dictionary entries or the loaded metadata. The last test sends both types through
 * the binary stream and back.
 */
#include "app/account/GVXMetaData.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "app/players/Player.h"
#include "support/FreshStaticData.h"
#include "support/ByteStream.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;

// Sets the IDs and names; the other members keep their defaults.
PlayerData record(std::int32_t playerID, std::int32_t dataID, std::string forename, std::string surname) {
    PlayerData p;
    p.PlayerID = playerID;
    p.PlayerDataID = dataID;
    p.Forename = std::move(forename);
    p.Surname = std::move(surname);
    return p;
}

// The static data outlives a test, and GetSurname looks at other players in it, so it is reset on
// both sides.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStaticData(); }
    void TearDown() override { ResetStaticData(); }
};

TEST_F(PlayerTest, NamesForDisplay) {
    EXPECT_EQ(record(1, 10, "Callum", "Reid").ShortName(), "C. Reid");
    EXPECT_EQ(record(1, 10, "", "Reid").ShortName(), "Reid");
    // A first character of several bytes is kept whole.
    EXPECT_EQ(record(1, 10, "\xC3\x89mile", "Roux").ShortName(), "\xC3\x89. Roux");
    // Three UTF-8 bytes form this one character; cutting after the first byte would leave invalid
    // text.
    EXPECT_EQ(record(1, 10, "\xE6\x9D\x8E", "Wei").ShortName(), "\xE6\x9D\x8E. Wei");
    // ID -1 marks a record without a player, and that is checked before the names.
    EXPECT_EQ(record(-1, 0, "Callum", "Reid").GetSurname(false), "Broken Player");
    EXPECT_EQ(record(-1, 0, "Callum", "Reid").GetSurname(true), "Broken Player");
    // An empty surname is replaced by the player ID as text.
    EXPECT_EQ(record(42, 10, "Callum", "").GetSurname(true), "42");
    EXPECT_EQ(record(42, 10, "Callum", "").GetSurname(false), "42");

    StaticData::PlayerDataDict[1] = record(1, 10, "Callum", "Reid");
    StaticData::PlayerDataDict[2] = record(2, 11, "Alan", "Reid");
    StaticData::PlayerDataDict[3] = record(3, 12, "Tom", "Hartley");
    // With true, the initial is added when another record in the dictionary has the same surname.
    // Two Reids get theirs, while Hartley stays plain until player 4 arrives.
    EXPECT_EQ(StaticData::PlayerDataDict[1].GetSurname(true), "C. Reid");
    EXPECT_EQ(StaticData::PlayerDataDict[2].GetSurname(true), "A. Reid");
    // With false, the surname is returned without looking for duplicates.
    EXPECT_EQ(StaticData::PlayerDataDict[2].GetSurname(false), "Reid");
    EXPECT_EQ(StaticData::PlayerDataDict[3].GetSurname(true), "Hartley");
    // Another card of the same footballer counts as a duplicate too.
    StaticData::PlayerDataDict[4] = record(4, 12, "Tom", "Hartley");
    EXPECT_EQ(StaticData::PlayerDataDict[3].GetSurname(true), "T. Hartley");
}

// The drill's first number, 2, is added once to most attributes, twice to Pace and Strength (4),
// and not at all to Leadership, LongPassing and LongThrows.
TEST_F(PlayerTest, TrainingDrillBoostsTheTrainedAttributes) {
    PlayerData p;
    p.ApplyTrainingDrill(TrainingDrill{2, 1, 10, 0});
    const PlayerAttributes& a = p.PlayerAttributes;
    EXPECT_EQ(a.Pace, 4.0f);
    EXPECT_EQ(a.Strength, 4.0f);
    EXPECT_EQ(a.Leadership, 0.0f);
    EXPECT_EQ(a.LongPassing, 0.0f);
    EXPECT_EQ(a.LongThrows, 0.0f);
    int twos = 0;
    // Fields calls this once for each attribute, so the exact comparison counts those that gained
    // 2 once.
    auto count = [&](const char*, float v) { twos += v == 2.0f; };
    PlayerAttributes::Fields(a, count);
    // A new attribute changes this count if the drill trains it once.
    EXPECT_EQ(twos, 30);
}

TEST_F(PlayerTest, CardTypesPositionsAndGroups) {
    using CT = CardConstants::PlayerCardType;
    using WT = CardConstants::WildcardType;
    struct Case {
        CT card;
        WT wildcard;
    };
    // Cards of other kinds map onto a wildcard as well: a season pass counts as gold, while
    // captain, flair feast and None fall to silver.
    for (Case c : {Case{CT::Silver, WT::Silver}, Case{CT::Green, WT::Green}, Case{CT::Purple, WT::Purple},
                   Case{CT::CaptainCard, WT::Silver}, Case{CT::SeasonPass, WT::Gold}, Case{CT::FlairFeast, WT::Silver},
                   Case{CT::None, WT::Silver}}) {
        Player p;
        p.CardType = c.card;
        EXPECT_EQ(p.GetWildCardType(), c.wildcard) << static_cast<int>(c.card);
    }
    // 1 is the goalkeeper bit, and 65535 has all sixteen bits set, that one included. Position 2
    // lacks it.
    for (int mask : {1, 65535}) {
        PlayerData p;
        p.Position = mask;
        EXPECT_TRUE(p.PlayerIsGoalKeeper()) << mask;
    }
    PlayerData outfield;
    outfield.Position = 2;
    EXPECT_FALSE(outfield.PlayerIsGoalKeeper());

    PlayerData p;
    // Seven different values, so the arrays below show which attribute sits in which place.
    p.PlayerAttributes.Tackling = 1;
    p.PlayerAttributes.Passing = 2;
    p.PlayerAttributes.Strength = 3;
    p.PlayerAttributes.Finishing = 4;
    p.PlayerAttributes.Pace = 5;
    p.PlayerAttributes.Dribbling = 6;
    p.PlayerAttributes.LongPassing = 7;
    EXPECT_EQ(p.GetPlayerCardAttributes(), (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
    // The default group has its own order and members: it takes LongPassing (7) and leaves out
    // Finishing (4).
    EXPECT_EQ(p.GetAttributeGroup(GroupedAttributes::Default), (std::vector<float>{1, 7, 2, 6, 3, 5}));
    // A value outside the enum falls back to the default group instead of failing.
    EXPECT_EQ(p.GetAttributeGroup(static_cast<GroupedAttributes>(99)), p.GetDefaultAttributes());
    EXPECT_EQ(p.GetAttributeGroup(GroupedAttributes::GK).size(), 7u);
    EXPECT_EQ(p.GetAttributeGroup(GroupedAttributes::LongTech).size(), 15u);
}

TEST_F(PlayerTest, TheMaximumLevelComesFromTheCardTypeCriteria) {
    // The metadata is static and not covered by the fixture, so this test clears it before and
    // after.
    GVXMetaData::PlayerData = {};
    GVXMetaData::UpdateMetaData(
        {{"GVXMetaData",
          {{"PlayerData",
            {{"CardTypeCriteria",
              {{"1", {{"MaxLevel", 4}, {"TotalPlayerCount", 90}, {"LevelCriteria", {{{"RequiredAmount", 2}}}}}},
               {"4", {{"MaxLevel", 7}}}}}}}}}});
    // The criteria keys arrive as the texts "1" and "4" and are looked up by the number in
    // CardType.
    auto p = record(1, 10, "Callum", "Reid");
    p.CardType = 1;
    EXPECT_EQ(p.GetMaxLevel(), 4);
    p.CardType = 4;
    EXPECT_EQ(p.GetMaxLevel(), 7);
    p.CardType = 2;
    // Card type 2 has no criteria, and this throws instead of giving a default level.
    EXPECT_THROW(p.GetMaxLevel(), std::out_of_range);
    EXPECT_EQ(GVXMetaData::PlayerData.CardTypeCriteria.at(1).LevelCriteria.at(0).RequiredAmount, 2);
    GVXMetaData::PlayerData = {};
    GVXMetaData::Sections.clear();
}

TEST_F(PlayerTest, AMatchPlaysATrainedCopyAndTheSharedRecordKeepsItsValues) {
    PlayerData shared = record(77, 5010, "Felix", "Braun");
    shared.PlayerAttributes.Pace = 50.0f;
    shared.PlayerAttributes.Finishing = 60.0f;
    StaticData::PlayerDataDict[77] = shared;
    Player card(StaticData::PlayerDataDict.at(77));
    card.TrainingDrill = TrainingDrill{3, 1, 5, 0};

    // Two matches in a row see the same boost once each.
    for (int match = 0; match < 2; ++match) {
        // Returns a changed copy. Had the first pass written to the shared record, the second
        // would give 62 for Pace.
        const PlayerData played = card.PlayerData().WithTrainingApplied(&card);
        // 50 + 3 + 3 = 56, while Finishing gains once: 60 + 3 = 63.
        EXPECT_EQ(played.PlayerAttributes.Pace, 56.0f) << match;  // pace gains twice
        EXPECT_EQ(played.PlayerAttributes.Finishing, 63.0f) << match;
        EXPECT_EQ(played.PlayerAttributes.Leadership, 0.0f) << match;
    }
    EXPECT_EQ(StaticData::PlayerDataDict.at(77).PlayerAttributes.Pace, 50.0f);
    EXPECT_EQ(StaticData::PlayerDataDict.at(77).PlayerAttributes.Finishing, 60.0f);

    // No line-up entry, or a drill that has ended: the record as it is.
    EXPECT_EQ(card.PlayerData().WithTrainingApplied(nullptr).PlayerAttributes.Pace, 50.0f);
    // A drill still attached with no duration left counts as ended.
    card.TrainingDrill->Duration = 0;
    EXPECT_EQ(card.PlayerData().WithTrainingApplied(&card).PlayerAttributes.Pace, 50.0f);
}

TEST_F(PlayerTest, OwnedCardsReadTheirStaticRecord) {
    Player empty;
    EXPECT_EQ(empty.PlayerID, -1);
    EXPECT_FALSE(empty.IsTrainingApplied());
    // Having a drill is not enough; its duration must be above 0 for training to count as applied.
    empty.TrainingDrill = TrainingDrill{1, 1, 0, 0};
    EXPECT_FALSE(empty.IsTrainingApplied());
    empty.TrainingDrill->Duration = 1;
    EXPECT_TRUE(empty.IsTrainingApplied());

    PlayerData data = record(77, 5010, "Felix", "Braun");
    data.Rating = 88;
    data.CountryDataID = 55;
    data.CardType = 4;
    const Player card(data);
    // The record stores the type as the number 4, which the card holds as the enum value Gold.
    EXPECT_EQ(card.CardType, CardConstants::PlayerCardType::Gold);
    EXPECT_EQ(card.GamesPlayed, 0);
    try {
        // The card was built from a record that was not put in the dictionary, so the lookup fails
        // even though the card has its IDs.
        card.PlayerData();
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Player.PlayerData() - Player ID 77, Player Data ID 5010 not found in "
                               "StaticData.PlayerDataDict.");
    }
    StaticData::PlayerDataDict[77] = data;
    // The same card now works, because the record is looked up on the call and not kept from
    // construction.
    EXPECT_EQ(card.GetLevelRating(), 88);
    EXPECT_TRUE(card.IsFromCountry(55));
    EXPECT_FALSE(card.IsFromCountry(61));
}

TEST_F(PlayerTest, DataPackNames) {
    // The pack entry is found by the player data ID, 5010, not by the player ID, 77.
    StaticData::ParsedPlayerData = {{5010, "Felix", "Braun", "player_5010.png"}};
    PlayerData found = record(77, 5010, "", "");
    EXPECT_TRUE(found.IsMissingDataPackData());
    found.SetDataPackData();
    EXPECT_EQ(found.ShortName(), "F. Braun");
    EXPECT_EQ(found.PhotoFileName, "player_5010.png");
    EXPECT_FALSE(found.IsMissingDataPackData());

    ErrorLog log;
    PlayerData missing = record(78, 4242, "Keep", "Me");
    missing.SetDataPackData();
    // With no entry in the pack, the names already there are kept and one error is logged.
    EXPECT_EQ(missing.ShortName(), "K. Me");
    ASSERT_EQ(log.lines.size(), 1u);
    // The line must carry both IDs, so the missing entry and the player it belongs to can be
    // traced.
    EXPECT_NE(log.lines[0].find("4242"), std::string::npos);
    EXPECT_NE(log.lines[0].find("78"), std::string::npos);
}

TEST_F(PlayerTest, MatchConnectionFormRoundTrips) {
    PlayerData data = record(9001, 5001, "Tom", "Hartley");
    data.DOB = 631152000000;
    data.LeagueCountryID = "61";
    data.PlayerAttributes.GkSavingPenalities = 71.5f;
    data.PlayerAttributes.Leadership = 12.0f;
    Player card(data);
    card.LastMatchRating = 7.5f;
    card.TrainingDrill = TrainingDrill{3, 2, 40, 1};

    ByteWriter w;
    PlayerData::write(w, &data);
    // A null is written as a marker that read reports as false, so absent and present objects can
    // follow one another in a stream.
    PlayerData::write(w, nullptr);
    Player::write(w, &card);
    Player plain;
    Player::write(w, &plain);
    Player::write(w, nullptr);

    // The stream does not name its objects, so the reads must follow the order of the writes
    // above.
    ByteReader r(w.bytes);
    PlayerData dataBack;
    ASSERT_TRUE(PlayerData::read(r, dataBack));
    // Comparing the JSON forms covers each member that is written there without naming it here.
    EXPECT_EQ(GVX::Json::Write(dataBack), GVX::Json::Write(data));
    PlayerData none;
    EXPECT_FALSE(PlayerData::read(r, none));
    Player cardBack;
    ASSERT_TRUE(Player::read(r, cardBack));
    EXPECT_EQ(GVX::Json::Write(cardBack), GVX::Json::Write(card));
    Player plainBack;
    ASSERT_TRUE(Player::read(r, plainBack));
    // The missing drill must come back missing, not as a drill of zeros.
    EXPECT_FALSE(plainBack.TrainingDrill);
    Player noneBack;
    EXPECT_FALSE(Player::read(r, noneBack));
    // Bytes left over would mean that a read took less than its write had put in.
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace
