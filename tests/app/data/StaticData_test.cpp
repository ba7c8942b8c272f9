/*
 * Loads the game's static data from a temporary data folder and checks the lookups, the merging of
 * player records and the faults that stop a load or are only logged. Most tests fill a
 * TempDataFolder, remove or overwrite a resource, run PopulateStaticData and then inspect the
 * static members it filled and the captured errors. Those members are shared by the whole process,
 * so the fixture resets them around each test, and a test that needs a second real load resets
 * them in between. The banned words take a separate path: they are queued on MainThreadQueue and
 * appear only once the test runs the queue.
 */
#include "app/core/Translation.h"
#include "app/data/NationalityTexts.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "support/FreshPreferences.h"
#include "support/FreshStaticData.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

// Gives each test unloaded static data, fresh preferences and language, an empty main thread queue
// and a log that captures errors.
class StaticDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        ResetPreferencesAndLanguage();
        // Work a load of an earlier test left for a later frame.
        MainThreadQueue::Instance().Clear();
    }
    // The loaded data is static and would outlive the test, so it is cleared here as well for
    // whatever runs next in the process.
    void TearDown() override { ResetStaticData(); }

    // Runs a full load and turns a thrown exception into its message. A load that succeeds gives
    // "no error", so a test expecting a fault fails with a readable difference.
    std::string loadError() {
        try {
            StaticData::PopulateStaticData();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    ErrorLog log;
    // Must stay below log: members are initialised in declaration order, and this reference binds
    // to a member of it.
    std::vector<std::string>& errors = log.lines;
};

TEST_F(StaticDataTest, TheShippedDataLoadsAndAnswersLookups) {
    TempDataFolder data;
    StaticData::PopulateStaticData();
    EXPECT_TRUE(StaticData::DataLoaded);
    // The streamed front() is evaluated only when the check fails, which means there is an entry
    // to read.
    EXPECT_TRUE(errors.empty()) << errors.front();

    EXPECT_EQ(StaticData::Countries.at(61).Name, "England");
    EXPECT_EQ(StaticData::Countries.at(61).internationalTransferAssociationPartners,
              (std::vector<std::int16_t>{155, 190, 99}));
    EXPECT_EQ(StaticData::GetClubName(101), "Riverside Rovers");
    EXPECT_EQ(StaticData::GetClubImageURL(401), "club_401.png");
    EXPECT_EQ(StaticData::GetLeagueName(2), "Primera Liga");
    EXPECT_EQ(StaticData::GetLeagueImageURL(3), "league_3.png");
    // An unknown ID gives an empty text instead of throwing. The test of the shipped player
    // records relies on this to detect a club or league that does not resolve.
    EXPECT_EQ(StaticData::GetClubName(9999), "");
    EXPECT_FALSE(StaticData::ParsedPlayerData.empty());
    EXPECT_FALSE(StaticData::TrainingDrills.empty());
    EXPECT_EQ(StaticData::FacilitiesUpgradeData.size(), 10u);
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_TRUE(StaticData::BattlePassData);
    // One level from 0 to the top level 50, each at its own position.
    ASSERT_EQ(StaticData::BattlePassData->size(), 51u);
    for (std::size_t i = 0; i < StaticData::BattlePassData->size(); ++i)
        EXPECT_EQ((*StaticData::BattlePassData)[i].Level, static_cast<int>(i));
    EXPECT_EQ((*StaticData::BattlePassData)[0].XPAccumlated, 0);
    ASSERT_TRUE(StaticData::KitClashData);
    // The group ID has to equal the position in the list, so group n can be found at index n.
    for (std::size_t i = 0; i < StaticData::KitClashData->size(); ++i)
        EXPECT_EQ((*StaticData::KitClashData)[i].KitGroupID, static_cast<int>(i));
    ASSERT_TRUE(StaticData::CharacterPresetData);
    EXPECT_EQ(StaticData::CharacterPresetData->bodyToBeardLinks.size(), 4u);
    EXPECT_FALSE(StaticData::CharacterPresetData->GetPreset(0).values.empty());
    // The banned words arrive in a later frame.
    EXPECT_TRUE(StaticData::BannedWords.empty());
    // Stands in for the later frame by running the queued work at once.
    MainThreadQueue::Instance().RunPending();
    EXPECT_FALSE(StaticData::BannedWords.empty());
    EXPECT_EQ(StaticData::DefaultGVXColours, (std::vector<std::string>{"FF0000", "FFFFFF", "000000", "0026FF"}));
}

TEST_F(StaticDataTest, ASecondLoadReadsNothing) {
    {
        // The inner scope ends this folder's life before the empty one below is set up.
        TempDataFolder data;
        StaticData::PopulateStaticData();
    }
    // An empty folder has no country resource, so a second real read would throw. Returning
    // quietly with the data still in place shows that a completed load is not repeated.
    TempDataFolder empty(TempDataFolder::Contents::Empty);
    StaticData::PopulateStaticData();
    EXPECT_EQ(StaticData::DefaultGVXColours.size(), 4u);
    EXPECT_FALSE(StaticData::Countries.empty());
}

TEST_F(StaticDataTest, MissingResourcesStopTheLoadWithTheirNames) {
    struct Case {
        const char* removed;
        const char* message;
    };
    // The first four are plain resources, each with a message of its own. The others lie under
    // addressables/, and their message gives the bare key without that folder.
    const Case cases[] = {
        {"gvx-country", "Country data 'gvx-country' not found."},
        {"gvx-clubdata", "Club data 'gvx-clubdata' not found."},
        {"gvx-playerdata-ref", "Player data ref 'gvx-playerdata-ref' not found."},
        {"gvx-leaguedata", "League data 'gvx-leaguedata' not found."},
        {"addressables/TrainingDrillsJSON", "Failed to load addressable with key TrainingDrillsJSON"},
        {"addressables/BattlePassJson", "Failed to load addressable with key BattlePassJson"},
        {"addressables/KitClash", "Failed to load addressable with key KitClash"},
    };
    for (const Case& c : cases) {
        // Each case needs its own reset and its own folder: a stopped load leaves data behind, and
        // the resource removed for one case must be there again for the next.
        ResetStaticData();
        TempDataFolder data;
        data.remove(c.removed);
        EXPECT_EQ(loadError(), c.message) << c.removed;
        // The flag stays false after a fault, so a stopped load does not pass for a finished one.
        EXPECT_FALSE(StaticData::DataLoaded) << c.removed;
    }
}

// The data packs are read only after the club resource has been found, so a missing one stops the
// load before the player text is parsed.
TEST_F(StaticDataTest, AMissingClubResourceReadsNoOtherDataPack) {
    TempDataFolder data;
    data.remove("gvx-clubdata");
    // Were the player names read, this broken text would be logged.
    data.write("gvx-playerdata-ref", "[ broken");
    EXPECT_EQ(loadError(), "Club data 'gvx-clubdata' not found.");
    EXPECT_TRUE(errors.empty());
    // The countries read before the fault stay.
    EXPECT_FALSE(StaticData::Countries.empty());
}

// The club, player and league lists are filled together or not at all. A syntax error in one is
// logged once and does not throw, unlike a missing resource.
TEST_F(StaticDataTest, ADataPackSyntaxErrorKeepsAllThreeListsAndLoadingGoesOn) {
    TempDataFolder data;
    // The text breaks off after a comma and cannot be parsed. Only the leagues are damaged, yet
    // the clubs and players must end up empty too.
    data.write("gvx-leaguedata", "[{\"RealLeagueID\": 1,");
    StaticData::PopulateStaticData();
    EXPECT_TRUE(StaticData::DataLoaded);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StaticData::ParsedClubData.empty());
    EXPECT_TRUE(StaticData::ParsedPlayerData.empty());
    EXPECT_TRUE(StaticData::ParsedLeagueData.empty());
    // The kit clash data comes from an asset outside the three packs, so its presence shows the
    // load went on past the error.
    EXPECT_TRUE(StaticData::KitClashData);
}

TEST_F(StaticDataTest, DataOfTheWrongShapeStopsTheLoadNamingTheMember) {
    TempDataFolder data;
    // The path in the message counts from 0: KitClash.0.KitIDs.1 is the second entry of KitIDs in
    // the first record, here the text "two".
    data.write("addressables/KitClash", R"([{"KitGroupID": 0, "KitIDs": [1, "two"]}])");
    EXPECT_EQ(loadError(), "KitClash.0.KitIDs.1: expected a whole number, found a text");
    ResetStaticData();
    // The number is refused, not cut down to fit. The broken KitClash is still in the folder, so
    // getting the club message also shows that the club data is read first.
    data.write("gvx-clubdata", R"([{"ClubDataID": 70000, "Name": "Too Big"}])");
    EXPECT_EQ(loadError(), "gvx-clubdata.0.ClubDataID: number 70000 is out of range");
}

TEST_F(StaticDataTest, TypeTaggedListsWhereTheyAreAccepted) {
    TempDataFolder data;
    // The list sits in an object under "$values", a form the training drills accept. The null
    // PlayerPosition is read as 0 and does not count as a wrong type.
    data.write("addressables/TrainingDrillsJSON",
               R"({"$type": "List", "$values": [{"$type": "Drill", "PlayerPosition": null, "Name": "Fitness",
                   "DrillType": 3, "DurationType": 2}]})");
    StaticData::PopulateStaticData();
    ASSERT_EQ(StaticData::TrainingDrills.size(), 1u);
    EXPECT_EQ(StaticData::TrainingDrills[0].PlayerPosition, 0);
    EXPECT_EQ(StaticData::TrainingDrills[0].DrillType, 3);

    ResetStaticData();
    // This asset must be a plain list. The wrapper is refused by its shape alone, even though the
    // list inside it is empty.
    data.write("addressables/TrainingFacilityLevelsJSON", R"({"$type": "List", "$values": []})");
    EXPECT_EQ(loadError(), "TrainingFacilityLevelsJSON: expected a list, found an object");
}

// A missing banned words asset costs one logged error that names it, while other missing assets
// stop the load with an exception.
TEST_F(StaticDataTest, BannedWordsThatFailToLoadDoNotStopStartUp) {
    TempDataFolder data;
    data.remove("addressables/ProfanitiesJSON");
    StaticData::PopulateStaticData();
    EXPECT_TRUE(StaticData::DataLoaded);
    MainThreadQueue::Instance().RunPending();
    EXPECT_TRUE(StaticData::BannedWords.empty());
    // An ASSERT, so that errors[0] below is not read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ProfanitiesJSON"), std::string::npos);
}

TEST_F(StaticDataTest, ALaterCountryWithTheSameIDWins) {
    TempDataFolder data;
    data.write("gvx-country", R"([{"ID": 5, "Name": "First", "Nationality": "Welsh"},
                                  {"ID": 5, "Name": "Second", "Nationality": "Scottish"}])");
    StaticData::PopulateStaticData();
    // Countries are keyed by ID, so the second record replaces the first and one entry remains.
    EXPECT_EQ(StaticData::Countries.size(), 1u);
    EXPECT_EQ(StaticData::Countries.at(5).Name, "Second");
}

// Follows one player through the merge rules: a new record, one unknown to the pack, a complete
// replacement and an incomplete one. The pack is set by hand, so no data folder is needed.
TEST_F(StaticDataTest, PlayerRecordsMergeByPlayerID) {
    StaticData::ParsedPlayerData = {{5001, "Tom", "Hartley", "player_5001.png"}};
    // The two IDs do different jobs: id is the key in PlayerDataDict, while dataID finds the names
    // in ParsedPlayerData.
    auto rec = [](std::int32_t id, std::int32_t dataID, const char* fore, const char* sur, const char* photo) {
        PlayerData p;
        p.PlayerID = id;
        p.PlayerDataID = dataID;
        p.Forename = fore;
        p.Surname = sur;
        p.PhotoFileName = photo;
        return p;
    };
    // A new record is always named from the data pack.
    StaticData::AddPlayerData(rec(1, 5001, "Wrong", "Name", "x.png"));
    // "Wrong Name" has given way to the pack's Tom Hartley. The short name is the forename's first
    // letter, a full stop, a blank and the surname.
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).ShortName(), "T. Hartley");
    // A new record the pack does not know keeps its names; an error is logged.
    StaticData::AddPlayerData(rec(2, 4242, "Own", "Name", "own.png"));
    EXPECT_EQ(StaticData::PlayerDataDict.at(2).ShortName(), "O. Name");
    EXPECT_EQ(errors.size(), 1u);
    // A complete replacing record is taken as it is, without a lookup.
    PlayerData complete = rec(1, 5001, "New", "Names", "new.png");
    // The rating is not part of the name pack, so finding 90 afterwards shows that the whole
    // record was replaced and not just its names.
    complete.Rating = 90;
    StaticData::AddPlayerData(complete);
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).ShortName(), "N. Names");
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).Rating, 90);
    // A replacing record without a photo is named from the pack.
    StaticData::AddPlayerData(std::vector<PlayerData>{rec(1, 5001, "No", "Photo", "")});
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).PhotoFileName, "player_5001.png");
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).Forename, "Tom");
}

TEST_F(StaticDataTest, TheShippedStaticPlayerRecordsResolveThroughTheNamePack) {
    TempDataFolder data;
    StaticData::PopulateStaticData();
    std::vector<PlayerData> records;
    Json::Read(json::parse(*Resources::LoadText("TZL-PlayerData")), records);
    StaticData::AddPlayerData(records);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The dictionary is keyed by PlayerID, so equal sizes mean that no two records share one.
    EXPECT_EQ(StaticData::PlayerDataDict.size(), records.size());
    // Checks that each record's club, league and country IDs lead to loaded data. The ID is
    // streamed so that a failure names the player.
    for (const auto& [id, p] : StaticData::PlayerDataDict) {
        EXPECT_FALSE(p.IsMissingDataPackData()) << id;
        EXPECT_NE(StaticData::GetClubName(p.ClubDataID), "") << id;
        EXPECT_NE(StaticData::GetLeagueName(p.LeagueID), "") << id;
        EXPECT_TRUE(StaticData::Countries.contains(p.CountryDataID)) << id;
    }
    // The tutorial match's two sides are named by the pack too, as they
    // stand in the tutorial's data.
    const json tutorial = json::parse(*Resources::LoadText("TutorialData"));
    for (const char* side : {"homeData", "awayData"}) {
        std::vector<PlayerData> players;
        Json::Read(tutorial.at(side).at("PlayerData"), players);
        StaticData::AddPlayerData(players);
        for (const PlayerData& p : players)
            EXPECT_EQ(StaticData::PlayerDataDict.at(p.PlayerID).ShortName(), p.ShortName()) << p.PlayerID;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The sign-in's customer data registers players before the start-up chain
// reads the name data pack: they are named once it is read, with no error
// for the empty list they arrived at; one the pack does not know is still
// logged then.
TEST_F(StaticDataTest, PlayersRegisteredBeforeTheNamePackIsReadAreNamedWhenItIs) {
    TempDataFolder data;
    PlayerData known, unknown;
    known.PlayerID = 332;
    known.PlayerDataID = 5001;
    unknown.PlayerID = 333;
    unknown.PlayerDataID = 4242;
    StaticData::AddPlayerData(std::vector<PlayerData>{known, unknown});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Both players have been stored without names and are marked as lacking pack data, which the
    // later load has to fill in.
    EXPECT_TRUE(StaticData::PlayerDataDict.at(332).IsMissingDataPackData());
    StaticData::PopulateStaticData();
    EXPECT_EQ(StaticData::PlayerDataDict.at(332).ShortName(), "T. Hartley");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Player Data ID 4242 of Player ID 333"), std::string::npos) << errors[0];
    // Named once: a later load of the pack looks nothing up again.
    errors.clear();
    // Called directly because PopulateStaticData would return early once the data is loaded.
    // Player 333 is still unknown to the pack, so a repeated lookup would log its error again.
    StaticData::GetDataPackData();
    EXPECT_TRUE(errors.empty());
}

TEST_F(StaticDataTest, NationalityTexts) {
    TempDataFolder data;
    // The nationality texts come from the translation file, so it has to be loaded before the
    // lookups.
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(NationalityTexts::Count(), 175u);
    // Countries 1 and 2 differ only in a trailing blank, and 6 and 7 only in a capital letter.
    // Nationalities are matched exactly, so just one of each pair is recognised.
    StaticData::Countries[1] = CountryData(1, "JOR", "Jordan", "Jordanian ");
    StaticData::Countries[2] = CountryData(2, "JOR", "Jordan", "Jordanian");
    StaticData::Countries[3] = CountryData(3, "SEN", "Senegal", "Senegal");
    StaticData::Countries[4] = CountryData(4, "SEN", "Senegal", "Senegalese");
    StaticData::Countries[5] = CountryData(5, "XXX", "None", "");
    // Removes the nationality altogether, which is a different state from the empty text set
    // above.
    StaticData::Countries[5].Nationality.reset();
    StaticData::Countries[6] = CountryData(6, "DEU", "Germany", "German");
    StaticData::Countries[7] = CountryData(7, "DEU", "Germany", "german");
    EXPECT_EQ(StaticData::GetNationality(1), "Jordanian");
    // The fallback is "UNKNOWN", the ID and the nationality as stored. With no nationality, or
    // with no such country as for 404, the text ends in the blank after the ID.
    EXPECT_EQ(StaticData::GetNationality(2), "UNKNOWN 2 Jordanian");
    EXPECT_EQ(NationalityTexts::KeyOf("Senegal"), "nat-Senegal");
    EXPECT_EQ(NationalityTexts::KeyOf("Senegalese"), "nat-Senegalese");
    EXPECT_EQ(StaticData::GetNationality(3), "Senegal");
    EXPECT_EQ(StaticData::GetNationality(5), "UNKNOWN 5 ");
    EXPECT_EQ(StaticData::GetNationality(6), "German");
    EXPECT_EQ(StaticData::GetNationality(7), "UNKNOWN 7 german");
    EXPECT_EQ(StaticData::GetNationality(404), "UNKNOWN 404 ");
    // Every row of the table has a text in the shipped English file.
    for (const auto& [nationality, key] : NationalityTexts::Table())
        EXPECT_EQ(Translation::GetText(key).find("###"), std::string::npos) << nationality;
    EXPECT_EQ(CountryData::GetLatitude(61), 0.0f);
}

TEST_F(StaticDataTest, KitRecordsAndColours) {
    CosmeticKitData kit;
    // GetCosmeticKitDataByID searches by ImageReference and gives a null pointer when no kit has
    // that number.
    kit.ImageReference = 12;
    kit.MetaData.shirtColour = "FF0000";
    StaticData::MetaDataCosmeticKitData = {kit};
    ASSERT_NE(StaticData::GetCosmeticKitDataByID(12), nullptr);
    EXPECT_EQ(StaticData::GetCosmeticKitDataByID(12)->MetaData.shirtColour, "FF0000");
    EXPECT_EQ(StaticData::GetCosmeticKitDataByID(13), nullptr);
    std::vector<Color> colours = {{0.1f, 0.2f, 0.3f, 0.0f}, {1, 1, 1, 0.5f}};
    // Works on the list in place: the alpha becomes 1 while red, green and blue stay as they were.
    StaticData::ResetAlphaForColours(colours);
    EXPECT_EQ(colours[0], (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(colours[1].a, 1.0f);
}

TEST_F(StaticDataTest, ObjectivesComeFromTheirAssetWithRewardsByItem) {
    TempDataFolder data;
    EXPECT_THROW(StaticData::GetObjectivesData(), std::runtime_error);  // no asset installed
    // The type-tagged list form; a "$type" names nothing, "itemID" the kind.
    data.write("addressables/Objectives", R"({"$type": "list", "$values": [
        {"$type": "Objective", "ID": 8, "Name": "gvx-obj-win3",
         "Reward": {"$type": "PackReward", "itemID": 1, "premiumCurrencyAmount": 20}}]})");
    StaticData::GetObjectivesData();
    ASSERT_EQ(StaticData::AvailableObjectives.size(), 1u);
    EXPECT_EQ(StaticData::AvailableObjectives[0].ID, 8);
    // The kind of reward follows from itemID 1. The tag says PackReward, yet the object must be a
    // PremiumCurrencyReward.
    const auto* credits = dynamic_cast<const PremiumCurrencyReward*>(StaticData::AvailableObjectives[0].Reward.get());
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->premiumCurrencyAmount, 20);
    data.write("addressables/Objectives", R"([{"ID": "eight"}])");
    // The text "eight" is no number, so the read throws before AvailableObjectives is replaced.
    EXPECT_THROW(StaticData::GetObjectivesData(), Json::FormatError);
    EXPECT_EQ(StaticData::AvailableObjectives.size(), 1u);  // kept as it was
}

}  // namespace
