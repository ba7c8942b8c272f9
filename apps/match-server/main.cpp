// The dedicated match server: one process per match, hosted by the local
// fleet (or started by hand with --IS_LOCAL), stepping its work on a 50 ms
// tick. Keys and addresses come only from its configuration file.
#include "net/hosting/FleetHosting.h"
#include "net/hosting/HostingConnect.h"
#include "net/server/MatchResultOutbox.h"
#include "net/server/ServerConfig.h"

#include <csignal>
#include <iostream>
#include <thread>

namespace {

std::atomic<bool> stopSignal{false};

void onStopSignal(int) { stopSignal = true; }

}  // namespace

int main(int argc, char** argv) {
    using namespace net;
    const std::vector<std::string> args(argv + 1, argv + argc);
    hosting::ServerFlags flags;
    server::ServerConfig config;
    try {
        flags = hosting::ServerFlags::Parse(args);
        if (!flags.configFile.empty()) config = server::ServerConfig::FromFile(flags.configFile);
    } catch (const std::exception& e) {
        std::cerr << "match-server: " << e.what() << std::endl;
        return 2;
    }
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGPIPE, SIG_IGN);

    auto relay = std::make_shared<hosting::ChatRelay>(config.chat);
    hosting::ServerLog log(relay);
    std::unique_ptr<hosting::HostingService> service;
    if (!flags.isLocal) service = std::make_unique<hosting::FleetHosting>(flags.fleetAddress, flags.serverId);
    hosting::HostingConnect hosting(flags, log, std::move(service));
    hosting.Start(args);

    server::ServerBackendCalls backend(config.backend);
    const auto outboxFile = std::filesystem::path(flags.dataFolder) / "ServerResults" /
                            ((flags.serverId.empty() ? std::string("local") : flags.serverId) + ".json");
    server::MatchResultOutbox outbox(backend, outboxFile, {config.resultAttempts, std::chrono::milliseconds(500)},
                                     [&log](const std::string& line) { log.Info(line); });
    if (!config.backend.baseAddress.empty()) outbox.PostLeftOver();

    while (!stopSignal && !hosting.endRequested()) {
        if (const auto port = hosting.Tick(hosting::HostingConnect::Clock::now())) {
            log.Info("match server serving on port " + std::to_string(*port));
            std::cout << "match server serving on port " << *port << std::endl;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    log.Info("match server ending");
    hosting.End();
    return 0;
}
