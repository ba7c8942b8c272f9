#pragma once
// The local player database: an SQLite file that can hold the static player
// list and saved copies of the account, for developer use. The file is
// "GVXDB.db" in the app's persistent data folder (AppDataFolder); it and its
// two tables are made on first use. The player table is keyed by player ID.
//
// The operations tell the user nothing: failures of the player inserts and
// updates are swallowed, a failed player query answers an empty list and a
// failed account load answers false.
#include "app/players/PlayerData.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The developer accounts a saved copy can be picked by.
enum class AccountName : std::int32_t { None = 0, Developer1 = 1, Developer2 = 2, Developer3 = 3 };

class DatabaseInterface {
public:
    static constexpr const char* gvxDB = "GVXDB.db";
    // The saved account GetClub loads.
    static inline std::int32_t AccountID = static_cast<std::int32_t>(AccountName::Developer3);

    static std::filesystem::path DatabaseFile();

    // Fills the player table from the text resource "TZL-PlayerData" (a
    // JSON array of static player records; a later record of the same
    // player ID replaces an earlier one). Rows of new players are inserted
    // and then every row is updated by its key, so a player already in the
    // table takes the resource's values. An insert or update that fails
    // ends the fill silently; the rows written before it stay. A missing or
    // unreadable resource, or a database that cannot be opened, is an error
    // to the caller.
    static void InsertAllPlayers();
    // The static records of the rows with these player IDs, in the order
    // the database returns them; empty when the query fails.
    static std::vector<GVX::PlayerData> GetPlayersData(const std::vector<std::int32_t>& playerIDs);
    // Loads the saved account with the ID AccountID and makes it the app's
    // account. False, with the app's account unchanged, when there is no
    // such row or it cannot be read.
    static bool GetClub();
    // Saves the app's current account as a new row (std::logic_error when
    // no account is loaded).
    static void InsertNewAccount();
    static void GetBattlePassData() {}
};
