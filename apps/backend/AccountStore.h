#pragma once
// The backend's storage, behind one small interface: accounts with their
// customer record (the user-data document and the account's own flags, as
// JSON text), clans (one JSON text each) and small facts by key. The embedded default keeps
// them in one SQLite file (SqliteAccountStore); callers serialise their use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

struct StoredAccount {
    std::string uid;
    std::string deviceId;
    std::string refreshTokenHash; // SHA-256 of the refresh token, hex
    bool testAccount = false;
    std::string customerRecord;   // JSON text
};

class AccountStore {
public:
    virtual ~AccountStore() = default;

    virtual void createAccount(const StoredAccount& account) = 0;
    virtual std::optional<StoredAccount> account(const std::string& uid) = 0;
    // The account, read inside a transaction and held for it until the
    // transaction ends, so no other writer changes it in between.
    virtual std::optional<StoredAccount> accountForUpdate(const std::string& uid) { return account(uid); }
    virtual void saveCustomerRecord(const std::string& uid, const std::string& record) = 0;
    virtual void deleteAccount(const std::string& uid) = 0;

    // A new clan's id.
    virtual std::int64_t createClan(const std::string& clan) = 0;
    virtual std::optional<std::string> clan(std::int64_t id) = 0;
    // The clan, held for the transaction as accountForUpdate holds an account.
    virtual std::optional<std::string> clanForUpdate(std::int64_t id) { return clan(id); }
    virtual std::vector<std::pair<std::int64_t, std::string>> clans() = 0;
    virtual void saveClan(std::int64_t id, const std::string& clan) = 0;
    virtual void deleteClan(std::int64_t id) = 0;

    // Small facts kept beside the accounts, by key: what has been applied
    // once (a match that has ended), the season's dates. A fact is never
    // changed once kept.
    virtual std::optional<std::string> fact(const std::string& key) = 0;
    // Keeps the fact unless one is kept under the key already (false then).
    // Inside a transaction it is part of it: kept with the change it records.
    virtual bool keepFact(const std::string& key, const std::string& value) = 0;

    // Runs the work as one transaction: all its writes, or none when it throws
    // (the exception is passed on).
    virtual void inTransaction(const std::function<void()>& work) = 0;
};

} // namespace backend
