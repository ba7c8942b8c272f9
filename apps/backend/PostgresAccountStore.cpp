/*
 * Keeps accounts, clans and facts in three PostgreSQL tables over a single connection. Each method
 * passes its SQL through run, which turns a failed statement into an exception, so callers see an
 * empty optional only when no row matched. Reads for update hold their row until the transaction
 * opened by inTransaction ends; reading, changing and saving therefore belong inside one such
 * call. The connection and the depth counter are shared by all methods, so calls on one store must
 * not overlap between threads.
 */
#include "PostgresAccountStore.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace backend {
namespace {

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Runs one statement with its parameters bound as texts.
Result run(pg_conn* db, const char* sql, const std::vector<std::string>& params) {
    // The pointers refer to the strings in params, which outlive the call, so nothing is copied.
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params) values.push_back(p.c_str());
    // No parameter types are given, so the server infers them from the statement: an ID sent as
    // "12" is compared as a number. The final 0 asks for results as text, which is why callers
    // parse numbers and booleans themselves.
    Result result(PQexecParams(db, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    // A null result also reads as a fatal error here, so it throws as well.
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string("storage: ") + PQerrorMessage(db));
    return result;
}

std::string text(const Result& result, int row, int column) {
    return std::string(PQgetvalue(result.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result.get(), row, column)));
}

} // namespace

PostgresAccountStore::PostgresAccountStore(const std::string& connection) {
    db_ = PQconnectdb(connection.c_str());
    if (PQstatus(db_) != CONNECTION_OK) {
        // The message belongs to the connection and must be copied before PQfinish frees it. The
        // connection is closed here because the destructor does not run when a constructor throws.
        const std::string why = PQerrorMessage(db_);
        PQfinish(db_);
        throw std::runtime_error("storage: cannot connect to PostgreSQL: " + why);
    }
    // The server's notices ("relation ... already exists") are not the service's output.
    PQsetNoticeProcessor(db_, [](void*, const char*) {}, nullptr);
    // Several services may start at once on one database.
    exec("SELECT pg_advisory_lock(7201)");
    exec("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, device_id TEXT NOT NULL, "
         "refresh_hash TEXT NOT NULL, test_account BOOLEAN NOT NULL, customer_record TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS clans (id BIGSERIAL PRIMARY KEY, clan TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS facts (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // The advisory lock belongs to the session, not to a transaction: left held, it would keep
    // other services waiting in their constructors for as long as this connection lives.
    exec("SELECT pg_advisory_unlock(7201)");
}

PostgresAccountStore::~PostgresAccountStore() { PQfinish(db_); }

void PostgresAccountStore::exec(const char* sql) { run(db_, sql, {}); }

// A uid already present breaks the primary key and throws; the stored account is left as it was.
void PostgresAccountStore::createAccount(const StoredAccount& account) {
    run(db_,
        "INSERT INTO accounts (uid, device_id, refresh_hash, test_account, customer_record) VALUES ($1, $2, $3, $4, $5)",
        {account.uid, account.deviceId, account.refreshTokenHash, account.testAccount ? "true" : "false",
         account.customerRecord});
}

std::optional<StoredAccount> PostgresAccountStore::readAccount(const std::string& uid, bool forUpdate) {
    const auto result = run(db_,
                            forUpdate ? "SELECT uid, device_id, refresh_hash, test_account, customer_record FROM accounts "
                                        "WHERE uid = $1 FOR UPDATE"
                                      : "SELECT uid, device_id, refresh_hash, test_account, customer_record FROM accounts "
                                        "WHERE uid = $1",
                            {uid});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    // PostgreSQL accepts "true" on input but writes a boolean back as "t" or "f".
    return StoredAccount{text(result, 0, 0), text(result, 0, 1), text(result, 0, 2), text(result, 0, 3) == "t",
                         text(result, 0, 4)};
}

std::optional<StoredAccount> PostgresAccountStore::account(const std::string& uid) { return readAccount(uid, false); }

std::optional<StoredAccount> PostgresAccountStore::accountForUpdate(const std::string& uid) {
    // Outside a transaction a row lock would end with the statement itself, so a plain read is
    // made instead.
    return readAccount(uid, transactionDepth_ > 0);
}

// Replaces the whole record, so a change based on an older read would undo what was saved in
// between; read it with accountForUpdate in the same transaction. An unknown uid changes nothing
// and raises no error.
void PostgresAccountStore::saveCustomerRecord(const std::string& uid, const std::string& record) {
    run(db_, "UPDATE accounts SET customer_record = $2 WHERE uid = $1", {uid, record});
}

void PostgresAccountStore::deleteAccount(const std::string& uid) {
    run(db_, "DELETE FROM accounts WHERE uid = $1", {uid});
}

std::int64_t PostgresAccountStore::createClan(const std::string& clan) {
    const auto result = run(db_, "INSERT INTO clans (clan) VALUES ($1) RETURNING id", {clan});
    return std::stoll(text(result, 0, 0));
}

std::optional<std::string> PostgresAccountStore::clan(std::int64_t id) {
    const auto result = run(db_, "SELECT clan FROM clans WHERE id = $1", {std::to_string(id)});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    return text(result, 0, 0);
}

// Unlike accountForUpdate, this asks for the lock at any depth, but the lock outlasts the
// statement only inside inTransaction.
std::optional<std::string> PostgresAccountStore::clanForUpdate(std::int64_t id) {
    const auto result = run(db_, "SELECT clan FROM clans WHERE id = $1 FOR UPDATE", {std::to_string(id)});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    return text(result, 0, 0);
}

std::vector<std::pair<std::int64_t, std::string>> PostgresAccountStore::clans() {
    const auto result = run(db_, "SELECT id, clan FROM clans ORDER BY id", {});
    std::vector<std::pair<std::int64_t, std::string>> all;
    for (int row = 0; row < PQntuples(result.get()); ++row) all.emplace_back(std::stoll(text(result, row, 0)), text(result, row, 1));
    return all;
}

void PostgresAccountStore::saveClan(std::int64_t id, const std::string& clan) {
    run(db_, "UPDATE clans SET clan = $2 WHERE id = $1", {std::to_string(id), clan});
}

void PostgresAccountStore::deleteClan(std::int64_t id) {
    run(db_, "DELETE FROM clans WHERE id = $1", {std::to_string(id)});
}

std::optional<std::string> PostgresAccountStore::fact(const std::string& key) {
    const auto result = run(db_, "SELECT value FROM facts WHERE key = $1", {key});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    return text(result, 0, 0);
}

// The first value kept for a key wins. A later call changes nothing and returns false, without an
// error that would abort a surrounding transaction.
bool PostgresAccountStore::keepFact(const std::string& key, const std::string& value) {
    const auto result = run(db_, "INSERT INTO facts (key, value) VALUES ($1, $2) ON CONFLICT (key) DO NOTHING", {key, value});
    return std::string(PQcmdTuples(result.get())) == "1";
}

void PostgresAccountStore::inTransaction(const std::function<void()>& work) {
    // A nested call joins the open transaction: its work is committed or rolled back with the
    // outermost call, not on its own.
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    exec("BEGIN");
    // Counted only after BEGIN has succeeded, so a failed BEGIN leaves the depth at 0.
    ++transactionDepth_;
    try {
        work();
    } catch (...) {
        // Lowered before ROLLBACK, as before COMMIT below, so that the depth is right even if that
        // statement throws.
        --transactionDepth_;
        exec("ROLLBACK");
        throw;
    }
    --transactionDepth_;
    exec("COMMIT");
}

} // namespace backend
