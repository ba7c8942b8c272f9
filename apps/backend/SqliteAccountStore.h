/*
 * Implements AccountStore on a connection opened by the constructor and closed by the destructor.
 * Facts are kept beside accounts and clans as key-value pairs that are written once.
 */
#pragma once
// The embedded storage: accounts and clans in one SQLite file, every
// statement prepared with bound parameters.
#include "AccountStore.h"

#include <filesystem>

// Declared here so that users of this header do not need sqlite3.h.
struct sqlite3;

namespace backend {

class SqliteAccountStore final : public AccountStore {
public:
    explicit SqliteAccountStore(const std::filesystem::path& file);
    ~SqliteAccountStore() override;
    // A copy would close the same connection twice.
    SqliteAccountStore(const SqliteAccountStore&) = delete;
    SqliteAccountStore& operator=(const SqliteAccountStore&) = delete;

    void createAccount(const StoredAccount& account) override;
    std::optional<StoredAccount> account(const std::string& uid) override;
    void saveCustomerRecord(const std::string& uid, const std::string& record) override;
    void deleteAccount(const std::string& uid) override;

    std::int64_t createClan(const std::string& clan) override;
    std::optional<std::string> clan(std::int64_t id) override;
    std::vector<std::pair<std::int64_t, std::string>> clans() override;
    void saveClan(std::int64_t id, const std::string& clan) override;
    void deleteClan(std::int64_t id) override;

    std::optional<std::string> fact(const std::string& key) override;
    // True when this call stored the value, false when the key was there already.
    bool keepFact(const std::string& key, const std::string& value) override;

    void inTransaction(const std::function<void()>& work) override;

private:
    void exec(const char* sql);
    sqlite3* db_ = nullptr;
    // 1 while the outermost inTransaction runs its work, otherwise 0; nested calls do not raise
    // it.
    int transactionDepth_ = 0;
};

} // namespace backend
