// Work run on large pages runs on a thread of its own, hands back what it
// throws, and finds its heap on the system's large pages where the system
// gives them on request.
#include "LargePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LargePages, WorkRunsOnAThreadOfItsOwnAndWhatItThrowsComesBack) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    matchrun::runOnLargePages([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, caller);

    EXPECT_THROW(matchrun::runOnLargePages([] { throw std::runtime_error("the work failed"); }),
                 std::runtime_error);
}

#if MATCHDAY_MIMALLOC
// The anonymous memory of the process on large pages, in kB; -1 where the
// system does not say.
long anonHugeKB() {
    std::ifstream in("/proc/self/smaps_rollup");
    const std::string key = "AnonHugePages:";
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

bool systemGivesLargePagesOnRequest() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return modes.find("[madvise]") != std::string::npos || modes.find("[always]") != std::string::npos;
}

TEST(LargePages, TheWorkersHeapIsOnLargePages) {
    if (!systemGivesLargePagesOnRequest() || anonHugeKB() < 0)
        GTEST_SKIP() << "this system gives no large pages on request";
    const long before = anonHugeKB();
    long during = before;
    matchrun::runOnLargePages([&] {
        // Small blocks, as a match's are: 8 MB of them, each written.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 40000; ++i) {
            blocks.push_back(std::make_unique<char[]>(200));
            blocks.back()[0] = 1;
        }
        during = anonHugeKB();
    });
    EXPECT_GE(during - before, 2048) << "no 2 MB page came to the worker's heap";
}
#endif

}  // namespace
