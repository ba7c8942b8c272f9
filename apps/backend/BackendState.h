#pragma once
// Everything the endpoints share while the service runs: the configuration,
// the storage, the identity-token key, the match server's public key and the
// open matchmaking tickets. The service runs one endpoint at a time under
// `lock`, so the endpoints read and write it without locks of their own.
#include "AccountStore.h"
#include "BackendConfig.h"
#include "ClanChat.h"
#include "RsaKeyPair.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace backend {

struct MatchmakingTicket {
    std::string uid;
    std::string status; // "SEARCHING", "CANCELLED", "ACCEPTED", "COMPLETED", "FAILED", "TIMED_OUT"
    std::int64_t createdMs = 0;
    nlohmann::json request; // what the user asked for (match type, clan, wager)
    nlohmann::json match;   // once paired: the server's address, port and this user's player session; or "error"
    std::int64_t polledMs = 0;  // when its user last asked for it (made, polled); 0: when made
};

struct BackendState {
    BackendConfig config;
    std::unique_ptr<AccountStore> store;
    RsaKeyPair identityKey;
    std::string matchServerPublicKey; // empty: server-role calls are refused
    std::string storePublicKey;       // empty: no store receipts are taken
    std::map<std::string, MatchmakingTicket> tickets;
    std::unique_ptr<ClanChat> chat;     // the clan chat server's authority; none without a chat port
    std::mutex lock;

    // A user's customer record, or nothing when there is no such account.
    std::optional<nlohmann::json> loadRecord(const std::string& uid);
    // The same, read to be changed by this request: a store shared by
    // several services holds it for this request's transaction, so another
    // user's record this request writes (a wager, a match result, a clan
    // membership) keeps what a request of that user made meanwhile.
    std::optional<nlohmann::json> loadRecordForUpdate(const std::string& uid);
    void saveRecord(const std::string& uid, const nlohmann::json& record);
};

// Milliseconds after the Unix epoch, UTC.
std::int64_t nowMilliseconds();
// A random text of 2 × bytes hex digits from the system's secure generator.
std::string randomHex(std::size_t bytes);
// SHA-256 of the text, hex.
std::string sha256Hex(const std::string& text);

} // namespace backend
