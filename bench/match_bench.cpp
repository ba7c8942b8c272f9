// Whole matches of the built-in fixture as the headless runner plays them.
//
// BM_MatchOnOneCore plays a fixed set of seeds one after the other on one
// thread and reports per match: the median and slowest time from the first
// state to the final whistle, the peak heap a match adds, and the bytes of
// all its state messages compressed with zlib; cpu_median_ms is the
// median of the processor time the thread spent on each match, which a
// loaded machine moves less than the wall time. BM_MatchesInParallel plays
// one range of seeds on 1 to N threads, as `me-match --seeds A-B --jobs N`
// plays it (the runner's own driver), and reports matches per second and
// how close that comes to N times the rate of one thread, and beside it how
// close the machine itself comes for work that shares nothing. A match that
// stops short (the engine cannot play a whole match yet) is measured up to
// where it stops; the label says so.
//
// The heap accounting costs a size lookup on every allocation and free, and
// collecting a match's messages copies some 9 MB through the caches, so the
// matches that are timed are played as the runner plays them, without
// either: the peaks and the compressed bytes come from the same seeds played
// once more, in the same order, on a thread of their own that counts every
// byte and collects every message. The timed matches play on a thread
// started for them, the heap on large pages, as `me-match --seeds` plays a
// range (LargePages.h).
#include "LargePages.h"
#include "MatchRun.h"
#include "MatchesInParallel.h"

#include "platform/Debug.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#if MATCHDAY_MIMALLOC
#include <mimalloc.h>
#endif
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

// ---- heap accounting: every allocation of the process, live bytes and peak ----

// The counts are per thread: a match runs on one thread, so its peak is seen
// on the thread that plays it, and threads playing matches side by side do
// not all write the same counter on every allocation (a counter shared by
// every thread would make the parallel benchmark measure the contention on
// it rather than the engine). Bytes freed on another thread than the one
// that allocated them move between the two counts; a match's own do not.
// Only a thread that turns counting on counts, from its start: what it
// frees it has allocated itself.
namespace {
constinit thread_local bool gCounting = false;
constinit thread_local long long gLive = 0;
constinit thread_local long long gPeak = 0;

// A thread that does not count allocates where the program's own operator
// new and delete would: with mimalloc linked in, straight from mimalloc (as
// its own operators do), so that the timed matches pay for no more than one
// call and one test; otherwise from the C library.
#if MATCHDAY_MIMALLOC
void* allocate(std::size_t n) { return mi_malloc(n); }
void* allocateAligned(std::size_t n, std::size_t a) { return mi_malloc_aligned(n, a); }
void release(void* p) noexcept { mi_free(p); }
void releaseSized(void* p, std::size_t n) noexcept { mi_free_size(p, n); }
std::size_t usableSize(void* p) noexcept { return mi_usable_size(p); }
#else
void* allocate(std::size_t n) { return std::malloc(n); }
void* allocateAligned(std::size_t n, std::size_t a) { return std::aligned_alloc(a, (n + a - 1) / a * a); }
void release(void* p) noexcept { std::free(p); }
void releaseSized(void* p, std::size_t) noexcept { std::free(p); }
std::size_t usableSize(void* p) noexcept { return malloc_usable_size(p); }
#endif
}  // namespace

void* operator new(std::size_t n) {
    void* p = allocate(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (gCounting) {
        gLive += static_cast<long long>(usableSize(p));
        if (gLive > gPeak) gPeak = gLive;
    }
    return p;
}
// The engine's heaps of vectors and run sections take their blocks aligned.
void* operator new(std::size_t n, std::align_val_t a) {
    void* p = allocateAligned(n ? n : 1, static_cast<std::size_t>(a));
    if (!p) throw std::bad_alloc();
    if (gCounting) {
        gLive += static_cast<long long>(usableSize(p));
        if (gLive > gPeak) gPeak = gLive;
    }
    return p;
}
// The replaced operator new above allocates with malloc (or mimalloc's), so
// free (or mimalloc's) is its match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    if (!p) return;
    if (gCounting) gLive -= static_cast<long long>(usableSize(p));
    release(p);
}
void operator delete(void* p, std::size_t n) noexcept {
    if (!p) return;
    if (gCounting) {
        gLive -= static_cast<long long>(usableSize(p));
        release(p);
    } else {
        releaseSized(p, n);
    }
}
void operator delete(void* p, std::align_val_t) noexcept {
    if (!p) return;
    if (gCounting) gLive -= static_cast<long long>(usableSize(p));
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    if (!p) return;
    if (gCounting) gLive -= static_cast<long long>(usableSize(p));
    release(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

struct Measured {
    double seconds = 0.0;
    double cpuSeconds = 0.0;  // of the thread that played it
    long long peakBytes = 0;
    std::size_t compressedBytes = 0;
    matchrun::MatchResult result;
};

// All state messages of a match, collected for compression. They are the
// benchmark's own bytes, so one list serves every match on the thread:
// emptied before each, its room made and touched once up front (a match
// writes some 9 MB), so that the peak counted is the match's and not the
// list's doublings.
std::vector<std::uint8_t>& collectedMessages() {
    constexpr std::size_t kRoom = 32u << 20;
    thread_local std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> v(kRoom);
        v.clear();
        return v;
    }();
    return bytes;
}

// The processor time this thread has used. On a machine shared with other
// work a match's wall time includes the time its core served someone else;
// its processor time does not (it still pays for caches the others emptied).
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Plays a seed; the peak is only counted on a thread that counts. Only the
// untimed play collects the messages (to compress them): the timed one hands
// them to nobody, as the runner does.
Measured measure(int seed, bool compress) {
    Measured m;
    matchrun::RunOptions options;
    options.seed = seed;
    options.traceHash = false;  // nobody reads it here; the runner's --hash compares builds
    if (!compress) {
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        m.result = matchrun::playMatch(options);
        m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.cpuSeconds = threadCpuSeconds() - cpuStart;
        return m;
    }
    std::vector<std::uint8_t>& messages = collectedMessages();
    messages.clear();
    const std::size_t roomBefore = messages.capacity();
    options.onMessage = [&messages](const ME::cMatch&, const ME::cState&, std::span<const std::uint8_t> bytes) {
        messages.insert(messages.end(), bytes.begin(), bytes.end());
    };
    const long long base = gLive;
    gPeak = base;
    m.result = matchrun::playMatch(options);
    // The collected messages are the benchmark's own, not the match's: their
    // room was live before the match, and only what it had to grow by counts
    // against the peak.
    m.peakBytes = gPeak - base - static_cast<long long>(messages.capacity() - roomBefore);
    uLongf size = compressBound(static_cast<uLong>(messages.size()));
    std::vector<Bytef> packed(size);
    if (compress2(packed.data(), &size, messages.data(), static_cast<uLong>(messages.size()), Z_DEFAULT_COMPRESSION) ==
        Z_OK)
        m.compressedBytes = size;
    return m;
}

// The peak heap and the compressed messages of each seed, played in order
// on a thread that counts.
struct Counted {
    std::vector<double> peaksMB, packedKB;
};
Counted countedPeaksAndMessages() {
    Counted c;
    std::thread counted([&c] {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        gCounting = true;
        for (int seed : kSeeds) {
            const Measured m = measure(seed, true);
            c.peaksMB.push_back(static_cast<double>(m.peakBytes) / (1024.0 * 1024.0));
            c.packedKB.push_back(static_cast<double>(m.compressedBytes) / 1024.0);
        }
        Debug::SetSink({});
    });
    counted.join();
    return c;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::string labelOf(const std::vector<matchrun::MatchResult>& results) {
    int finished = 0;
    std::string stop;
    for (const auto& r : results) {
        if (r.finished) ++finished;
        else if (stop.empty()) stop = matchrun::stateName(r.stopState) + ": " + r.stop;
    }
    if (finished == static_cast<int>(results.size())) return "whole matches";
    return std::to_string(finished) + "/" + std::to_string(results.size()) +
           " whole matches; the rest measured up to where they stop (" + stop + ")";
}

void BM_MatchOnOneCore(benchmark::State& state) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    std::vector<matchrun::MatchResult> results;
    std::vector<double> times, cpuTimes;
    Counted counted;
    for (auto _ : state) {
        results.clear();
        times.clear();
        cpuTimes.clear();
        double total = 0.0;
        // As `me-match --seeds` plays them: on a thread of their own, the
        // heap on large pages.
        matchrun::runOnLargePages([&] {
            for (int seed : kSeeds) {
                Measured m = measure(seed, false);
                total += m.seconds;
                times.push_back(m.seconds * 1e3);
                cpuTimes.push_back(m.cpuSeconds * 1e3);
                results.push_back(std::move(m.result));
            }
        });
        state.SetIterationTime(total);
        counted = countedPeaksAndMessages();  // not timed (the time is the matches' above)
    }
    const std::vector<double>& peaks = counted.peaksMB;
    const std::vector<double>& packed = counted.packedKB;
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["cpu_median_ms"] = median(cpuTimes);
    state.counters["peak_MB_max"] = *std::max_element(peaks.begin(), peaks.end());
    state.counters["compressed_KB_median"] = median(packed);
    state.counters["matches"] = static_cast<double>(std::size(kSeeds));
    state.SetLabel(labelOf(results));
    Debug::SetSink({});
}
BENCHMARK(BM_MatchOnOneCore)->UseManualTime()->Unit(benchmark::kMillisecond);

// Matches per second on one thread, the base of the scaling figure.
std::atomic<double> gOneThreadRate{0.0};

// ---- the machine's own scaling, beside the matches' ----

// A fixed piece of work that stays in a core's own cache and shares nothing
// with any other thread: a walk of 256 KB of a thread's own, some 15 ms of
// one core. It runs no faster on fewer threads for having a larger share of
// the shared cache or of the memory, so whatever keeps N copies of it from
// N times the rate of one is the machine's: a core that serves someone
// else, or a host that slows the guest's cores when they are all busy.
std::uint64_t machineWorkPiece(std::uint64_t seed) {
    thread_local std::vector<std::uint32_t> table(64 * 1024);
    std::uint64_t x = seed * 2654435761u + 1;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (std::uint32_t& v : table) v = static_cast<std::uint32_t>(next());
    std::uint64_t acc = 0;
    for (int i = 0; i < 6'000'000; ++i) {
        const std::uint64_t r = next();
        std::uint32_t& v = table[r & (table.size() - 1)];
        v += static_cast<std::uint32_t>(acc);
        acc += v * 3u + (r >> 32);
    }
    return acc;
}

// Seconds for `pieces` pieces of that work on `threads` threads, each piece
// taken by the next thread free, as the runner hands out seeds.
double machineWorkSeconds(int threads, int pieces) {
    std::atomic<int> nextPiece{0};
    std::atomic<std::uint64_t> sink{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int p = nextPiece++; p < pieces; p = nextPiece++) sink += machineWorkPiece(static_cast<std::uint64_t>(p));
        });
    for (std::thread& th : pool) th.join();
    benchmark::DoNotOptimize(sink.load());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How close N threads come to N times the rate of one for that work, measured
// now: one thread's pieces and then N threads' N times as many, so both fall
// in the same moment of the machine.
double machineOfLinear(int threads) {
    constexpr int kPiecesPerThread = 24;
    const double one = machineWorkSeconds(1, kPiecesPerThread);
    const double many = machineWorkSeconds(threads, kPiecesPerThread * threads);
    return one / many;
}

// The seeds every thread count plays: the same for every N, so that the
// figure is the machine's and the engine's, not the difference between
// seeds that play longer or shorter matches; enough that the last matches
// of the range, which leave threads idle, weigh little at the core count.
constexpr long long kParallelFirst = 1;
constexpr long long kParallelLast = 120;

void BM_MatchesInParallel(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    std::vector<matchrun::MatchResult> results;
    double rate = 0.0;
    for (auto _ : state) {
        results.clear();
        matchrun::RunOptions options;
        options.traceHash = false;
        const auto start = std::chrono::steady_clock::now();
        // As `me-match --seeds A-B --jobs N` plays them: the runner's own
        // driver, its threads' heap on large pages.
        matchrun::runOnLargePages([&] {
            matchrun::playSeeds(kParallelFirst, kParallelLast, threads, options,
                                [&results](const matchrun::MatchResult& r) { results.push_back(r); });
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        rate = static_cast<double>(results.size()) / seconds;
    }
    if (threads == 1) gOneThreadRate = rate;
    state.counters["matches_per_s"] = rate;
    if (gOneThreadRate > 0.0) state.counters["of_linear"] = rate / (threads * gOneThreadRate.load());
    // Right after the matches, untimed: a low of_linear beside a low
    // machine_of_linear is the machine's moment, not the engine's.
    state.counters["machine_of_linear"] = machineOfLinear(threads);
    state.SetLabel(labelOf(results));
}
BENCHMARK(BM_MatchesInParallel)
    ->DenseRange(1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
