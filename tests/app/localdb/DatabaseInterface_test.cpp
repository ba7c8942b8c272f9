/*
 * Checks the local SQLite store through its public calls and, where those could hide a mistake,
 * through plain SQL on the same file. Players go from a JSON resource through InsertAllPlayers
 * into a table and come back by ID; accounts go from the record held by CustomerDataController
 * into a row and come back through GetClub. The data folder, the held record and the account ID
 * are process-wide, so the fixture points them elsewhere for a test and puts them back afterwards.
 * The database is made by the first call that needs it.
 */
#include "app/account/CustomerDataController.h"
#include "app/images/AppDataFolder.h"
#include "app/localdb/DatabaseInterface.h"
#include "app/localdb/SqliteConnection.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Every numeric ID is the player ID plus its own offset, so a value that lands in the wrong column
// shows as a wrong number: player 1 has club 701, league 41, club data 301 and league data 91.
json playerRecord(std::int32_t id, const std::string& surname, std::int32_t rating) {
    return {{"PlayerID", id},         {"PlayerDataID", 5000 + id}, {"Surname", surname}, {"Forename", "A"},
            {"Rating", rating},       {"ClubID", 700 + id},        {"LeagueID", 40 + id}, {"ClubDataID", 300 + id},
            {"LeagueDataID", 90 + id}, {"LeagueCountryID", "61"},  {"DOB", 631152000000},
            {"PlayerAttributes", {{"Pace", 71.5}, {"Leadership", 12.0}}}};
}

// Gives each test its own data folder and restores the three pieces of global state it may change.
class DatabaseInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder has to be read before Set replaces it, or TearDown would restore the
        // temporary one.
        previousFolder_ = AppDataFolder::Get();
        folder_ = data_.path() / "userdata";
        AppDataFolder::Set(folder_);
        // This keeps the pointer, not a copy of the record. It is enough because setAccount swaps
        // in a new record and leaves the old object untouched.
        previousRecord_ = CustomerDataController::Instance().CustomerDataHolder;
        previousAccountID_ = DatabaseInterface::AccountID;
    }
    void TearDown() override {
        AppDataFolder::Set(previousFolder_);
        CustomerDataController::Instance().CustomerDataHolder = previousRecord_;
        DatabaseInterface::AccountID = previousAccountID_;
    }

    // Replaces the whole player resource; nothing reaches the database until InsertAllPlayers
    // reads it.
    void writePlayers(const json& records) const { data_.write("TZL-PlayerData", records.dump()); }

    // A raw look at the file, past the interface.
    std::vector<std::vector<std::string>> query(const std::string& sql) const {
        // A separate connection for each call, local to it, so none is held open while the
        // interface works on the file.
        SqliteConnection db(DatabaseInterface::DatabaseFile());
        auto statement = db.Prepare(sql);
        std::vector<std::vector<std::string>> rows;
        while (statement.Step()) {
            std::vector<std::string> row;
            // Every column comes back as text, so expected numbers are written as strings, such as
            // "701".
            for (int c = 0; c < statement.ColumnCount(); ++c) row.push_back(statement.ColumnText(c));
            rows.push_back(row);
        }
        return rows;
    }

    static void setAccount(const std::string& userName) {
        auto record = std::make_shared<CustomerData>();
        // The profile is empty in a new record and must be created by emplace before the name can
        // be set.
        record->Userdata.UserManagerProfile.emplace().ManagerUserName = userName;
        // An arbitrary marker outside the profile, which shows that a loaded account carries more
        // than its user name.
        record->GDPRejectedDate = 17;
        CustomerDataController::Instance().CustomerDataHolder = record;
    }
    // Needs a held record with a profile, so call it after setAccount or a successful GetClub.
    static std::string currentUserName() {
        return CustomerDataController::Instance().CustomerDataHolder->Userdata.UserManagerProfile->ManagerUserName;
    }

    TempDataFolder data_;
    std::filesystem::path folder_, previousFolder_;
    std::shared_ptr<CustomerData> previousRecord_;
    std::int32_t previousAccountID_ = 0;
};

TEST_F(DatabaseInterfaceTest, TheFileAndItsTablesAreMadeOnFirstUseInTheAppDataFolder) {
    EXPECT_EQ(DatabaseInterface::DatabaseFile(), folder_ / "GVXDB.db");
    // The lookup itself creates the file and tables; with no rows yet it answers with an empty
    // list.
    EXPECT_TRUE(DatabaseInterface::GetPlayersData({1, 2}).empty());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "GVXDB.db"));
    // The player table is keyed by player ID; the accounts by their own ID.
    const auto key = query("SELECT name FROM pragma_table_info('PlayerDataSQL') WHERE pk = 1");
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0][0], "PlayerID");
    EXPECT_EQ(query("SELECT name FROM pragma_table_info('PlayerDataSQL')").size(), 24u);
    EXPECT_EQ(query("SELECT name FROM pragma_table_info('Accounts') WHERE pk = 1")[0][0], "ID");
}

TEST_F(DatabaseInterfaceTest, PlayersRoundTripWithEachColumnFromItsOwnMember) {
    writePlayers(json::array({playerRecord(2, "Two", 70), playerRecord(1, "One", 60)}));
    DatabaseInterface::InsertAllPlayers();

    // Read by plain SQL as well, because two columns swapped on both writing and reading would
    // cancel out in the round trip below.
    const auto raw = query("SELECT ClubID, LeagueID, LeagueDataID, ClubDataID FROM PlayerDataSQL WHERE PlayerID = 1");
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0][0], "701");
    EXPECT_EQ(raw[0][1], "41");
    EXPECT_EQ(raw[0][2], "91");
    EXPECT_EQ(raw[0][3], "301");

    // ID 99 has no row and is left out without an error, so three IDs give two players.
    const auto players = DatabaseInterface::GetPlayersData({2, 1, 99});
    ASSERT_EQ(players.size(), 2u);
    // Collected in a set because the order of the returned players is not part of the check.
    std::set<std::int32_t> ids;
    for (const auto& p : players) {
        ids.insert(p.PlayerID);
        EXPECT_EQ(p.ClubID, 700 + p.PlayerID);
        EXPECT_EQ(p.LeagueID, 40 + p.PlayerID);
        EXPECT_EQ(p.LeagueDataID, 90 + p.PlayerID);
        EXPECT_EQ(p.ClubDataID, 300 + p.PlayerID);
        EXPECT_EQ(p.PlayerDataID, 5000 + p.PlayerID);
        EXPECT_EQ(p.LeagueCountryID, "61");
        // This value does not fit in 32 bits, so it also shows that the column keeps 64-bit
        // numbers.
        EXPECT_EQ(p.DOB, 631152000000);
        EXPECT_FLOAT_EQ(p.PlayerAttributes.Pace, 71.5f);
        EXPECT_FLOAT_EQ(p.PlayerAttributes.Leadership, 12.0f);
    }
    EXPECT_EQ(ids, (std::set<std::int32_t>{1, 2}));
    EXPECT_TRUE(DatabaseInterface::GetPlayersData({98, 99}).empty());
    EXPECT_TRUE(DatabaseInterface::GetPlayersData({}).empty());
}

TEST_F(DatabaseInterfaceTest, ALaterRecordOfAnIDWinsAndAFillAgainUpdatesRowsByTheirKey) {
    // ID 5 appears twice in one list; the second record, "Late" with rating 55, must be the one
    // stored.
    writePlayers(json::array({playerRecord(5, "Early", 50), playerRecord(6, "Six", 66), playerRecord(5, "Late", 55)}));
    DatabaseInterface::InsertAllPlayers();
    auto rows = query("SELECT PlayerID, Surname, Rating FROM PlayerDataSQL ORDER BY PlayerID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], "Late");
    EXPECT_EQ(rows[0][2], "55");

    // A new list: player 5 changed, 7 new; 6 stays as it was.
    writePlayers(json::array({playerRecord(5, "Renamed", 88), playerRecord(7, "Seven", 77)}));
    DatabaseInterface::InsertAllPlayers();
    rows = query("SELECT PlayerID, Surname, Rating FROM PlayerDataSQL ORDER BY PlayerID");
    // The second fill holds only 5 and 7, yet three rows remain: a fill updates and adds, but does
    // not delete players missing from the new list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"5", "Renamed", "88"}));
    EXPECT_EQ(rows[1][1], "Six");
    EXPECT_EQ(rows[2][1], "Seven");
}

TEST_F(DatabaseInterfaceTest, TextIsBoundNotSpliced) {
    // The quotes, bracket and semicolon would end a value and start a new statement if the text
    // were pasted into the SQL.
    const std::string hostile = "O'Neil\"); DROP TABLE PlayerDataSQL; --";
    writePlayers(json::array({playerRecord(3, hostile, 61)}));
    DatabaseInterface::InsertAllPlayers();
    const auto players = DatabaseInterface::GetPlayersData({3});
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].Surname, hostile);
}

TEST_F(DatabaseInterfaceTest, AFailedInsertEndsTheFillSilentlyAndKeepsTheRowsBeforeIt) {
    // The trigger below needs the table to exist, and a lookup with no IDs is enough to create it.
    DatabaseInterface::GetPlayersData({});  // makes the file
    {
        SqliteConnection db(DatabaseInterface::DatabaseFile());
        // RAISE(ABORT) makes the insert of player 3 fail while other IDs pass.
        db.Execute(
            "CREATE TRIGGER refuse_three BEFORE INSERT ON PlayerDataSQL WHEN NEW.PlayerID = 3 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    writePlayers(json::array({playerRecord(4, "Four", 1), playerRecord(1, "One", 1), playerRecord(3, "Three", 1),
                              playerRecord(2, "Two", 1)}));
    EXPECT_NO_THROW(DatabaseInterface::InsertAllPlayers());
    const auto rows = query("SELECT PlayerID FROM PlayerDataSQL ORDER BY PlayerID");
    // The list order is 4, 1, 3, 2, but the inserts run by ascending ID: 1 and 2 go in, 3 fails
    // and 4 is not reached. In list order, 4 and 1 would have been left instead.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[1][0], "2");
}

TEST_F(DatabaseInterfaceTest, AMissingOrBrokenPlayerResourceIsAnErrorToTheCaller) {
    data_.remove("TZL-PlayerData");
    EXPECT_THROW(DatabaseInterface::InsertAllPlayers(), std::runtime_error);
    // Valid JSON whose ID is text, so it fails when the record is read, not when the text is
    // parsed.
    data_.write("TZL-PlayerData", "[{\"PlayerID\": \"seven\"}]");
    try {
        DatabaseInterface::InsertAllPlayers();
        FAIL() << "a record that does not read was taken";
    } catch (const std::exception& e) {
        // The error must name the resource, so that a log tells which file could not be read.
        EXPECT_NE(std::string(e.what()).find("TZL-PlayerData"), std::string::npos) << e.what();
    }
}

TEST_F(DatabaseInterfaceTest, TheShippedPlayerListFillsTheTable) {
    DatabaseInterface::InsertAllPlayers();
    const json shipped = json::parse(*Resources::LoadText("TZL-PlayerData"));
    std::vector<std::int32_t> ids;
    for (const auto& record : shipped) ids.push_back(record.at("PlayerID").get<std::int32_t>());
    const auto players = DatabaseInterface::GetPlayersData(ids);
    // The sizes agree only while the IDs in the list are distinct, since a repeated ID shares one
    // row.
    EXPECT_EQ(players.size(), shipped.size());
}

// Rows are numbered from 1 in the order of saving, and AccountID, 3 unless changed, picks the row
// to load.
TEST_F(DatabaseInterfaceTest, SavedAccountsLoadByTheDeveloperAccountID) {
    setAccount("first");
    DatabaseInterface::InsertNewAccount();
    setAccount("second");
    DatabaseInterface::InsertNewAccount();
    // No row 3 yet: false, and the app's account stays.
    EXPECT_FALSE(DatabaseInterface::GetClub());
    EXPECT_EQ(currentUserName(), "second");

    setAccount("third");
    DatabaseInterface::InsertNewAccount();
    // Changes the held account after the save, so that "third" can come only from the database.
    setAccount("changed since");
    ASSERT_TRUE(DatabaseInterface::GetClub());
    EXPECT_EQ(currentUserName(), "third");
    EXPECT_EQ(CustomerDataController::Instance().CustomerDataHolder->GDPRejectedDate, 17);

    DatabaseInterface::AccountID = 1;
    ASSERT_TRUE(DatabaseInterface::GetClub());
    EXPECT_EQ(currentUserName(), "first");
}

TEST_F(DatabaseInterfaceTest, AnUnreadableSavedAccountLeavesTheAccountAsItWas) {
    DatabaseInterface::GetPlayersData({});
    {
        SqliteConnection db(DatabaseInterface::DatabaseFile());
        auto insert = db.Prepare("INSERT INTO Accounts (ID, GVXAccount) VALUES (?1, ?2)");
        // Row 3 is the one GetClub looks for here, so the bad text is really read and not merely
        // skipped.
        insert.Bind(1, std::int64_t{3});
        insert.Bind(2, std::string_view("{not json"));
        insert.Step();
    }
    setAccount("kept");
    EXPECT_FALSE(DatabaseInterface::GetClub());
    EXPECT_EQ(currentUserName(), "kept");

    // With no account held there is nothing to save, and that is a caller's error, thrown as
    // logic_error.
    CustomerDataController::Instance().CustomerDataHolder.reset();
    EXPECT_THROW(DatabaseInterface::InsertNewAccount(), std::logic_error);
}

TEST_F(DatabaseInterfaceTest, AFileThatIsNotADatabaseGivesTheQuietAnswers) {
    // An ofstream does not create missing folders, so the folder has to be made first.
    std::filesystem::create_directories(folder_);
    // A page of 'x' lacks the header that SQLite expects at the start of a database.
    std::ofstream(DatabaseInterface::DatabaseFile(), std::ios::binary) << std::string(4096, 'x');
    EXPECT_TRUE(DatabaseInterface::GetPlayersData({1}).empty());
    setAccount("kept");
    EXPECT_FALSE(DatabaseInterface::GetClub());
    EXPECT_EQ(currentUserName(), "kept");
    // Lookups turn the failure into an empty answer, but the fill reports it. This differs from a
    // single refused insert, which ends the fill quietly.
    EXPECT_THROW(DatabaseInterface::InsertAllPlayers(), LocalDatabaseError);
}

}  // namespace
