// Work run on large pages runs on a thread of its own, hands back what it
// throws, and finds its heap mapped with large pages asked for.
#include "LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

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
// The flags the system keeps for the mapping that holds the address
// ("hg": large pages asked for), from /proc/self/smaps; empty where it holds
// no such mapping or the system does not say.
std::string mappingFlagsAt(const void* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    std::ifstream in("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        unsigned long long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &from, &to) == 2 && line.find(':') > line.find(' ')) {
            inside = address >= from && address < to;
        } else if (inside && line.compare(0, 8, "VmFlags:") == 0) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

TEST(LargePages, TheWorkersHeapIsAskedForOnLargePages) {
    std::string flags;
    matchrun::runOnLargePages([&] {
        // A match's first block, on the worker's first span.
        const auto block = std::make_unique<char[]>(200);
        flags = mappingFlagsAt(block.get());
    });
    if (flags.empty()) GTEST_SKIP() << "this system does not say how its mappings are kept";
    EXPECT_NE(flags.find(" hg "), std::string::npos) << "the worker's heap is mapped without asking for large pages:"
                                                     << flags;
}
#endif

}  // namespace
