#pragma once
// Reaches into a running backend's database the way a later request would
// have left it: a test edits a user's stored customer record (a balance, a
// finished timer) without going through the service.
#include "support/BackendProcess.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <string>

// Writes a user's stored document behind the service's back, as a later
// request would have left it (a balance, a finished timer).
inline void editStoredRecord(const BackendProcess& backend, const std::string& uid,
                             const std::function<void(nlohmann::json&)>& edit) {
    sqlite3* db = nullptr;
    if (sqlite3_open(backend.databaseFile().c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open the database");
    sqlite3_busy_timeout(db, 5000);
    // Read and written in one transaction, as the service does its own
    // requests: a request the game makes meanwhile (a match opened) waits
    // for the edit instead of being written over by it.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot lock the database");
    }
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT customer_record FROM accounts WHERE uid = ?1", -1, &read, nullptr);
    sqlite3_bind_text(read, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(read) != SQLITE_ROW) {
        sqlite3_finalize(read);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        throw std::runtime_error("no account " + uid);
    }
    nlohmann::json record = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    sqlite3_finalize(read);
    edit(record);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, "UPDATE accounts SET customer_record = ?2 WHERE uid = ?1", -1, &write, nullptr);
    sqlite3_bind_text(write, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
    const std::string text = record.dump();
    sqlite3_bind_text(write, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    const int written = sqlite3_step(write);
    sqlite3_finalize(write);
    sqlite3_exec(db, written == SQLITE_DONE ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (written != SQLITE_DONE) throw std::runtime_error("cannot write the account " + uid);
}

// A club with the ten matches a clan asks of a new member behind it.
inline void giveClanJoiningMatches(const BackendProcess& backend, const std::string& uid) {
    editStoredRecord(backend, uid, [](nlohmann::json& r) { r["Userdata"]["GVX_Club"]["TotalWins"] = 10; });
}
