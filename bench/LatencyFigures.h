#pragma once
// The latency figures the load benchmarks report: each client's request
// times and failures, gathered after the run, and the counters made of them
// (a rate per second, p50, p90 and p99 in milliseconds, the failures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace benchfigures {

// Sets p50_ms, p90_ms and p99_ms from the samples (0 when there are none).
inline void ReportPercentiles(benchmark::State& state, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double p) {
        return samples.empty() ? 0.0
                               : samples[std::min(samples.size() - 1, static_cast<std::size_t>(p * static_cast<double>(samples.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p90_ms"] = at(0.90);
    state.counters["p99_ms"] = at(0.99);
}

// What each of a run's clients measured; a client writes only its own slot.
struct ClientLatencies {
    std::vector<std::vector<double>> latencies;
    std::vector<int> failures;

    explicit ClientLatencies(int clients)
        : latencies(static_cast<std::size_t>(clients)), failures(static_cast<std::size_t>(clients), 0) {}

    // The run's counters: `rate` is the name of the requests-per-second one.
    void Report(benchmark::State& state, double seconds, const char* rate) const {
        std::vector<double> all;
        int failed = 0;
        for (std::size_t c = 0; c < latencies.size(); ++c) {
            all.insert(all.end(), latencies[c].begin(), latencies[c].end());
            failed += failures[c];
        }
        state.SetIterationTime(seconds);
        state.counters[rate] = static_cast<double>(all.size()) / seconds;
        state.counters["failed"] = failed;
        ReportPercentiles(state, std::move(all));
    }
};

}  // namespace benchfigures
