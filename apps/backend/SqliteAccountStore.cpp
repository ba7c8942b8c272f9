/*
 * Stores accounts, clans and facts through one SQLite connection. Each data method prepares a
 * local Statement, binds its values, steps it and lets the destructor finalise it; SQLite failures
 * surface as std::runtime_error starting with "storage:". Callers group several calls into one
 * atomic change with inTransaction, which works because they all share the connection.
 */
#include "SqliteAccountStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {
namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // When preparing fails SQLite leaves the handle null, so nothing leaks although the destructor
    // does not run.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("storage: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the string may go
    // away before the step.
    Statement& bind(int index, const std::string& text) {
        check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bind(int index, std::int64_t value) {
        check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    // True while a row is there.
    bool step() {
        // A statement that returns no rows runs completely in its first step and gives false; a
        // broken constraint, such as a duplicate uid, throws.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("storage: ") + sqlite3_errmsg(db_));
    }
    // Columns count from 0, unlike parameters. NULL becomes an empty string, and the byte count
    // keeps embedded zero bytes.
    std::string text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(std::string("storage: ") + sqlite3_errmsg(db_));
    }
    // Borrowed from the store, which must keep it open while the statement lives.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // A failed open usually still yields a handle that must be closed; the message belongs to
        // it and is copied first.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("storage: cannot open " + file.string() + ": " + why);
    }
    // Waits up to five seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 5000);
    exec("PRAGMA journal_mode=WAL");
    // With WAL this can lose the latest commits in a power cut, but does not corrupt the database.
    exec("PRAGMA synchronous=NORMAL");
    // An existing table is left as it is, so a column added here does not reach older files.
    exec("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, device_id TEXT NOT NULL, "
         "refresh_hash TEXT NOT NULL, test_account INTEGER NOT NULL, customer_record TEXT NOT NULL)");
    // AUTOINCREMENT keeps the ID of a deleted clan from being given out again.
    exec("CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY AUTOINCREMENT, clan TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS facts (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

SqliteAccountStore::~SqliteAccountStore() { sqlite3_close(db_); }

void SqliteAccountStore::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        // SQLite allocated the message, so it is copied and then freed here.
        sqlite3_free(error);
        throw std::runtime_error("storage: " + why);
    }
}

void SqliteAccountStore::createAccount(const StoredAccount& account) {
    Statement s(db_, "INSERT INTO accounts (uid, device_id, refresh_hash, test_account, customer_record) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)");
    s.bind(1, account.uid).bind(2, account.deviceId).bind(3, account.refreshTokenHash);
    s.bind(4, std::int64_t{account.testAccount ? 1 : 0}).bind(5, account.customerRecord);
    s.step();
}

std::optional<StoredAccount> SqliteAccountStore::account(const std::string& uid) {
    Statement s(db_, "SELECT uid, device_id, refresh_hash, test_account, customer_record FROM accounts WHERE uid = ?1");
    s.bind(1, uid);
    if (!s.step()) return std::nullopt;
    // The column order of the SELECT has to match the member order of StoredAccount.
    return StoredAccount{s.text(0), s.text(1), s.text(2), s.integer(3) != 0, s.text(4)};
}

// Replaces the whole record; an unknown uid changes no row and raises no error.
void SqliteAccountStore::saveCustomerRecord(const std::string& uid, const std::string& record) {
    Statement s(db_, "UPDATE accounts SET customer_record = ?2 WHERE uid = ?1");
    s.bind(1, uid).bind(2, record);
    s.step();
}

void SqliteAccountStore::deleteAccount(const std::string& uid) {
    Statement s(db_, "DELETE FROM accounts WHERE uid = ?1");
    s.bind(1, uid);
    s.step();
}

std::int64_t SqliteAccountStore::createClan(const std::string& clan) {
    Statement s(db_, "INSERT INTO clans (clan) VALUES (?1)");
    s.bind(1, clan);
    s.step();
    // Reads the connection's latest insert, so no other insert may come between.
    return sqlite3_last_insert_rowid(db_);
}

std::optional<std::string> SqliteAccountStore::clan(std::int64_t id) {
    Statement s(db_, "SELECT clan FROM clans WHERE id = ?1");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

std::vector<std::pair<std::int64_t, std::string>> SqliteAccountStore::clans() {
    Statement s(db_, "SELECT id, clan FROM clans ORDER BY id");
    std::vector<std::pair<std::int64_t, std::string>> all;
    while (s.step()) all.emplace_back(s.integer(0), s.text(1));
    return all;
}

void SqliteAccountStore::saveClan(std::int64_t id, const std::string& clan) {
    Statement s(db_, "UPDATE clans SET clan = ?2 WHERE id = ?1");
    s.bind(1, id).bind(2, clan);
    s.step();
}

void SqliteAccountStore::deleteClan(std::int64_t id) {
    Statement s(db_, "DELETE FROM clans WHERE id = ?1");
    s.bind(1, id);
    s.step();
}

std::optional<std::string> SqliteAccountStore::fact(const std::string& key) {
    Statement s(db_, "SELECT value FROM facts WHERE key = ?1");
    s.bind(1, key);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

// The first value kept for a key stays: a second call with that key changes no row and returns
// false.
bool SqliteAccountStore::keepFact(const std::string& key, const std::string& value) {
    Statement s(db_, "INSERT OR IGNORE INTO facts (key, value) VALUES (?1, ?2)");
    s.bind(1, key).bind(2, value);
    s.step();
    return sqlite3_changes(db_) == 1;
}

// A nested call joins the outer transaction, so its writes are committed or rolled back with the
// outer ones.
void SqliteAccountStore::inTransaction(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    // Takes the write lock at once, so work that reads and then writes cannot lose out to another
    // writer halfway.
    exec("BEGIN IMMEDIATE");
    ++transactionDepth_;
    try {
        work();
    } catch (...) {
        // Lowered before the rollback, so the count is right even if that throws.
        --transactionDepth_;
        exec("ROLLBACK");
        throw;
    }
    --transactionDepth_;
    exec("COMMIT");
}

} // namespace backend
