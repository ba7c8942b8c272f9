// The match server's load: one whole match as a server plays it, one
// engine frame per 50 ms tick, every state message compressed and cut into
// 1,024-byte chunks for two clients. The time a tick costs sets how many
// matches one core holds with every client's stream on time (a tick must
// finish within its 50 ms); the counters give the ticks and the bytes sent
// per match. Run with --benchmark_min_time=1x; ->Threads shows matches
// played side by side on one host. The engine's data come from the project's
// data folder wherever the program runs; a match that does not play (no data,
// no state) fails the run with the reason, and the program exits with 1.
#include "MatchRun.h"
#include "net/server/StateCompression.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

namespace {

std::atomic<bool> failed{false};

void BM_ServerMatch(benchmark::State& state) {
    double ticks = 0, messages = 0, rawBytes = 0, sentBytes = 0, chunks = 0, longestTick = 0;
    auto frameStart = std::chrono::steady_clock::now();
    int seed = 1 + static_cast<int>(state.thread_index()) * 1000;
    for (auto _ : state) {
        matchrun::RunOptions options;
        options.seed = seed++;
        options.lengthMinutes = 1.0f;
        options.traceHash = false;
        options.dataFolder = MATCHDAY_DATA_FOLDER;
        options.onMessage = [&](const ME::cMatch&, const ME::cState&, std::span<const std::uint8_t> message) {
            const auto compressed = net::server::DeflateRaw(message);
            messages += 1;
            rawBytes += static_cast<double>(message.size());
            const double pieces = static_cast<double>((compressed.size() + 1023) / 1024);
            chunks += pieces;
            // Two clients; each chunk frame carries its call id, transfer number and length (about 12 bytes).
            sentBytes += 2.0 * (static_cast<double>(compressed.size()) + 12.0 * (pieces + 1));
        };
        options.onFrame = [&](ME::cMatch&) {
            ticks += 1;
            const auto now = std::chrono::steady_clock::now();
            longestTick = std::max(longestTick, std::chrono::duration<double, std::micro>(now - frameStart).count());
            frameStart = now;
        };
        frameStart = std::chrono::steady_clock::now();
        const auto result = matchrun::playMatch(options);
        benchmark::DoNotOptimize(result.messages);
        if (result.messages == 0 || !result.finished) {
            const std::string why = "seed " + std::to_string(options.seed) + " did not play to its end: " +
                                    (result.stop.empty() ? std::string("no state was written") : result.stop);
            failed = true;
            state.SkipWithError(why.c_str());
            break;
        }
    }
    const double matches = static_cast<double>(state.iterations());
    state.counters["ticks_per_match"] = ticks / matches;
    state.counters["messages_per_match"] = messages / matches;
    state.counters["state_bytes_per_match"] = rawBytes / matches;
    state.counters["bytes_sent_per_match"] = sentBytes / matches;
    state.counters["chunks_per_match"] = chunks / matches;
    // The longest tick (the first, which builds the match, included), in microseconds.
    state.counters["longest_tick_us"] = benchmark::Counter(longestTick, benchmark::Counter::kAvgThreads);
    // Seconds of this thread's time per tick, shown in microseconds.
    state.counters["tick_us"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                   benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_ServerMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
