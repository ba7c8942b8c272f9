/*
 * Speaks JSON over HTTP to the fleet on behalf of one server id. The requests go through call,
 * which turns both an unreachable fleet and a refusing status into false plus an error text.
 * ProcessReady stores the callbacks and then starts the watcher thread, and the callbacks run on
 * that thread while the other methods run on their callers' threads. The atomic stop_ is what ends
 * the watcher: ProcessEnding and the destructor set it, and the destructor also joins.
 */
#include "net/hosting/FleetHosting.h"

#include "net/hosting/HttpPost.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

namespace net::hosting {

using nlohmann::json;

// A team without a "players" array is skipped and is no error: teams holding two players, one
// player and no array give 3. An empty "teams" array gives 0.
int CountMatchmakingPlayers(const std::string& matchmakerData) {
    // With exceptions turned off, bad JSON parses to a discarded value that is no object, so it
    // takes the same throw as data without teams.
    const json data = json::parse(matchmakerData, nullptr, false);
    if (!data.is_object() || !data.contains("teams") || !data["teams"].is_array())
        throw std::runtime_error("matchmaker data has no teams");
    int count = 0;
    for (const auto& team : data["teams"])
        if (team.is_object() && team.contains("players") && team["players"].is_array())
            count += static_cast<int>(team["players"].size());
    return count;
}

// The request paths begin with a slash, so trailing slashes are cut from the address to avoid
// doubling them.
FleetHosting::FleetHosting(std::string fleetAddress, std::string serverId)
    : address_(std::move(fleetAddress)), serverId_(std::move(serverId)) {
    while (!address_.empty() && address_.back() == '/') address_.pop_back();
}

FleetHosting::~FleetHosting() {
    // The flag must be set before the join, or the loop would never end. The join can still wait
    // for a running request or callback and the loop's 100 ms sleep. Without a successful
    // ProcessReady there is no thread to join.
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
}

bool FleetHosting::call(const std::string& method, const std::string& path, const std::string& body,
                        std::string& replyBody, std::string& error) const {
    HttpRequest request;
    request.method = method;
    request.url = address_ + path;
    request.body = body;
    request.timeoutMs = 3000;
    const HttpReply reply = SendHttp(request);
    replyBody = reply.body;
    // The error text comes from the best source at hand: the transport's message when no answer
    // came (status 0), else the "error" field of a JSON object, else the raw body. A refusal with
    // the body {"error":"unknown server"} yields "unknown server". The reply body has been handed
    // out by then, on failure as well.
    if (!reply.ok()) {
        const json parsed = json::parse(reply.body, nullptr, false);
        error = reply.status == 0 ? reply.error
                                  : parsed.is_object() ? parsed.value("error", reply.body) : reply.body;
        return false;
    }
    return true;
}

// Only checks that the address and id were given; no request is sent, so the fleet may still turn
// out to be unreachable in ProcessReady.
bool FleetHosting::InitSdk(std::string& error) {
    if (address_.empty() || serverId_.empty()) {
        error = "no fleet address or server id given";
        return false;
    }
    return true;
}

bool FleetHosting::ProcessReady(int port, const std::string& logPath, HostingCallbacks callbacks, std::string& error) {
    // Stored before the thread starts, because watch reads the callbacks without a lock; they must
    // not change afterwards.
    callbacks_ = std::move(callbacks);
    std::string reply;
    if (!call("POST", "/ready", json{{"serverId", serverId_}, {"port", port}, {"logPath", logPath}}.dump(), reply,
              error))
        return false;
    // Started only once the fleet has accepted the ready report. A second successful call would
    // assign over a running std::thread, which terminates the process, so report ready once.
    watcher_ = std::thread([this] { watch(); });
    return true;
}

void FleetHosting::watch() {
    // Set at the first allocation; it ends the session polling, so onStartGameSession is called at
    // most once.
    bool sessionSeen = false;
    auto nextBeat = std::chrono::steady_clock::now();
    while (!stop_) {
        std::string reply, error;
        if (!sessionSeen && call("GET", "/gameserver?serverId=" + serverId_, "", reply, error)) {
            const json server = json::parse(reply, nullptr, false);
            if (server.is_object() && server.value("state", "") == "Allocated" && server.contains("session")) {
                sessionSeen = true;
                const json& s = server["session"];
                GameSession session;
                session.gameSessionId = s.value("gameSessionId", "");
                session.ipAddress = s.value("ipAddress", "");
                session.gameSessionData = s.value("gameSessionData", "");
                session.matchmakerData = s.value("matchmakerData", "");
                session.matchTime = s.value("matchTime", 0.0);
                // Runs inside the loop, so no health beat goes out until the callback returns.
                if (callbacks_.onStartGameSession) callbacks_.onStartGameSession(session);
            } else if (server.is_object() && server.value("state", "") == "Shutdown") {
                // The state is read again on later passes, so this callback can be called
                // repeatedly and must tolerate it.
                if (callbacks_.onProcessTerminate) callbacks_.onProcessTerminate();
            }
        }
        if (std::chrono::steady_clock::now() >= nextBeat) {
            // Advances from the due time and not from now: after a stall of three seconds the
            // missed beats follow on successive passes until the schedule has caught up.
            nextBeat += std::chrono::seconds(1);
            // A missing health callback counts as healthy. An unhealthy server sends no beat but
            // asks for its own state instead, which lets a Shutdown reach onProcessTerminate even
            // after the session polling above has ended.
            const bool healthy = !callbacks_.onHealthCheck || callbacks_.onHealthCheck();
            if (healthy) call("POST", "/health", json{{"serverId", serverId_}}.dump(), reply, error);
            else if (call("GET", "/gameserver?serverId=" + serverId_, "", reply, error)) {
                const json server = json::parse(reply, nullptr, false);
                if (server.is_object() && server.value("state", "") == "Shutdown" && callbacks_.onProcessTerminate)
                    callbacks_.onProcessTerminate();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool FleetHosting::ActivateGameSession(std::string& error) {
    std::string reply;
    return call("POST", "/activate", json{{"serverId", serverId_}}.dump(), reply, error);
}

// Returns nothing both when the fleet refuses and when it answers without a string "uid"; error is
// filled in either case.
std::optional<std::string> FleetHosting::AcceptPlayerSession(const std::string& playerSessionId, std::string& error) {
    std::string reply;
    if (!call("POST", "/player/connect", json{{"serverId", serverId_}, {"playerSessionId", playerSessionId}}.dump(),
              reply, error))
        return std::nullopt;
    const json parsed = json::parse(reply, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("uid") || !parsed["uid"].is_string()) {
        error = "the fleet named no user for the session";
        return std::nullopt;
    }
    return parsed["uid"].get<std::string>();
}

bool FleetHosting::RemovePlayerSession(const std::string& playerSessionId, std::string& error) {
    std::string reply;
    return call("POST", "/player/disconnect",
                json{{"serverId", serverId_}, {"playerSessionId", playerSessionId}}.dump(), reply, error);
}

// An empty list can mean no players, a failed request or an unexpected reply, and only the failed
// request fills error.
std::vector<PlayerSessionStatus> FleetHosting::DescribePlayerSessions(std::string& error) {
    std::vector<PlayerSessionStatus> statuses;
    std::string reply;
    if (!call("GET", "/players?serverId=" + serverId_, "", reply, error)) return statuses;
    const json parsed = json::parse(reply, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("players") || !parsed["players"].is_array()) return statuses;
    for (const auto& player : parsed["players"]) {
        const std::string status = player.value("status", "");
        // A status that matches none of the three names counts as Reserved.
        statuses.push_back(status == "ACTIVE"      ? PlayerSessionStatus::Active
                           : status == "COMPLETED" ? PlayerSessionStatus::Completed
                           : status == "TIMEDOUT"  ? PlayerSessionStatus::TimedOut
                                                   : PlayerSessionStatus::Reserved);
    }
    return statuses;
}

bool FleetHosting::TerminateGameSession(std::string& error) {
    std::string reply;
    return call("POST", "/shutdown", json{{"serverId", serverId_}, {"reason", "game session ended"}}.dump(), reply,
                error);
}

bool FleetHosting::ProcessEnding(std::string& error) {
    // Raised before the request so that the watcher winds down even if the fleet cannot be
    // reached. The thread is not joined here; the destructor does that.
    stop_ = true;
    std::string reply;
    return call("POST", "/shutdown", json{{"serverId", serverId_}, {"reason", "process ending"}}.dump(), reply,
                error);
}

}  // namespace net::hosting
