#pragma once
// The local fleet of match servers: a small REST service on loopback that
// starts match-server processes (each picks its own free port and reports
// it at /ready), keeps a number of them warm, hands a ready one to a matched
// pair (/allocate, called by the backend's matchmaking) with one player
// session per user, tracks each server's health beat and its player
// sessions, and ends a server that stops beating (its lifespan is over), that
// asks to shut down, or whose player never came. A server that dies while it
// holds a match (killed, or ended with a fault) leaves its match to the
// fleet, which reports it failed to the backend with the servers' own key
// (the backend takes no second end of a match it has the end of). The
// interface follows the usual game-server SDK verbs: ready, health,
// allocate, shutdown.
#include "net/server/ServerBackendCalls.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <mutex>
#include <condition_variable>
#include <string>
#include <thread>
#include <vector>

namespace fleet {

struct FleetOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path serverProgram;
    std::filesystem::path serverConfig;
    std::filesystem::path dataFolder = "fleet-data";
    int warmServers = 1;
    int maxServers = 16;
    int lifespanSeconds = 600;
    int healthTimeoutSeconds = 5;
    int sessionTimeoutSeconds = 60;  // a reserved player session not taken up by then times out
    int allocateWaitSeconds = 20;
};

class FleetService {
public:
    explicit FleetService(FleetOptions options);
    ~FleetService();

    // Binds, prints "fleet listening on http://HOST:PORT/" and serves until Stop.
    int Run();
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct PlayerSession {
        std::string uid;
        std::string status = "RESERVED";
        Clock::time_point reservedAt;
    };
    struct Server {
        pid_t pid = -1;
        int port = 0;
        std::string state = "Starting";  // Starting, Ready, Allocated, Shutdown
        Clock::time_point startedAt, lastHealth, shutdownAt;
        std::string gameSessionId, matchmakerData;
        double matchTime = 0;
        std::map<std::string, PlayerSession> players;  // by player session id
    };

    void routes();
    void monitor();
    // The match of a server that died holding it, reported failed.
    void reportFailedMatch(const std::string& id, const net::server::MatchUsers& users);
    void startServer();
    void shutdown(const std::string& id, Server& server);
    nlohmann::json describe(const std::string& id, const Server& server) const;
    int countWarm() const;

    FleetOptions options_;
    httplib::Server http_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Server> servers_;
    int nextId_ = 1;
    int port_ = 0;
    bool stopping_ = false;
    std::thread monitor_;
};

}  // namespace fleet
