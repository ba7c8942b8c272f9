/*
 * Wraps SQLite's C handles in owning objects and turns its result codes into exceptions. A
 * connection prepares statements, which are bound, stepped, read and reset; each statement keeps a
 * plain pointer to the connection's handle, so it must not outlive the connection.
 */
#include "app/localdb/SqliteConnection.h"

#include <sqlite3.h>

#include <system_error>

namespace {
// How long a call waits for a lock held by another connection before it fails: 5000 ms is five
// seconds.
constexpr int kBusyTimeoutMs = 5000;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, and there is no folder to make for it.
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec)
            throw LocalDatabaseError("local database: cannot make the folder " + file.parent_path().string() +
                                     ": " + ec.message());
    }
    const int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. Its message is copied before
        // the close frees it, and the close is needed here because the destructor does not run
        // when the constructor throws.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw LocalDatabaseError("local database: cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
}

SqliteConnection::Statement SqliteConnection::Prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        // On failure the pointer is null and finalizing it does nothing, so the connection's error
        // message is still there for fail.
        sqlite3_finalize(stmt);
        fail("prepare " + sql);
    }
    return Statement(db_, stmt);
}

int SqliteConnection::Changes() const { return sqlite3_changes(db_); }

std::int64_t SqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

void SqliteConnection::fail(const std::string& what) const {
    // SQLite keeps only the latest error per connection, so this must be called before any other
    // call on it.
    throw LocalDatabaseError("local database: " + what + ": " + sqlite3_errmsg(db_));
}

SqliteConnection::Statement::~Statement() { sqlite3_finalize(stmt_); }

SqliteConnection::Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    // Leaves the source with null, which its destructor can finalize harmlessly; otherwise the
    // statement would be finalized twice.
    other.stmt_ = nullptr;
}

void SqliteConnection::Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail("bind");
}

void SqliteConnection::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may pass a temporary, as
    // GetPlayersData does with its JSON.
    if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        fail("bind");
}

bool SqliteConnection::Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail("step");
}

void SqliteConnection::Statement::Reset() {
    // The result is ignored because it only repeats the error of a failed Step, which has already
    // thrown. A reset alone would keep the bound values, hence the second call.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteConnection::Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::int64_t SqliteConnection::Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqliteConnection::Statement::ColumnText(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. SQL NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

void SqliteConnection::Statement::fail(const char* what) const {
    throw LocalDatabaseError(std::string("local database: ") + what + ": " + sqlite3_errmsg(db_));
}
