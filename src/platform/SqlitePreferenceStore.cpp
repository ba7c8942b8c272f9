/*
 * Keeps each preference as one row of key, kind and value, so a key holds one value of one kind at
 * a time. An operation takes the mutex, then prepares, binds and steps its own Statement; declared
 * after the lock, the statement is finalized before the lock is let go. The three setters share
 * one upsert, and the getters match on key and kind together. A failed prepare, bind or step
 * throws std::runtime_error with SQLite's message.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

// One prepared statement; every value reaches SQLite as a bound parameter.
class SqlitePreferenceStore::Statement {
public:
    // When prepare fails, the throw leaves the constructor and the destructor does not run;
    // nothing leaks, since SQLite leaves the statement pointer null on an error.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail("prepare");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed text need not outlive this
    // call. The length is passed because a string_view need not end in a zero byte.
    void bindText(int index, std::string_view text) {
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            fail("bind");
    }
    void bindInt(int index, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail("bind");
    }
    void bindDouble(int index, double value) {
        if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) fail("bind");
    }
    // True while a row is available.
    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail("step");
        return false;
    }
    std::int64_t columnInt(int col) { return sqlite3_column_int64(stmt_, col); }
    double columnDouble(int col) { return sqlite3_column_double(stmt_, col); }
    std::string columnText(int col) {
        const unsigned char* text = sqlite3_column_text(stmt_, col);
        // Asked after the text call, which settles the UTF-8 form whose bytes are counted here.
        // The text is copied because SQLite's pointer dies with the next step or the finalize.
        int size = sqlite3_column_bytes(stmt_, col);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
    }

private:
    // The message is the connection's latest one, so it must be read before another call on the
    // same connection replaces it.
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string("preferences database: ") + what + " failed: " + sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file) {
    const std::string name = file.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails: it carries the message
        // and still has to be closed. It is null only when memory ran out, and closing null does
        // nothing.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open preferences file '" + name + "': " + message);
    }
    // The destructor does not run for a constructor that throws, so the connection is closed here.
    // The statement is already finalized when the handler starts; an open one would make
    // sqlite3_close refuse.
    try {
        Statement create(db_,
                         "CREATE TABLE IF NOT EXISTS preferences ("
                         "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)");
        create.step();
    } catch (const std::runtime_error& e) {
        sqlite3_close(db_);
        throw std::runtime_error("cannot use preferences file '" + name + "': " + e.what());
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { sqlite3_close(db_); }

// Takes no lock itself: the caller must hold the mutex, which is not recursive. Without a row,
// kind stays unset.
bool SqlitePreferenceStore::kindOf(std::string_view key, Kind& kind) {
    Statement s(db_, "SELECT kind FROM preferences WHERE key = ?1");
    s.bindText(1, key);
    if (!s.step()) return false;
    kind = static_cast<Kind>(s.columnInt(0));
    return true;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Kind kind;
    return kindOf(key, kind);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "DELETE FROM preferences WHERE key = ?1");
    s.bindText(1, key);
    // A key that has no row is no error: the statement just ends with nothing deleted.
    s.step();
}

void SqlitePreferenceStore::DeleteAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "DELETE FROM preferences");
    s.step();
}

std::optional<std::int32_t> SqlitePreferenceStore::GetInt(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A value stored under another kind is not converted: after SetFloat on a key, GetInt finds no
    // row and returns nothing.
    Statement s(db_, "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2");
    s.bindText(1, key);
    s.bindInt(2, static_cast<int>(Kind::Int));
    if (!s.step()) return std::nullopt;
    return static_cast<std::int32_t>(s.columnInt(0));
}

std::optional<float> SqlitePreferenceStore::GetFloat(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2");
    s.bindText(1, key);
    s.bindInt(2, static_cast<int>(Kind::Float));
    if (!s.step()) return std::nullopt;
    return static_cast<float>(s.columnDouble(0));
}

std::optional<std::string> SqlitePreferenceStore::GetString(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2");
    s.bindText(1, key);
    s.bindInt(2, static_cast<int>(Kind::String));
    if (!s.step()) return std::nullopt;
    return s.columnText(0);
}

// The pointer must lead to the type the kind stands for: std::int32_t, float or std::string_view.
// The upsert replaces the kind along with the value, so SetInt followed by SetString on one key
// leaves a single string row.
void SqlitePreferenceStore::set(std::string_view key, Kind kind, const void* value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_,
                "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    s.bindText(1, key);
    s.bindInt(2, static_cast<int>(kind));
    switch (kind) {
        case Kind::Int: s.bindInt(3, *static_cast<const std::int32_t*>(value)); break;
        // The float widens to double without loss, so GetFloat narrows it back to the same value.
        case Kind::Float: s.bindDouble(3, *static_cast<const float*>(value)); break;
        case Kind::String: s.bindText(3, *static_cast<const std::string_view*>(value)); break;
    }
    s.step();
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { set(key, Kind::Int, &value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { set(key, Kind::Float, &value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    set(key, Kind::String, &value);
}
