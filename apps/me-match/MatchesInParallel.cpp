#include "MatchesInParallel.h"

#include "FreedMemory.h"

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace matchrun {

namespace {

// Results played ahead of the next one to hand on, per thread, before a
// thread waits: enough that a long match holds nobody up, few enough that
// a long range runs in constant memory.
constexpr long long AHEAD_PER_THREAD = 2;

}  // namespace

void playSeeds(long long first, long long last, int jobs, const RunOptions& options,
               const std::function<void(const MatchResult&)>& done) {
    const long long count = last - first + 1;
    if (count <= 0) return;
    if (jobs <= 1 || count == 1) {
        RunOptions mine = options;
        for (long long s = first; s <= last; ++s) {
            mine.seed = static_cast<int>(s);
            MatchResult result = playMatch(mine);
            releaseFreedMemory();
            done(result);
        }
        return;
    }
    const long long threads = std::min<long long>(jobs, count);
    const long long window = threads * AHEAD_PER_THREAD;

    std::mutex lock;
    std::condition_variable changed;
    long long nextToPlay = first;  // the next seed a thread takes
    long long nextToHand = first;  // the next seed handed to `done`
    std::map<long long, MatchResult> played;

    auto work = [&] {
        RunOptions mine = options;
        for (;;) {
            long long seed = 0;
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait(hold, [&] { return nextToPlay > last || nextToPlay - nextToHand < window; });
                if (nextToPlay > last) return;
                seed = nextToPlay++;
            }
            mine.seed = static_cast<int>(seed);
            MatchResult result = playMatch(mine);
            releaseFreedMemory();
            {
                const std::lock_guard<std::mutex> hold(lock);
                played.emplace(seed, std::move(result));
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (long long t = 0; t < threads; ++t) pool.emplace_back(work);

    while (nextToHand <= last) {
        MatchResult result;
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return played.count(nextToHand) != 0; });
            auto at = played.find(nextToHand);
            result = std::move(at->second);
            played.erase(at);
        }
        // Handed on outside the lock, so the threads go on playing while the
        // caller prints; the next seed may start only once this one is taken.
        done(result);
        {
            const std::lock_guard<std::mutex> hold(lock);
            ++nextToHand;
        }
        changed.notify_all();
    }
    for (std::thread& th : pool) th.join();
}

}  // namespace matchrun
