// Load test of the local backend service: 50 concurrent clients on loopback
// (each with its own kept-alive HTTPS connection, TCP_NODELAY on both sides)
// make customer-record loads and game-stage saves against the real process.
// Reports requests per second and the latency percentiles p50, p90 and p99
// in milliseconds, once every client has connected. Bounded: 50 clients x 40 requests per run.
//   build/bench/backend_bench
#include "LatencyFigures.h"
#include "apps/backend/BackendCalls.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 50;
constexpr int kRequestsPerClient = 40;

BackendProcess& sharedBackend() {
    static BackendProcess backend([] {
        BackendProcess::Options options;
        options.recordRequests = false;
        options.config = {{"threads", kClients + 8}};
        return options;
    }());
    return backend;
}

const std::vector<SignedInUser>& users() {
    static const std::vector<SignedInUser> all = [] {
        BackendCalls calls(sharedBackend());
        std::vector<SignedInUser> signedIn;
        for (int i = 0; i < kClients; ++i) signedIn.push_back(calls.signIn(false, "bench-" + std::to_string(i)));
        return signedIn;
    }();
    return all;
}

void runClients(benchmark::State& state, const std::string& endpoint, bool save) {
    const auto& signedIn = users();
    for (auto _ : state) {
        benchfigures::ClientLatencies measured(kClients);
        auto& latencies = measured.latencies;
        auto& failures = measured.failures;
        // Every client connects (TLS handshake included) before the clock starts.
        std::barrier connected(kClients + 1);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                BackendCalls calls(sharedBackend());
                calls.call("RetrieveUserData", signedIn[static_cast<std::size_t>(c)]);
                connected.arrive_and_wait();
                for (int i = 0; i < kRequestsPerClient; ++i) {
                    nlohmann::json body = nlohmann::json::object();
                    if (save) body = {{"stageNumber", 3}, {"subStageNumber", i}, {"stageObject", "{\"step\": 1}"}};
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto reply = calls.call(endpoint, signedIn[static_cast<std::size_t>(c)], body);
                    const auto t1 = std::chrono::steady_clock::now();
                    if (reply.status != 200) ++failures[static_cast<std::size_t>(c)];
                    latencies[static_cast<std::size_t>(c)].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                }
            });
        }
        connected.arrive_and_wait();
        const auto start = std::chrono::steady_clock::now();
        for (auto& client : clients) client.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured.Report(state, seconds, "requests_per_s");
    }
}

// One customer loading its record, one at a time, while `hammers` clients of
// another account send it hostile profile saves without pause: a club name
// of 7 MiB (over the body limit), a profile of 900 KiB of small texts and one
// just under the profile's size limit. Reports the customer's latencies.
void customerWhileHammered(benchmark::State& state, int hammers) {
    const auto& signedIn = users();
    const SignedInUser& customer = signedIn[0];
    const SignedInUser& attacker = signedIn[1];
    std::vector<std::string> hostile;
    hostile.push_back(nlohmann::json{{"GVX_Club", {{"Name", std::string(7 << 20, 'x')}}}}.dump());
    nlohmann::json wide = nlohmann::json::object();
    for (int i = 0; i < 9000; ++i) wide["GVX_Facility"]["m" + std::to_string(i)] = std::string(90, 'y');
    hostile.push_back(wide.dump());
    nlohmann::json atLimit = {{"GVX_Facility", {{"Name", "Quay"}}}};
    for (int i = 0; i < 2500; ++i) atLimit["GVX_Facility"]["m" + std::to_string(i)] = std::string(90, 'z');
    hostile.push_back(atLimit.dump());
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::vector<std::thread> attackers;
        for (int h = 0; h < hammers; ++h)
            attackers.emplace_back([&, h] {
                BackendCalls calls(sharedBackend());
                for (std::size_t i = static_cast<std::size_t>(h); !done; ++i)
                    calls.call("SaveUserGVX", attacker, {{"userprofile", hostile[i % hostile.size()]}});
            });
        BackendCalls calls(sharedBackend());
        calls.call("RetrieveUserData", customer);
        std::vector<double> latencies;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            calls.call("RetrieveUserData", customer);
            latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        done = true;
        for (auto& a : attackers) a.join();
        benchfigures::ReportPercentiles(state, latencies);
    }
}

void BM_BackendCustomerLoadAlone(benchmark::State& state) { customerWhileHammered(state, 0); }
void BM_BackendCustomerLoadWhileAnotherAccountIsHammered(benchmark::State& state) { customerWhileHammered(state, 4); }

void BM_BackendCustomerRecordLoad(benchmark::State& state) { runClients(state, "RetrieveUserData", false); }
void BM_BackendGameStageSave(benchmark::State& state) { runClients(state, "UpdateGameStageClient", true); }

} // namespace

BENCHMARK(BM_BackendCustomerRecordLoad)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendGameStageSave)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendCustomerLoadAlone)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendCustomerLoadWhileAnotherAccountIsHammered)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
