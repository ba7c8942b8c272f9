/*
 * Splits the work between two threads. Start, Tick and End belong to the main loop, while the
 * callbacks installed in Start run on the hosting service's thread and pass on what they learn
 * through atomics and the locked session_. Start must come before Tick, because it sets the port
 * that Tick returns. Neither thread ends the process from here: RequestEnd only raises a flag that
 * the server reads through endRequested.
 */
#include "net/hosting/HostingConnect.h"

namespace net::hosting {

// Members are initialized in the order the class declares them: service_ reads the flags_ set
// before it, and sessions_ takes the pointer from service_. Reordering those declarations would
// break this. A local server keeps no service, so sessions_ then receives null.
HostingConnect::HostingConnect(ServerFlags flags, ServerLog& log, std::unique_ptr<HostingService> service)
    : flags_(std::move(flags)), log_(log), service_(flags_.isLocal ? nullptr : std::move(service)),
      sessions_(service_.get(), log) {}

void HostingConnect::Start(const std::vector<std::string>& args) {
    log_.Info("GameLiftServerConnect.Start()");
    log_.Info("Args: " + LoggableArguments(args));
    if (flags_.isLocal) {
        log_.Info("Server is local.");
        port_ = kLocalServerPort;
        return;
    }
    log_.Info("Server is GameLift.");
    log_.Info("SetServerPort() CALLED!!!");
    // Kept in a member because the hold must outlast this function.
    hold_ = SelectServerPort();
    if (!hold_) {
        log_.Error(" no free port from 1600 to 3999; the server cannot serve");
        // Without a port the process is not reported ready, so no session can start it and Tick
        // keeps returning nothing.
        health_ = false;
        return;
    }
    port_ = hold_->port();
    log_.Info("PORT SET: " + std::to_string(port_));
    log_.Info(" Port selected: " + std::to_string(port_));
    log_.OpenForPort(flags_.dataFolder, port_);
    log_.Info("ContinueStartAfterPortSelection()  CALLED!");
    std::string error;
    if (!service_ || !service_->InitSdk(error)) {
        log_.Info(" SERVER NOT IN A FLEET. InitSDK() returned \n" + error);
        return;
    }
    log_.Info(" SERVER IS IN A GAMELIFT FLEET");
    HostingCallbacks callbacks;
    callbacks.onStartGameSession = [this](const GameSession& session) { startGameSession(session); };
    callbacks.onProcessTerminate = [this] {
        log_.Info(" GAMELIFT PROCESS TERMINATION REQUESTED");
        // Set before RequestEnd, whose release store makes it visible to a thread that sees
        // endRequested() true. End then knows that the service itself asked.
        terminationRequested_ = true;
        RequestEnd();
    };
    callbacks.onHealthCheck = [this] { return health_.load(); };
    if (service_->ProcessReady(port_, log_.logsPath().string(), std::move(callbacks), error))
        log_.Info(" PROCESSREADY SUCCESS.");
    else
        log_.Error(" PROCESSREADY FAILED. ProcessReady() returned " + error);
}

// Runs on the service's thread. The session is activated before its data is read, and the two
// failures differ: a refused activation requests the end, while unreadable matchmaker data only
// marks the server unhealthy. In both cases startServer_ stays false and serving does not begin.
void HostingConnect::startGameSession(const GameSession& session) {
    log_.Info(" GAMELIFT SESSION REQUESTED");
    log_.Info("-Created game session");
    std::string error;
    if (!service_->ActivateGameSession(error)) {
        log_.Error(" activateGameSessionOutcome.Error = " + error + " \n\n");
        log_.Error(" TERMINATING SERVER...\n\n");
        RequestEnd();
        return;
    }
    int players = 0;
    try {
        players = CountMatchmakingPlayers(session.matchmakerData);
    } catch (const std::exception& e) {
        log_.Error(" StartTheGameSession() Exception: " + std::string(e.what()));
        health_ = false;
        return;
    }
    log_.Info("-Game session activated\n\n");
    log_.Info("-Game session MatchmakingPlayers: " + std::to_string(players));
    {
        std::lock_guard lock(sessionMutex_);
        session_ = session;
    }
    // One matched player, or none, forces a bot match; two do not. This value and session_ must be
    // stored before startServer_, because the release store there, paired with the acquire load in
    // Tick, publishes them to the main loop.
    forceBotMatch_.store(players <= 1, std::memory_order_release);
    startServer_.store(true, std::memory_order_release);
}

// Returns a copy made under the lock, so the caller can use it without holding the mutex.
std::optional<GameSession> HostingConnect::session() const {
    std::lock_guard lock(sessionMutex_);
    return session_;
}

std::optional<int> HostingConnect::Tick(Clock::time_point now) {
    if (flags_.isLocal) {
        if (localStarted_) return std::nullopt;
        localStarted_ = true;
        return port_;
    }
    // serving_ belongs to the main loop alone and lets the port be returned just once.
    if (!serving_ && startServer_.load(std::memory_order_acquire)) {
        startServer_ = false;
        log_.Info("Update() EXECUTING because startServer == TRUE");
        serving_ = true;
        servingSince_ = now;
        // The first check waits 60 seconds, and later ones come 10 seconds apart: serving from 0
        // gives checks at about 60, 70 and 80.
        nextPlayerCheck_ = now + std::chrono::seconds(60);
        // The TCP listener stays open for the life of the process: the network
        // server serves on the same number over UDP, a port space of its own,
        // and a neighbour's scan must go on finding the number taken.
        return port_;
    }
    if (!serving_) return std::nullopt;
    // Testing health_ first makes this fire once. With a lifespan of 600 seconds, the tick at or
    // after 600 turns the health answer false, and Tick itself requests no end.
    if (health_ && now - servingSince_ >= std::chrono::seconds(flags_.lifespanSeconds)) {
        health_ = false;
        log_.Info("GameTimeout() { server.health = false; }");
    }
    if (now >= nextPlayerCheck_) {
        nextPlayerCheck_ = now + std::chrono::seconds(10);
        std::string error;
        bool timedOut = false;
        // One timed-out player is enough to end the session, while an empty list ends nothing.
        for (const auto status : service_->DescribePlayerSessions(error)) timedOut |= status == PlayerSessionStatus::TimedOut;
        if (timedOut) {
            log_.Info("TERMINATING GAME SESSION");
            RequestEnd();
        }
    }
    return std::nullopt;
}

void HostingConnect::End() {
    if (!service_) return;
    std::string error;
    // When the service asked for the end, the session is not terminated again; the process ending
    // is reported either way, even after a failed termination.
    if (!terminationRequested_) {
        if (service_->TerminateGameSession(error)) log_.Info(":) GAME SESSION TERMINATED");
        else log_.Error(":( GAME SESSION TERMINATION FAILED. TerminateGameSession() returned " + error);
    }
    if (service_->ProcessEnding(error)) log_.Info(" PROCESSENDING");
    else log_.Error(" PROCESSENDING FAILED. ProcessEnding() returned " + error);
}

}  // namespace net::hosting
