#pragma once
// The backend's storage on a PostgreSQL server: the same accounts and clans
// as the embedded SQLite store, behind the same interface, so a service can
// grow past one machine with several services on one database. Every
// statement is sent with bound parameters; an account read for a change is
// locked (SELECT ... FOR UPDATE) until its transaction ends, so requests of
// several services racing for one balance are decided one after another.
#include "AccountStore.h"

#include <string>

struct pg_conn;

namespace backend {

class PostgresAccountStore final : public AccountStore {
public:
    // `connection` is a libpq connection text ("host=... port=... dbname=...").
    explicit PostgresAccountStore(const std::string& connection);
    ~PostgresAccountStore() override;
    PostgresAccountStore(const PostgresAccountStore&) = delete;
    PostgresAccountStore& operator=(const PostgresAccountStore&) = delete;

    void createAccount(const StoredAccount& account) override;
    std::optional<StoredAccount> account(const std::string& uid) override;
    std::optional<StoredAccount> accountForUpdate(const std::string& uid) override;
    void saveCustomerRecord(const std::string& uid, const std::string& record) override;
    void deleteAccount(const std::string& uid) override;

    std::int64_t createClan(const std::string& clan) override;
    std::optional<std::string> clan(std::int64_t id) override;
    std::optional<std::string> clanForUpdate(std::int64_t id) override;
    std::vector<std::pair<std::int64_t, std::string>> clans() override;
    void saveClan(std::int64_t id, const std::string& clan) override;
    void deleteClan(std::int64_t id) override;

    std::optional<std::string> fact(const std::string& key) override;
    bool keepFact(const std::string& key, const std::string& value) override;

    void inTransaction(const std::function<void()>& work) override;

private:
    std::optional<StoredAccount> readAccount(const std::string& uid, bool forUpdate);
    void exec(const char* sql);
    pg_conn* db_ = nullptr;
    int transactionDepth_ = 0;
};

} // namespace backend
