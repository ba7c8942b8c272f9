// Seeds played on several threads are handed on in seed order, each match
// the same as when the seeds are played one after the other.
#include "MatchesInParallel.h"

#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"
#include "me/interaction/PauseOverlay.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

struct Played {
    int seed = 0;
    std::uint64_t hash = 0;
    std::size_t messages = 0;
    long errorLines = 0;
};

std::vector<Played> play(long long first, long long last, int jobs) {
    matchrun::RunOptions options;
    options.untilSeconds = 90.0f;  // long enough for goal kicks, throw-ins and fouls
    options.traceHash = true;
    std::vector<Played> out;
    matchrun::playSeeds(first, last, jobs, options, [&out](const matchrun::MatchResult& r) {
        out.push_back({r.seed, r.hash, r.messages, r.errorLines});
    });
    return out;
}

TEST(MatchesInParallel, HandsOnEverySeedInOrderWithTheSerialMatches) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    const std::vector<Played> serial = play(3, 9, 1);
    // More threads than seeds, and fewer: the results wait for the slowest.
    for (int jobs : {3, 16}) {
        const std::vector<Played> parallel = play(3, 9, jobs);
        ASSERT_EQ(parallel.size(), serial.size()) << jobs << " threads";
        for (std::size_t i = 0; i < serial.size(); ++i) {
            EXPECT_EQ(parallel[i].seed, 3 + static_cast<int>(i)) << jobs << " threads";
            EXPECT_EQ(parallel[i].hash, serial[i].hash) << "seed " << serial[i].seed << ", " << jobs << " threads";
            EXPECT_EQ(parallel[i].messages, serial[i].messages) << "seed " << serial[i].seed;
            // The error count is the thread's own: one match's lines only.
            EXPECT_EQ(parallel[i].errorLines, serial[i].errorLines) << "seed " << serial[i].seed;
        }
    }
    Debug::SetSink({});
}

// What a match leaves on its thread goes with it: the pause overlay's
// records and what the match put back into the thread's pools. The next
// match starts as a seed played alone does, and plays the same.
TEST(MatchesInParallel, EachMatchLeavesNothingOnItsThread) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    ME::PauseOverlay& overlay = ME::PauseOverlay::current();
    overlay.Clear();
    // A match played on its own leaves its records and pooled objects (seed
    // 4 leaves vectors in the pool at 90 s; seed 3 happens to leave none).
    matchrun::RunOptions options;
    options.seed = 4;
    options.untilSeconds = 90.0f;
    matchrun::playMatch(options);
    const auto recorded = [&overlay] {
        return overlay.cameraSetups.size() + overlay.swipeShows.size() + overlay.timers.size() +
               overlay.popupTexts.size() + overlay.readyRecords.size();
    };
    ASSERT_GT(recorded(), 0u);
    ASSERT_GT(ME::v3d::cache.cacheTotal, 0u);

    const std::vector<Played> both = play(3, 4, 1);
    EXPECT_EQ(recorded(), 0u);
    EXPECT_FALSE(overlay.currentInteraction);
    EXPECT_EQ(ME::v3d::cache.cacheTotal, 0u);
    EXPECT_TRUE(ME::v3d::cache.cache.empty());
    EXPECT_EQ(ME::cRunSectionCache::cacheTotal, 0u);
    EXPECT_EQ(ME::cRotSectionCache::cacheTotal, 0u);
    const std::vector<Played> alone = play(4, 4, 1);
    ASSERT_EQ(both.size(), 2u);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(both[1].hash, alone[0].hash);
    Debug::SetSink({});
}

TEST(MatchesInParallel, OneSeedAndOneThreadPlayOnTheCallingThread) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    EXPECT_EQ(play(5, 5, 8).size(), 1u);
    EXPECT_EQ(play(5, 6, 1).size(), 2u);
    EXPECT_TRUE(play(6, 5, 4).empty());
    Debug::SetSink({});
}

}  // namespace
