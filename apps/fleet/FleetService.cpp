/*
 * Runs match servers as child processes and answers their calls and the matchmaker's over HTTP. A
 * server's entry goes from Starting to Ready by /ready, to Allocated by /allocate and to Shutdown
 * by shutdown(), and leaves the map once monitor() has reaped the process. HTTP handlers and the
 * monitor thread share servers_ under mutex_; changed_ wakes an allocation waiting for a ready
 * server. Run() must bind first, because the servers are started with the fleet's address and
 * port.
 */
#include "FleetService.h"

#include "net/server/ServerConfig.h"

#include <fcntl.h>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <random>

namespace fleet {

using nlohmann::json;

namespace {

// Gives two hex digits per byte, high half first: a byte of 0x3f adds "3f", and 8 bytes make 16
// characters. The random device is shared by the calling threads, hence the lock.
std::string randomHex(int bytes) {
    static std::mutex m;
    static std::random_device device;
    std::lock_guard lock(m);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const unsigned value = device() & 0xff;
        out += digits[value >> 4];
        out += digits[value & 15];
    }
    return out;
}

void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void fail(httplib::Response& response, int status, const std::string& error) {
    reply(response, status, {{"success", false}, {"error", error}});
}

// Parsing runs with exceptions off, so malformed text gives a discarded value that is no object,
// just as an array or a number is none. On false the 400 is already written and the caller only
// has to return.
bool readBody(const httplib::Request& request, httplib::Response& response, json& body) {
    body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        fail(response, 400, "the body is no JSON object");
        return false;
    }
    return true;
}

}  // namespace

// The options are moved into options_, so the body must read them from there. The routes are
// registered here, before Run() starts listening.
FleetService::FleetService(FleetOptions options) : options_(std::move(options)) {
    std::filesystem::create_directories(options_.dataFolder);
    routes();
}

// Runs on the monitor thread without mutex_, so it uses only its arguments and options_ and never
// touches servers_. The configuration is read anew for each failed match; if it cannot be read or
// names no backend, the match is only logged.
void FleetService::reportFailedMatch(const std::string& id, const net::server::MatchUsers& users) {
    // The servers' configuration as they read it: the backend and their key.
    std::optional<net::server::ServerBackendCalls> backend;
    if (!options_.serverConfig.empty()) {
        try {
            const auto config = net::server::ServerConfig::FromFile(options_.serverConfig);
            if (!config.backend.baseAddress.empty()) backend.emplace(config.backend);
        } catch (const std::exception& e) {
            std::cout << "fleet: " << id << " died holding its match, which cannot be reported: " << e.what()
                      << std::endl;
            return;
        }
    }
    if (!backend) {
        std::cout << "fleet: " << id << " died holding its match; no backend to report it to" << std::endl;
        return;
    }
    const auto result = backend->MatchFailure(users, "The match server stopped.", json::object());
    std::cout << "fleet: " << id << " died holding its match; the failure "
              << (result.ok ? "is reported" : "was not taken: " + result.error) << std::endl;
}

FleetService::~FleetService() { Stop(); }

// Starting servers count as warm too. Otherwise monitor() would start one more on each pass while
// the first is still on its way to /ready. The caller holds mutex_.
int FleetService::countWarm() const {
    int warm = 0;
    for (const auto& [id, server] : servers_) warm += server.state == "Starting" || server.state == "Ready";
    return warm;
}

// The caller holds mutex_ from the fork until the entry is stored. A fast child's /ready therefore
// waits for the lock and finds its id, instead of getting a 404.
void FleetService::startServer() {
    const std::string id = "gs-" + std::to_string(nextId_++);
    const std::string fleetAddress = "http://" + options_.host + ":" + std::to_string(port_);
    const std::string out = (options_.dataFolder / (id + ".out")).string();
    std::vector<std::string> args = {options_.serverProgram.string(), "--fleet", fleetAddress, "--server-id", id,
                                     "--data", options_.dataFolder.string(), "--lifespan-seconds",
                                     std::to_string(options_.lifespanSeconds)};
    if (!options_.serverConfig.empty()) {
        args.push_back("--config");
        args.push_back(options_.serverConfig.string());
    }
    // Taken before the fork, so that the child can compare it with its own parent.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::cerr << "fleet: cannot start a server" << std::endl;
        return;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a server never outlives its fleet
        // If the fleet died between the fork and the prctl, no death signal will come any more; a
        // changed parent id shows this and the child ends itself.
        if (::getppid() != parent) ::_exit(1);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);  // the fleet's blocked stop signals are not the server's
        // The server's output and errors both go to its own file, such as gs-1.out, emptied at the
        // start.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        // execv wants a null-terminated array of writable char pointers. They point into args,
        // which must not change from here on.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Server server;
    server.pid = pid;
    // The health clock starts now, so a server that never calls in is timed from its start.
    server.startedAt = server.lastHealth = Clock::now();
    servers_[id] = server;
    std::cout << "fleet: started " << id << " (process " << pid << ")" << std::endl;
}

// Only asks the process to end: the entry stays until the process is reaped, so it still counts
// against maxServers. The early return keeps shutdownAt at the first request, from which the time
// to the forced kill is measured. The caller holds mutex_.
void FleetService::shutdown(const std::string& id, Server& server) {
    if (server.state == "Shutdown") return;
    server.state = "Shutdown";
    server.shutdownAt = Clock::now();
    // Open sessions are closed, while one that is already TIMEDOUT keeps that status.
    for (auto& [session, player] : server.players)
        if (player.status == "RESERVED" || player.status == "ACTIVE") player.status = "COMPLETED";
    if (server.pid > 0) ::kill(server.pid, SIGTERM);
    std::cout << "fleet: shutting down " << id << std::endl;
}

// "session" appears only once a game session id is set, that is, from the allocation on. /allocate
// relies on this and takes its answer from that part. The caller holds mutex_.
json FleetService::describe(const std::string& id, const Server& server) const {
    json out = {{"serverId", id}, {"state", server.state}, {"port", server.port}, {"pid", server.pid}};
    if (!server.gameSessionId.empty()) {
        json players = json::array();
        for (const auto& [session, player] : server.players)
            players.push_back({{"uid", player.uid}, {"playerSessionId", session}});
        out["session"] = {{"gameSessionId", server.gameSessionId},
                          {"ipAddress", options_.host},
                          {"port", server.port},
                          {"matchmakerData", server.matchmakerData},
                          {"matchTime", server.matchTime},
                          {"playerSessions", players}};
    }
    return out;
}

void FleetService::routes() {
    // A POST about one server: the body read, the lock held, the server found.
    using ServerHandler = std::function<void(const std::string& id, Server&, const json&, httplib::Response&)>;
    // The handler runs with mutex_ held, and the mutex is not recursive: a handler must not lock
    // it again, and the helpers it calls, such as shutdown(), must not either.
    auto onServer = [this](const char* path, ServerHandler handler) {
        http_.Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            json body;
            if (!readBody(request, response, body)) return;
            std::lock_guard lock(mutex_);
            const std::string id = body.value("serverId", std::string());
            const auto found = servers_.find(id);
            if (found == servers_.end()) return fail(response, 404, "no such server");
            handler(id, found->second, body, response);
        });
    };
    onServer("/ready", [this](const std::string&, Server& server, const json& body, httplib::Response& response) {
        // Only a Starting server may become Ready, so a late report cannot bring back one that is
        // already shutting down, nor free one that holds a match.
        if (server.state != "Starting") return fail(response, 409, "the server is " + server.state);
        server.port = body.value("port", 0);
        server.state = "Ready";
        server.lastHealth = Clock::now();
        // Wakes the allocations waiting for a ready server; the monitor waits on the same
        // condition and may wake too.
        changed_.notify_all();
        reply(response, 200, {{"success", true}});
    });
    onServer("/health", [](const std::string&, Server& server, const json&, httplib::Response& response) {
        // A beat is taken in any state, and the reply tells the server which state the fleet has
        // it in.
        server.lastHealth = Clock::now();
        reply(response, 200, {{"success", true}, {"state", server.state}});
    });
    onServer("/activate", [](const std::string&, Server& server, const json&, httplib::Response& response) {
        // Changes nothing: it only confirms that /allocate has given this server a session.
        if (server.state != "Allocated") return fail(response, 409, "no game session on this server");
        reply(response, 200, {{"success", true}});
    });
    http_.Get("/gameserver", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto found = servers_.find(request.get_param_value("serverId"));
        if (found == servers_.end()) return fail(response, 404, "no such server");
        reply(response, 200, describe(found->first, found->second));
    });
    http_.Get("/servers", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        json list = json::array();
        for (const auto& [id, server] : servers_) list.push_back(describe(id, server));
        reply(response, 200, {{"servers", list}});
    });
    http_.Post("/allocate", [this](const httplib::Request& request, httplib::Response& response) {
        json body;
        if (!readBody(request, response, body)) return;
        // The checks run in this order because "players" must exist and be an array before its
        // size means anything. They also come before the lock, so a bad request neither waits nor
        // starts a server.
        if (!body.contains("players") || !body["players"].is_array() || body["players"].empty() ||
            body["players"].size() > 2)
            return fail(response, 400, "\"players\" must list one or two user ids");
        for (const auto& uid : body["players"])
            if (!uid.is_string() || uid.get<std::string>().empty())
                return fail(response, 400, "\"players\" must list one or two user ids");
        std::unique_lock lock(mutex_);
        auto ready = [this]() -> Server* {
            for (auto& [id, server] : servers_)
                if (server.state == "Ready") return &server;
            return nullptr;
        };
        // Starts a server on demand only when none is Ready or Starting, as with warmServers 0. If
        // one is Starting, waiting for it is enough.
        if (!ready() && countWarm() == 0 && static_cast<int>(servers_.size()) < options_.maxServers) startServer();
        // The wait releases the lock, which lets /ready come in, and holds it again on return. It
        // ends with a ready server, at Stop() or after allocateWaitSeconds.
        changed_.wait_for(lock, std::chrono::seconds(options_.allocateWaitSeconds),
                          [&] { return ready() != nullptr || stopping_; });
        Server* server = ready();
        if (!server) return fail(response, 503, "no match server is ready");
        // ready() returns only the entry, so its key is found by address; map entries do not move.
        std::string id;
        for (auto& [key, value] : servers_)
            if (&value == server) id = key;
        // Set under the same lock that found the server Ready, so two waiting requests cannot take
        // the same one.
        server->state = "Allocated";
        server->gameSessionId = randomHex(8);
        server->matchTime = body.value("matchTime", 0.0);
        // One team per user, in the order of the request: "a" and "b" give
        // {"teams":[{"players":[{"playerId":"a"}]},{"players":[{"playerId":"b"}]}]}. It is kept as
        // text, so the answer carries it as a JSON string.
        json teams = json::array();
        for (const auto& uid : body["players"]) {
            PlayerSession player;
            player.uid = uid.get<std::string>();
            player.reservedAt = Clock::now();
            server->players["psess-" + randomHex(12)] = player;
            teams.push_back({{"players", json::array({json{{"playerId", player.uid}}})}});
        }
        server->matchmakerData = json{{"teams", teams}}.dump();
        json out = describe(id, *server)["session"];
        out["serverId"] = id;
        out["success"] = true;
        reply(response, 200, out);
    });
    onServer("/player/connect", [](const std::string&, Server& server, const json& body, httplib::Response& response) {
        const auto found = server.players.find(body.value("playerSessionId", std::string()));
        // ACTIVE is accepted as well as RESERVED, so a player can connect again with the same
        // session. One that is COMPLETED or TIMEDOUT gets the same 404 as an unknown one.
        if (found == server.players.end() || (found->second.status != "RESERVED" && found->second.status != "ACTIVE"))
            return fail(response, 404, "no such player session on this server");
        found->second.status = "ACTIVE";
        reply(response, 200, {{"success", true}, {"uid", found->second.uid}});
    });
    onServer("/player/disconnect", [](const std::string&, Server& server, const json& body, httplib::Response& response) {
        const auto found = server.players.find(body.value("playerSessionId", std::string()));
        if (found == server.players.end()) return fail(response, 404, "no such player session on this server");
        found->second.status = "COMPLETED";
        reply(response, 200, {{"success", true}});
    });
    http_.Get("/players", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto found = servers_.find(request.get_param_value("serverId"));
        if (found == servers_.end()) return fail(response, 404, "no such server");
        json list = json::array();
        for (const auto& [session, player] : found->second.players)
            list.push_back({{"status", player.status}});
        reply(response, 200, {{"players", list}});
    });
    onServer("/shutdown", [this](const std::string& id, Server& server, const json&, httplib::Response& response) {
        shutdown(id, server);
        reply(response, 200, {{"success", true}});
    });
}

// Each pass reaps ended servers, shuts down silent ones, times out reservations, reports failed
// matches and then refills the warm servers. Apart from the reports and the wait at the end, it
// holds mutex_ throughout.
void FleetService::monitor() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        // Filled under the lock with copies, because the entries are erased before the reports are
        // sent.
        std::vector<std::pair<std::string, net::server::MatchUsers>> failed;
        for (auto it = servers_.begin(); it != servers_.end();) {
            Server& server = it->second;
            int status = 0;
            // With WNOHANG, waitpid gives 0 while the process runs and its pid once it has ended,
            // which also clears the zombie.
            if (server.pid > 0 && ::waitpid(server.pid, &status, WNOHANG) == server.pid) {
                // A death by signal becomes 128 plus its number, as in a shell: SIGKILL, 9, gives
                // 137. It is therefore never 0 and counts as a failure below.
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                std::cout << "fleet: " << it->first << " ended with status " << code << std::endl;
                // A server that held a match and did not end it itself.
                if (code != 0 && server.state == "Allocated" && !server.players.empty()) {
                    net::server::MatchUsers users;
                    users.matchId = server.gameSessionId;
                    auto player = server.players.begin();
                    users.home = player->second.uid;
                    // With a single session away stays empty, which marks a match against the
                    // computer.
                    if (++player != server.players.end()) users.away = player->second.uid;
                    users.againstComputer = users.away.empty();
                    failed.emplace_back(it->first, users);
                }
                it = servers_.erase(it);
                continue;
            }
            // With the default timeout of 5 seconds, a Ready or Allocated server may be silent for
            // 5 seconds and a Starting one for 20, since it has yet to come up.
            const auto silent = now - server.lastHealth;
            if (server.state != "Shutdown" && silent > std::chrono::seconds(options_.healthTimeoutSeconds) +
                                                           (server.state == "Starting" ? std::chrono::seconds(15)
                                                                                       : std::chrono::seconds(0)))
                shutdown(it->first, server);
            for (auto& [session, player] : server.players)
                if (player.status == "RESERVED" &&
                    now - player.reservedAt > std::chrono::seconds(options_.sessionTimeoutSeconds))
                    player.status = "TIMEDOUT";
            // A server that has not ended 10 seconds after SIGTERM is killed; a later pass reaps
            // it and erases the entry.
            if (server.state == "Shutdown" && server.pid > 0 && now - server.shutdownAt > std::chrono::seconds(10))
                ::kill(server.pid, SIGKILL);
            ++it;
        }
        if (!failed.empty()) {
            // The backend is called outside the lock.
            lock.unlock();
            for (const auto& [id, users] : failed) reportFailedMatch(id, users);
            lock.lock();
        }
        // The limit counts every entry, including allocated servers and those still shutting down.
        // With warmServers 2 and maxServers 3, two allocated servers leave room for only one warm
        // one.
        while (countWarm() < options_.warmServers && static_cast<int>(servers_.size()) < options_.maxServers)
            startServer();
        // Nothing announces a child's end here, so the servers are polled at least every 200 ms.
        changed_.wait_for(lock, std::chrono::milliseconds(200));
    }
}

int FleetService::Run() {
    // Port 0 lets the system choose and gives the chosen port; a fixed port is kept if the bind
    // succeeds. Failure gives -1 either way.
    port_ = options_.port == 0 ? http_.bind_to_any_port(options_.host) : (http_.bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        std::cerr << "fleet: cannot listen on " << options_.host << ":" << options_.port << std::endl;
        return 1;
    }
    std::cout << "fleet listening on http://" << options_.host << ":" << port_ << "/" << std::endl;
    // Started only now that port_ is known, because startServer() puts it into each server's
    // arguments.
    monitor_ = std::thread([this] { monitor(); });
    http_.listen_after_bind();
    return 0;
}

void FleetService::Stop() {
    {
        // The lock covers only this block. monitor() needs it to leave its loop, so joining that
        // thread with the lock held would never end.
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        for (auto& [id, server] : servers_) shutdown(id, server);
        changed_.notify_all();
    }
    http_.stop();
    if (monitor_.joinable()) monitor_.join();
    // Give the servers a moment to end, then make sure.
    for (int i = 0; i < 50; ++i) {
        bool any = false;
        for (auto& [id, server] : servers_)
            if (server.pid > 0 && ::waitpid(server.pid, nullptr, WNOHANG) == 0) any = true;
            else server.pid = -1;
        if (!any) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto& [id, server] : servers_)
        if (server.pid > 0) {
            ::kill(server.pid, SIGKILL);
            ::waitpid(server.pid, nullptr, 0);
        }
}

}  // namespace fleet
