#pragma once
// What the local backend is told at start: where it listens, where it keeps
// its data, its TLS files, the match server's public key, the remote
// configuration and static-data versions it serves, and the season times.
// Read from a JSON file (every member optional); the command line overrides
// the port, the data folder and the request record.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace backend {

struct BackendConfig {
    std::string host = "127.0.0.1";
    int port = 0;                              // 0: a free port, printed at start
    std::filesystem::path dataFolder = "backend-data"; // the database and the identity key
    std::filesystem::path certificate;         // TLS certificate (PEM); default <dataFolder>/tls/server.pem
    std::filesystem::path privateKey;          // its key; default <dataFolder>/tls/server.key
    std::filesystem::path matchServerPublicKey; // verifies the match server's bearer tokens; none: refused
    std::filesystem::path seasonPassTable;     // the season pass's level table; default the game's BattlePassJson
    std::string postgres;                      // a PostgreSQL connection text; empty: the SQLite file in dataFolder
    std::filesystem::path storePublicKey;      // verifies the store stand-in's receipts; none: no store purchases
    std::filesystem::path recordRequests;      // JSON lines of every request received; empty: none
    bool allowTestAccounts = false;            // sign-ins may ask for a test account
    bool testClock = false;                    // test accounts may move the backend's clock forward
    std::string fleetAddress;                  // the match-server fleet ("http://127.0.0.1:<port>"); empty: no pairing
    bool computerOpponents = false;            // every new ticket is matched against the computer at once
    std::int64_t computerOpponentAfterSeconds = 30; // a ticket searching this long plays the computer; 0: never
    std::int64_t tokenLifetimeSeconds = 3600;  // identity tokens
    int threads = 64;                          // request workers
    nlohmann::json remoteConfig;               // remote-configuration values by key
    nlohmann::json staticDataVersions;         // static-data versions by name
    nlohmann::json acceptedVersions;           // {"Android": [...], "IOS": [...]}
    std::int64_t seasonFinishTime = 0;         // ms after the epoch; 0: 30 days after start
    std::int64_t seasonEndTime = 0;            // ms after the epoch; 0: one day after the finish
    int chatPort = 0;                          // the clan chat server's port; 0: no chat server
    std::int64_t chatCredentialSeconds = 3600; // how long a member's chat credential lasts
    nlohmann::json exchangeChallenges;         // the player-exchange challenges; null: the season's own set

    // The defaults, with the members of the JSON file laid over them.
    // Throws std::runtime_error with the file's name and the fault.
    static BackendConfig fromFile(const std::filesystem::path& file);
    // The defaults with the members of this JSON object laid over them.
    static BackendConfig fromJson(const nlohmann::json& object);
    // Fills the TLS paths left empty and the season times left 0.
    void completeDefaults(std::int64_t nowMs);
};

} // namespace backend
