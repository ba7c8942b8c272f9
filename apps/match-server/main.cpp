// The dedicated match server: one process per match, hosted by the local
// fleet (or started by hand with --IS_LOCAL), serving its match connection
// on the port it holds and stepping the match on a 50 ms tick. Keys and
// addresses come only from its configuration file.
#include "net/hosting/FleetHosting.h"
#include "net/hosting/HostingConnect.h"
#include "net/server/EngineMatchPlay.h"
#include "net/server/MatchResultOutbox.h"
#include "net/server/ServerConfig.h"
#include "net/server/ServerSide.h"

#include <csignal>
#include <iostream>
#include <thread>

#ifndef MATCHDAY_DATA_FOLDER
// Used when the build sets no folder. Being relative, it is looked up from the directory the
// process is started in.
#define MATCHDAY_DATA_FOLDER "data"
#endif

namespace {

// Written by the signal handler and polled by the main loop. The handler does nothing but this
// store, since little else is allowed inside one.
std::atomic<bool> stopSignal{false};

void onStopSignal(int) { stopSignal = true; }

}  // namespace

// Reads flags and configuration, starts hosting, then loops until a signal or an end request. The
// loop first polls hosting for a port, builds the transport and runner when it gets one, and from
// then on serves network events, frames and ticks. Exit code 2 means that the flags or
// configuration do not allow a start.
int main(int argc, char** argv) {
    using namespace net;
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string> args(argv + 1, argv + argc);
    hosting::ServerFlags flags;
    server::ServerConfig config;
    try {
        flags = hosting::ServerFlags::Parse(args);
        // The file is optional; without one the configuration keeps its defaults.
        if (!flags.configFile.empty()) config = server::ServerConfig::FromFile(flags.configFile);
    } catch (const std::exception& e) {
        std::cerr << "match-server: " << e.what() << std::endl;
        return 2;
    }
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    // Writing to a connection the peer has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    auto relay = std::make_shared<hosting::ChatRelay>(config.chat);
    hosting::ServerLog log(relay);
    std::unique_ptr<hosting::HostingService> service;
    // A local run leaves the service null and so has no fleet to talk to.
    if (!flags.isLocal) service = std::make_unique<hosting::FleetHosting>(flags.fleetAddress, flags.serverId);
    hosting::HostingConnect hosting(flags, log, std::move(service));
    hosting.Start(args);
    log.Info(std::string("RUN_WITHOUT_USERS: ") + (flags.runWithoutUsers ? "True" : "False"));
    // The flag wins over the configuration's id.
    const std::string fakeUid = flags.fakeUid.empty() ? config.developerUid : flags.fakeUid;
    if (flags.runWithoutUsers && fakeUid.empty()) {
        std::cerr << "match-server: a run without users needs --uid=ID or the configuration's developerUid"
                  << std::endl;
        return 2;
    }

    // Names this process's files: a server id of "s1" gives ServerResults/s1.json and
    // ServerRecords/s1.bin, so servers with different ids can share a data folder.
    const std::string name = flags.serverId.empty() ? std::string("local") : flags.serverId;
    const std::filesystem::path data(flags.dataFolder);
    server::ServerBackendCalls backend(config.backend);
    const bool withBackend = !config.backend.baseAddress.empty();
    server::MatchResultOutbox outbox(backend, data / "ServerResults" / (name + ".json"),
                                     {config.resultAttempts, std::chrono::milliseconds(500)},
                                     [&log](const std::string& line) { log.Info(line); });
    if (withBackend) outbox.PostLeftOver();

    // Declared before the transport and the runner because locals are destroyed in reverse: the
    // runner goes first, while the play and transport it was built on still exist.
    server::EngineMatchPlay play(MATCHDAY_DATA_FOLDER);
    std::unique_ptr<QuillonSpace::Transport> transport;
    std::unique_ptr<server::ServerSide> runner;
    auto nextTick = Clock::now();
    while (!stopSignal && !hosting.endRequested()) {
        const auto now = Clock::now();
        if (const auto port = hosting.Tick(now)) {
            // A local run without users expects nobody: it listens on a free
            // loopback port, so that it never stands in a local server's way.
            const bool nobody = flags.isLocal && flags.runWithoutUsers;
            transport = QuillonSpace::Transport::Listen(nobody ? "127.0.0.1" : "0.0.0.0",
                                                        nobody ? 0 : static_cast<std::uint16_t>(*port),
                                                        QuillonSpace::Transport::Options{100, 5000, 1u << 16});
            if (!transport) {
                log.Error(" the network server cannot serve on port " + std::to_string(*port));
                continue;
            }
            server::ServerSideConfig side;
            side.isLocal = flags.isLocal;
            side.seed = config.seed;
            side.matchSeed = config.matchSeed;
            side.identityPublicKeyPem = config.identityPublicKeyPem;
            const auto session = hosting.session();
            // Without a session the requested time is passed as 0.0 and the match id below stays
            // empty.
            side.matchTime = server::ClampMatchTime(session ? session->matchTime : 0.0, config.matchTime);
            side.matchId = session ? session->gameSessionId : std::string();
            side.againstComputer = hosting.forceBotMatch();
            side.recordFile = data / "ServerRecords" / (name + ".bin");
            runner = std::make_unique<server::ServerSide>(*transport, side, hosting.sessions(),
                                                          withBackend ? &backend : nullptr,
                                                          withBackend ? &outbox : nullptr, log, play);
            // Reports the transport's own port, since it differs from the requested one when port
            // 0 lets the system choose.
            log.Info("match server serving on port " + std::to_string(transport->port()));
            std::cout << "match server serving on port " << transport->port() << std::endl;
            if (flags.runWithoutUsers) runner->RunMatchWithFakeUser(fakeUid);
        }
        if (!runner) {
            // Keeps the loop from spinning while it waits for a port, yet a stop signal is still
            // noticed within about 50 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        for (const auto& event : transport->Service(5)) runner->Handle(event, Clock::now());
        runner->Frame();
        if (Clock::now() >= nextTick) {
            // Counts from the due time, not from now, so small delays do not add up: due at 1000
            // and run at 1020, the next tick is still due at 1050. Run at 1180, 1050 is already
            // past, so the next becomes 1230 and the missed ticks are dropped instead of run in a
            // burst. The first tick after a long wait for a port takes this second path.
            nextTick += std::chrono::milliseconds(50);
            if (nextTick < Clock::now()) nextTick = Clock::now() + std::chrono::milliseconds(50);
            runner->Tick(Clock::now());
        }
        if (runner->Over()) {
            // The order matters: what is still queued goes out before the connection closes, and
            // only then is the end requested that stops the loop.
            transport->Flush();
            log.Info("match over; " + std::to_string(runner->statesSent()) + " state messages sent");
            transport->Close(2000);
            hosting.RequestEnd();
        }
    }
    log.Info("match server ending");
    // Reached alike after a signal, a hosting request and a finished match.
    hosting.End();
    return 0;
}
