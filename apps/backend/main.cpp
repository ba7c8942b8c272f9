// matchday-backend: the project's own backend service for local play,
// development and tests (not the maker's service). HTTPS on loopback; see
// docs/backend.md.
#include "BackendService.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

// Builds the service's configuration from the JSON file, or from an empty object when none is
// named, and lays the command line's options over it. It then binds, prints the address and serves
// until a stop signal ends it. An exception on the main thread's way from reading the
// configuration to serving is printed and gives exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"The local backend service: accounts, user data and the game's endpoints over HTTPS"};
    std::string configFile, dataFolder, record;
    // -1 means not given: 0 is a valid request for a free port, so it must still override the
    // configuration's port.
    int port = -1;
    bool testAccounts = false;
    app.add_option("--config", configFile, "JSON configuration file (see docs/backend.md)");
    app.add_option("--port", port, "port to listen on; 0 picks a free one (default: the configuration's, else 0)");
    app.add_option("--data", dataFolder, "data folder: database, identity key, TLS files under tls/");
    app.add_option("--record-requests", record, "append every request received to FILE as JSON lines");
    app.add_flag("--allow-test-accounts", testAccounts, "let sign-ins ask for a test account");
    CLI11_PARSE(app, argc, argv);

    // SIGINT and SIGTERM stop the service; a thread of its own waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the service exists, since new threads inherit the mask: the signal then stays
    // pending for sigwait instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a connection the peer has closed then fails with an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        backend::BackendConfig config = configFile.empty() ? backend::BackendConfig::fromJson(nlohmann::json::object())
                                                           : backend::BackendConfig::fromFile(configFile);
        if (port >= 0) config.port = port;
        if (!dataFolder.empty()) config.dataFolder = dataFolder;
        if (!record.empty()) config.recordRequests = record;
        if (testAccounts) config.allowTestAccounts = true;
        backend::BackendService service(config);
        // Binding comes before the printout, so that a configured port of 0 is shown as the real
        // one.
        const int bound = service.bind();
        std::thread waiter([&service, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            service.stop();
        });
        waiter.detach();
        std::cout << "matchday-backend listening on https://" << service.config().host << ":" << bound << "/"
                  << " (data " << service.config().dataFolder.string() << ")" << std::endl;
        if (service.config().chatPort > 0)
            std::cout << "matchday-backend chat server configuration "
                      << (service.config().dataFolder / "chat" / "chat.conf").string() << std::endl;
        service.serve();
        std::cout << "matchday-backend stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "matchday-backend: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
