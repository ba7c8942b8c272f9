// The local fleet of match servers (see FleetService.h).
#include "FleetService.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

namespace {
// Lets the signal thread in main() reach the service without a capture; set before that thread
// starts.
fleet::FleetService* running = nullptr;
}

int main(int argc, char** argv) {
    CLI::App app{"matchday-fleet: starts, allocates and ends match servers on this machine"};
    fleet::FleetOptions options;
    app.add_option("--host", options.host, "address to listen on");
    app.add_option("--port", options.port, "port to listen on (0: a free one, printed)");
    app.add_option("--server-program", options.serverProgram, "the match-server program")->required();
    app.add_option("--server-config", options.serverConfig, "configuration file handed to each server");
    app.add_option("--data", options.dataFolder, "folder for the servers' logs and output");
    app.add_option("--warm", options.warmServers, "ready servers kept waiting")->check(CLI::Range(0, 64));
    app.add_option("--max-servers", options.maxServers, "servers at most")->check(CLI::Range(1, 1024));
    app.add_option("--lifespan-seconds", options.lifespanSeconds, "a server's lifespan")->check(CLI::Range(1, 86400));
    app.add_option("--health-timeout-seconds", options.healthTimeoutSeconds, "silence that ends a server")
        ->check(CLI::Range(1, 3600));
    app.add_option("--session-timeout-seconds", options.sessionTimeoutSeconds,
                   "a reserved player session times out after this")
        ->check(CLI::Range(1, 3600));
    // Returns from main() at once for --help or a bad option, such as a missing --server-program
    // or a --warm above 64.
    CLI11_PARSE(app, argc, argv);

    fleet::FleetService service(options);
    running = &service;
    std::signal(SIGPIPE, SIG_IGN);
    // The signal only wakes a thread that stops the service outside the handler.
    static sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Must come before any thread is started: they inherit the mask, and a thread left unblocked
    // could take the signal and end the process before sigwait sees it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Stop() locks a mutex and joins a thread, which a signal handler must not do, so it runs on
    // this ordinary thread.
    std::thread stopper([] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        running->Stop();
    });
    stopper.detach();
    // Blocks until the signal thread stops the service, or returns 1 at once when the address
    // cannot be bound.
    return service.Run();
}
