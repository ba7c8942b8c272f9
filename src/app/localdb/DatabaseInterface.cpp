/*
 * Moves player records and account copies between the app's objects and the SQLite file. Each
 * operation opens its own connection, which also makes the tables, and closes it when it ends. The
 * SQL for players is built from PlayerDataSQL::Columns, so definition, binding and reading share
 * one column order. Accounts are stored as one JSON text per row and pass through the
 * CustomerDataHolder of CustomerDataController.
 */
#include "app/localdb/DatabaseInterface.h"

#include "app/account/CustomerDataController.h"
#include "app/images/AppDataFolder.h"
#include "app/json/JsonFields.h"
#include "app/localdb/LocalDatabaseRows.h"
#include "app/localdb/SqliteConnection.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using Statement = SqliteConnection::Statement;

// The column names of the player table, in table order.
std::vector<std::string> playerColumns() {
    std::vector<std::string> names;
    // A throwaway row: Columns visits the members of an object, and only the names are kept here.
    PlayerDataSQL row;
    auto collect = [&](const char* name, auto&) { names.emplace_back(name); };
    PlayerDataSQL::Columns(row, collect);
    return names;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    // The separator goes before every part but the first: "a", "b", "c" with ", " give "a, b, c".
    // No parts give an empty text.
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
    return text;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string playerTableDefinition() {
    std::vector<std::string> columns;
    PlayerDataSQL row;
    auto define = [&](const char* name, auto& member) {
        std::string column = quoted(name);
        // The SQL type follows the member's C++ type at compile time: Rating becomes "Rating"
        // INTEGER NOT NULL DEFAULT 0, while LeagueCountryID, a string in this row type, becomes
        // TEXT.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, std::string>)
            column += " TEXT NOT NULL DEFAULT ''";
        else
            column += " INTEGER NOT NULL DEFAULT 0";
        if (std::string(name) == "PlayerID") column += " PRIMARY KEY";
        columns.push_back(column);
    };
    PlayerDataSQL::Columns(row, define);
    // An existing table is left as it stands, so a column added to Columns does not reach a
    // database file made earlier.
    return "CREATE TABLE IF NOT EXISTS \"PlayerDataSQL\" (" + joined(columns, ", ") + ")";
}

void createTables(SqliteConnection& db) {
    db.Execute(
        "CREATE TABLE IF NOT EXISTS \"Accounts\" ("
        "\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"GVXAccount\" TEXT NOT NULL DEFAULT '')");
    db.Execute(playerTableDefinition().c_str());
}

// The connection can be neither copied nor moved, so it is handed over by pointer. Callers declare
// it before their statements, which are then finalized before it closes.
std::unique_ptr<SqliteConnection> openDatabase() {
    auto db = std::make_unique<SqliteConnection>(DatabaseInterface::DatabaseFile());
    createTables(*db);
    return db;
}

// Binds the row's columns to the parameters first, first + 1, ...
void bindRow(Statement& statement, const PlayerDataSQL& row, int first) {
    // The index advances once per visited member, so parameter numbers follow the order of
    // Columns; with first = 1, PlayerID is ?1 and Rating, the fifth, is ?5.
    int index = first;
    auto bind = [&](const char*, const auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, std::string>)
            statement.Bind(index++, std::string_view(member));
        else
            statement.Bind(index++, static_cast<std::int64_t>(member));
    };
    PlayerDataSQL::Columns(row, bind);
}

// Expects a statement with a current row whose select list is playerColumns() in the same order:
// values are taken by position, from 0, not by name.
PlayerDataSQL readRow(const Statement& statement) {
    PlayerDataSQL row;
    int column = 0;
    auto read = [&](const char*, auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, std::string>)
            member = statement.ColumnText(column++);
        else
            member = static_cast<T>(statement.ColumnInt(column++));
    };
    PlayerDataSQL::Columns(row, read);
    return row;
}

std::string placeholders(std::size_t count) {
    std::vector<std::string> marks(count, "?");
    return joined(marks, ", ");
}

// Inserts the rows of players not yet in the table, then updates every
// row by its key, in one transaction. Stops at the first failure; what was
// written before it stays.
void writePlayers(SqliteConnection& db, const std::vector<PlayerDataSQL>& rows) {
    const std::vector<std::string> columns = playerColumns();
    std::vector<std::string> quotedColumns, assignments;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        quotedColumns.push_back(quoted(columns[i]));
        // Numbered as the row binds them: ?1 is the key, the first column.
        if (i > 0) assignments.push_back(quoted(columns[i]) + " = ?" + std::to_string(i + 1));
    }
    // Optional, because a Statement has no empty state: both are made inside the try block, yet
    // must outlive it.
    std::optional<Statement> insert, update;
    try {
        // OR IGNORE skips a row whose key is already in the table instead of failing, so known
        // players do not end the loop. The unnumbered marks count up from 1, so one bindRow serves
        // both statements.
        insert.emplace(db.Prepare("INSERT OR IGNORE INTO \"PlayerDataSQL\" (" + joined(quotedColumns, ", ") +
                                  ") VALUES (" + placeholders(columns.size()) + ")"));
        update.emplace(
            db.Prepare("UPDATE \"PlayerDataSQL\" SET " + joined(assignments, ", ") + " WHERE \"PlayerID\" = ?1"));
    } catch (const LocalDatabaseError&) {
        return;
    }
    // One transaction spares a separate commit for every row. BEGIN and COMMIT stand outside the
    // try blocks, so their failures reach the caller.
    db.Execute("BEGIN");
    try {
        // All inserts run before the first update: three rows make three insert steps, then three
        // update steps. By then each player has a row for the update to find.
        for (Statement* statement : {&*insert, &*update})
            for (const PlayerDataSQL& row : rows) {
                bindRow(*statement, row, 1);
                statement->Step();
                // A statement must be reset before it can take the next row's values.
                statement->Reset();
            }
    } catch (const LocalDatabaseError&) {
        insert->Reset();
        update->Reset();
    }
    db.Execute("COMMIT");
}

}  // namespace

std::filesystem::path DatabaseInterface::DatabaseFile() { return AppDataFolder::Get() / gvxDB; }

void DatabaseInterface::InsertAllPlayers() {
    const std::unique_ptr<SqliteConnection> db = openDatabase();
    const std::optional<std::string> text = Resources::LoadText("TZL-PlayerData");
    if (!text) throw std::runtime_error("Player data 'TZL-PlayerData' not found.");
    std::vector<GVX::PlayerData> records;
    try {
        GVX::Json::Read(nlohmann::json::parse(*text), records);
    } catch (const std::exception& e) {
        GVX::Json::Rethrow("TZL-PlayerData", e);
    }
    std::map<std::int32_t, GVX::PlayerData> byID;
    // The key is read before the assignment moves the record's contents. Records with the IDs 7,
    // 3, 7 leave two entries, 3 and then the last 7.
    for (GVX::PlayerData& record : records) byID[record.PlayerID] = std::move(record);
    std::vector<PlayerDataSQL> rows;
    rows.reserve(byID.size());
    for (const auto& [id, record] : byID) {
        rows.push_back(PlayerDataSQL::FromRecord(record));
        rows.back().PlayerID = id;
    }
    writePlayers(*db, rows);
}

std::vector<GVX::PlayerData> DatabaseInterface::GetPlayersData(const std::vector<std::int32_t>& playerIDs) {
    std::vector<PlayerDataSQL> rows;
    try {
        const std::unique_ptr<SqliteConnection> db = openDatabase();
        std::vector<std::string> quotedColumns;
        for (const std::string& name : playerColumns()) quotedColumns.push_back(quoted(name));
        // The IDs travel as one bound JSON array, whatever their number.
        Statement select = db->Prepare("SELECT " + joined(quotedColumns, ", ") +
                                       " FROM \"PlayerDataSQL\" WHERE \"PlayerID\" IN "
                                       "(SELECT value FROM json_each(?1))");
        // The IDs 7 and 9 are bound as the text "[7,9]". An empty list becomes "[]" and matches
        // nothing; an ID given twice still yields its row once, since IN only tests membership.
        select.Bind(1, nlohmann::json(playerIDs).dump());
        while (select.Step()) rows.push_back(readRow(select));
    } catch (const LocalDatabaseError&) {
        // Rows read before the failure are dropped too, so the caller gets no partial list.
        return {};
    }
    std::vector<GVX::PlayerData> records;
    records.reserve(rows.size());
    for (const PlayerDataSQL& row : rows) records.push_back(row.ToRecord());
    return records;
}

bool DatabaseInterface::GetClub() {
    try {
        const std::unique_ptr<SqliteConnection> db = openDatabase();
        Statement select = db->Prepare("SELECT \"GVXAccount\" FROM \"Accounts\" WHERE \"ID\" = ?1 LIMIT 1");
        select.Bind(1, static_cast<std::int64_t>(AccountID));
        if (!select.Step()) return false;
        // Read into a fresh object and put in place only once complete, so a failure midway leaves
        // the current account untouched. The catch is wide because JSON errors can arise here as
        // well as database ones.
        auto record = std::make_shared<CustomerData>();
        GVX::Json::Read(nlohmann::json::parse(select.ColumnText(0)), *record);
        CustomerDataController::Instance().CustomerDataHolder = std::move(record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DatabaseInterface::InsertNewAccount() {
    const std::shared_ptr<CustomerData> current = CustomerDataController::Instance().CustomerDataHolder;
    if (!current) throw std::logic_error("DatabaseInterface.InsertNewAccount() - no account is loaded");
    // Written out before the database is opened, so an account that fails to serialize leaves no
    // trace on disk.
    const std::string text = GVX::Json::Write(*current).dump();
    const std::unique_ptr<SqliteConnection> db = openDatabase();
    // The ID is left to the database and AccountID is not changed. In a new file the third save
    // gets ID 3, the one GetClub loads by default.
    Statement insert = db->Prepare("INSERT INTO \"Accounts\" (\"GVXAccount\") VALUES (?1)");
    insert.Bind(1, std::string_view(text));
    insert.Step();
}
