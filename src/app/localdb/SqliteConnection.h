#pragma once
// One open connection to an SQLite database file of the app, with prepared
// statements whose values are always bound as parameters: no value from a
// record or a caller is ever spliced into the text of a statement. Opening
// creates the file (and its folder) when it is missing. Failures are
// LocalDatabaseError naming what failed and SQLite's own message.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class LocalDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteConnection {
public:
    class Statement {
    public:
        ~Statement();
        Statement(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        Statement& operator=(Statement&&) = delete;

        // Parameters are numbered from 1.
        void Bind(int index, std::int64_t value);
        void Bind(int index, std::string_view text);
        // Runs to the next row: true when a row is ready, false when done.
        bool Step();
        // Clears the bindings and makes the statement ready to run again.
        void Reset();
        // Columns of the current row, numbered from 0.
        int ColumnCount() const;
        std::int64_t ColumnInt(int column) const;
        std::string ColumnText(int column) const;

    private:
        friend class SqliteConnection;
        Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
        [[noreturn]] void fail(const char* what) const;

        sqlite3* db_;
        sqlite3_stmt* stmt_;
    };

    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // A statement of this program's own text, without values (the table
    // definitions, the transaction bounds).
    void Execute(const char* sql);
    Statement Prepare(const std::string& sql);
    // Rows changed by the last insert, update or delete.
    int Changes() const;
    std::int64_t LastInsertRowId() const;

private:
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
};
