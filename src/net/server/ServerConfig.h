#pragma once
// The match server's configuration file (JSON), the only place for its
// keys and addresses: the backend's address and CA, the server's signing
// key (a file the server alone reads), the backend's public identity key
// (to check joining users), the chat relay and the match length the server
// plays when the matchmaker names none, with the range any length is
// clamped to.
#include "net/hosting/ChatRelay.h"
#include "net/server/ServerBackendCalls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace net::server {

inline constexpr double kMinMatchTime = 1.0;  // real minutes, as the engine plays them
inline constexpr double kMaxMatchTime = 90.0;

struct ServerConfig {
    ServerBackendConfig backend;
    std::string identityPublicKeyPem;
    hosting::ChatRelayConfig chat;
    double matchTime = 3.0;
    std::string developerUid;  // the user a run without users plays as
    int resultAttempts = 5;
    // The runner's seed (the engine's constructor's); each match draws a
    // seed of its own for its record unless `matchSeed` fixes it.
    int seed = 8170;
    std::optional<int> matchSeed;

    // Reads the file; keys named by path are read from their own files.
    // Throws std::runtime_error naming the file and the fault.
    static ServerConfig FromFile(const std::filesystem::path& file);
};

// A match length from outside clamped to [kMinMatchTime, kMaxMatchTime];
// a value that is no finite number gives `fallback`.
double ClampMatchTime(double requested, double fallback);

}  // namespace net::server
