// Load test of the backend's purchases: 50 concurrent clients on loopback,
// each with its own kept-alive HTTPS connection, buy packs with coins
// against the real service, on its embedded SQLite store and on a
// PostgreSQL server of the bench's own. Every purchase is one transaction
// that reads and locks the account, charges it, opens the pack and keeps
// the record. Reports purchases per second and the latency percentiles p50,
// p90 and p99 in milliseconds, once every client has connected. Bounded:
// 50 clients x 40 purchases per run; the accounts are refilled between runs.
//   build/bench/shop_bench
#include "LatencyFigures.h"
#include "apps/backend/BackendCalls.h"
#include "PostgresAccountStore.h"
#include "support/PostgresProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 50;
constexpr int kPurchasesPerClient = 40;

struct Service {
    std::unique_ptr<PostgresProcess> postgres;
    std::unique_ptr<BackendProcess> backend;
    std::vector<SignedInUser> users;

    explicit Service(bool onPostgres) {
        if (onPostgres) postgres = std::make_unique<PostgresProcess>();
        BackendProcess::Options options;
        options.recordRequests = false;
        options.config = {{"threads", kClients + 8}};
        if (postgres) options.config["postgres"] = postgres->connection();
        backend = std::make_unique<BackendProcess>(options);
        BackendCalls calls(*backend);
        for (int i = 0; i < kClients; ++i) users.push_back(calls.signIn(false, "shop-bench-" + std::to_string(i)));
    }

    // Coins for every purchase of a run, and no cards yet, so each pack opens in full.
    void refill() {
        const auto fill = [](nlohmann::json& r) {
            r["Userdata"]["Credits"] = 1'000'000;
            r["Userdata"]["GVX_Players"] = nlohmann::json::object();
        };
        if (!postgres) {
            for (const auto& user : users) editStoredRecord(*backend, user.uid, fill);
            return;
        }
        backend::PostgresAccountStore store(postgres->connection());
        for (const auto& user : users) {
            auto record = nlohmann::json::parse(store.account(user.uid).value().customerRecord);
            fill(record);
            store.saveCustomerRecord(user.uid, record.dump());
        }
    }
};

void runPurchases(benchmark::State& state, Service& service) {
    for (auto _ : state) {
        service.refill();
        benchfigures::ClientLatencies measured(kClients);
        auto& latencies = measured.latencies;
        auto& failures = measured.failures;
        std::barrier connected(kClients + 1);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                const auto& user = service.users[static_cast<std::size_t>(c)];
                BackendCalls calls(*service.backend);
                calls.call("RetrieveUserData", user);
                connected.arrive_and_wait();
                for (int i = 0; i < kPurchasesPerClient; ++i) {
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto reply = calls.call("BuyPackGVX", user, {{"packID", "1"}, {"purchaseType", 0}});
                    const auto t1 = std::chrono::steady_clock::now();
                    if (reply.status != 200 || !reply.body.value("success", false)) ++failures[static_cast<std::size_t>(c)];
                    latencies[static_cast<std::size_t>(c)].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                }
            });
        }
        connected.arrive_and_wait();
        const auto start = std::chrono::steady_clock::now();
        for (auto& client : clients) client.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured.Report(state, seconds, "purchases_per_s");
    }
}

void BM_PackPurchasesOnSqlite(benchmark::State& state) {
    static Service service(false);
    runPurchases(state, service);
}
void BM_PackPurchasesOnPostgres(benchmark::State& state) {
    static Service service(true);
    runPurchases(state, service);
}

} // namespace

BENCHMARK(BM_PackPurchasesOnSqlite)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackPurchasesOnPostgres)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
