/*
 * Starts the fleet program in the constructor, reads the port from the line it prints, and sends
 * HTTP requests to that port. Every request goes through address(), so get, post and
 * waitForServers work only after the constructor has stored the port. waitForServers polls get
 * until enough servers report the wanted state. The calls block the test's thread, and the folder
 * with the data and the output lives as long as the object.
 */
#pragma once
// The local fleet of match servers (matchday-fleet) as a test needs it: a
// process on a free loopback port with a temporary data folder, starting the
// project's match-server program; the constructor returns once it listens,
// the destructor stops it (and with it its servers).
#include "support/ProgramProcess.h"

#include "net/hosting/HttpPost.h"
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>

class FleetProcess {
public:
    struct Options {
        int warm = 1;
        int lifespanSeconds = 600;
        int healthTimeoutSeconds = 5;
        int sessionTimeoutSeconds = 60;
        int maxServers = 16;
        std::filesystem::path serverConfig;  // none: the servers run without a backend
    };

    explicit FleetProcess(Options options) {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, the counter separates fleets
        // within one program: process 4711 gets matchday_fleet_4711_0, then matchday_fleet_4711_1.
        folder_ = std::filesystem::temp_directory_path() /
                  ("matchday_fleet_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left a folder of this name; its old
        // data must not reach the new fleet.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::vector<std::string> args = {"--server-program", ProgramProcess::find("match-server").string(),
                                         "--data", (folder_ / "data").string(),
                                         "--warm", std::to_string(options.warm),
                                         "--lifespan-seconds", std::to_string(options.lifespanSeconds),
                                         "--health-timeout-seconds", std::to_string(options.healthTimeoutSeconds),
                                         "--session-timeout-seconds", std::to_string(options.sessionTimeoutSeconds),
                                         "--max-servers", std::to_string(options.maxServers)};
        if (!options.serverConfig.empty()) {
            args.push_back("--server-config");
            args.push_back(options.serverConfig.string());
        }
        process_ = std::make_unique<ProgramProcess>("matchday-fleet", args, folder_ / "fleet.out");
        port_ = std::stoi(process_->waitFor(std::regex(R"(fleet listening on http://[^:]+:([0-9]+)/)"))[1]);
    }
    FleetProcess() : FleetProcess(Options{}) {}
    ~FleetProcess() {
        // The process goes first, so that nothing still writes into the folder while it is
        // removed. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        process_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }
    ProgramProcess& process() { return *process_; }

    nlohmann::json get(const std::string& path) const {
        net::hosting::HttpRequest request;
        request.method = "GET";
        request.url = address() + path;
        const auto reply = net::hosting::SendHttp(request);
        // Status 0 gives a null value; any other status, errors included, has its body parsed.
        // With exceptions off, a body that is not JSON comes back as a discarded value.
        return reply.status ? nlohmann::json::parse(reply.body, nullptr, false) : nlohmann::json();
    }
    // The reply's status and body.
    std::pair<long, nlohmann::json> post(const std::string& path, const nlohmann::json& body) const {
        net::hosting::HttpRequest request;
        request.url = address() + path;
        request.body = body.dump();
        request.timeoutMs = 40000;
        const auto reply = net::hosting::SendHttp(request);
        return {reply.status, nlohmann::json::parse(reply.body, nullptr, false)};
    }
    // The servers in the given state, waited for until there are `count`.
    std::vector<nlohmann::json> waitForServers(const std::string& state, std::size_t count,
                                               std::chrono::seconds limit = std::chrono::seconds(30)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::vector<nlohmann::json> found;
        while (std::chrono::steady_clock::now() < deadline) {
            // Each poll starts afresh, so the result is one snapshot and no server is counted
            // twice.
            found.clear();
            // A reply without "servers" counts as an empty list, and the polling goes on.
            for (const auto& server : get("/servers").value("servers", nlohmann::json::array()))
                if (server.value("state", "") == state) found.push_back(server);
            if (found.size() >= count) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // On time-out this is the last poll's list, shorter than `count`, so callers need to check
        // its size.
        return found;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<ProgramProcess> process_;
    int port_ = 0;
};
