#pragma once
// A match server's hosting start-up and session lifecycle, stepped by the
// server's main loop: a local server serves on port 1600 at once; a hosted
// one holds the first free TCP port from 1600 (for as long as it runs, so
// that neighbours never pick its number for their UDP serving), moves its log into that port's
// folder, reports itself ready to the hosting service and waits for a game
// session, whose start (on the service's thread) is handed to the main loop
// with release/acquire ordering. Serving starts the lifespan (ten minutes by
// default; then the server reports itself unhealthy and the service ends
// it) and a check for matched players who never came. The process ends
// through End, which the server calls once the match's result is posted.
#include "net/hosting/HostingService.h"
#include "net/hosting/PlayerSessionBook.h"
#include "net/hosting/PortSelection.h"
#include "net/hosting/ServerFlags.h"
#include "net/hosting/ServerLog.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace net::hosting {

class HostingConnect {
public:
    using Clock = std::chrono::steady_clock;

    HostingConnect(ServerFlags flags, ServerLog& log, std::unique_ptr<HostingService> service);

    bool isLocal() const { return flags_.isLocal; }
    // Starts the process (mode decision, port, logs, ready report).
    void Start(const std::vector<std::string>& args);
    // One step of the main loop. Returns the port to serve on the first
    // time serving should start, else nothing.
    std::optional<int> Tick(Clock::time_point now);

    // The matchmaker named at most one player.
    bool forceBotMatch() const { return forceBotMatch_.load(std::memory_order_acquire); }
    bool healthy() const { return health_.load(); }
    // The service asked the process to end, or the session is over: the
    // server posts what it must and then calls End.
    bool endRequested() const { return endRequested_.load(std::memory_order_acquire); }
    void RequestEnd() { endRequested_.store(true, std::memory_order_release); }
    std::optional<GameSession> session() const;

    PlayerSessionBook& sessions() { return sessions_; }
    // Ends the game session and reports the process ending.
    void End();

private:
    void startGameSession(const GameSession& session);

    ServerFlags flags_;
    ServerLog& log_;
    std::unique_ptr<HostingService> service_;
    PlayerSessionBook sessions_;
    std::optional<PortHold> hold_;
    int port_ = -1;
    std::atomic<bool> startServer_{false};
    std::atomic<bool> health_{true};
    std::atomic<bool> forceBotMatch_{false};
    std::atomic<bool> endRequested_{false};
    std::atomic<bool> terminationRequested_{false};
    bool serving_ = false;
    bool localStarted_ = false;
    Clock::time_point servingSince_, nextPlayerCheck_;
    mutable std::mutex sessionMutex_;
    std::optional<GameSession> session_;
};

}  // namespace net::hosting
