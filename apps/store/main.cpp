// matchday-store: the local in-app store stand-in (StoreStandIn.h) as a
// program on loopback. POST /purchase {"userId", "productId"} answers a
// signed receipt for the sale, or 400 with {"error"}. It prints its public
// key's file and "listening on http://HOST:PORT/" once it serves.
#include "StoreStandIn.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

// A signal handler receives only the signal number, so it reaches the server through this pointer,
// which is null whenever no server is ready to be stopped.
httplib::Server* running = nullptr;

void stop(int) {
    if (running) running->stop();
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "store-data";
    std::string host = "127.0.0.1";
    int port = 0;
    CLI::App app{"The local in-app store stand-in: signs a receipt for each real-money bundle it sells."};
    app.add_option("--data", folder, "the folder of its key pair (made on first use)");
    app.add_option("--host", host, "address to listen on");
    app.add_option("--port", port, "port to listen on (0: a free one, printed)");
    CLI11_PARSE(app, argc, argv);
    try {
        const store::StoreStandIn stand(folder);
        httplib::Server http;
        // The handler holds the store by reference; the store is declared before the server and so
        // outlives it. Sell is const, so requests served at the same time only read it.
        http.Post("/purchase", [&stand](const httplib::Request& request, httplib::Response& response) {
            // With exceptions off, malformed JSON gives a discarded value, which is no object and
            // is refused below.
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            auto refuse = [&response](const std::string& why) {
                response.status = 400;
                response.set_content(nlohmann::json{{"error", why}}.dump(), "application/json");
            };
            // The object test comes first because value() throws on other types. A missing key
            // yields null, which is no string. An empty userId passes here and is refused by Sell.
            if (!body.is_object() || !body.value("userId", nlohmann::json()).is_string() ||
                !body.value("productId", nlohmann::json()).is_string())
                return refuse("the body is no {\"userId\", \"productId\"}");
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
            std::string why;
            const auto sale = stand.Sell(body["userId"], body["productId"], now, why);
            if (!sale) return refuse(why);
            std::printf("sold %s to %s (%s)\n", body["productId"].get<std::string>().c_str(),
                        body["userId"].get<std::string>().c_str(), (*sale)["transactionId"].get<std::string>().c_str());
            std::fflush(stdout);
            response.set_content(sale->dump(), "application/json");
        });
        // Both ways of binding end in one number: the port in use, or a negative value on failure.
        // Binding apart from listening lets the chosen port be printed before serving starts.
        const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
        if (bound < 0) {
            std::fprintf(stderr, "matchday-store: cannot listen on %s:%d\n", host.c_str(), port);
            return 1;
        }
        // Set before the handlers are installed, so a signal they catch finds the server.
        running = &http;
        std::signal(SIGTERM, stop);
        std::signal(SIGINT, stop);
        std::printf("store public key %s\n", stand.publicKeyFile().c_str());
        std::printf("listening on http://%s:%d/\n", host.c_str(), bound);
        // Flushed now because the next call blocks until the server stops, and a program reading
        // the output through a pipe waits for these lines.
        std::fflush(stdout);
        http.listen_after_bind();
        // Cleared while the server still exists, so a later signal doesn't reach a destroyed
        // object.
        running = nullptr;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "matchday-store: %s\n", e.what());
        return 1;
    }
}
