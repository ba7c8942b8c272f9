// Pinned message bytes: the states a server-role engine writes for a few
// seeds hash to fixed values. Restructuring the engine (moving code between
// files, folders or libraries) must leave every byte as it was; a change of
// behaviour that is meant shows up here and the pinned values are renewed
// with it.
#include "support/StateMessageHarness.h"

#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::uint64_t fnv1a(std::uint64_t h, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Every message of eight states of the stand-in handler, and the states'
// seeds and times, folded into one hash.
std::uint64_t hashOfSeed(int seed) {
    auto server = state_message::makeServer(seed);
    ME::cMatch& s = *server->match;
    for (int k = 1; k <= 8; ++k) {
        state_message::playOneState(s, k);
        s.SquishValidStates(s.time);
    }
    std::uint64_t h = 14695981039346656037ull;
    for (const auto& message : s.matchStateList) h = fnv1a(h, message);
    for (const auto& state : s.stateHistory) {
        const auto seedBits = static_cast<std::uint32_t>(state->seed);
        h = fnv1a(h, {static_cast<std::uint8_t>(seedBits), static_cast<std::uint8_t>(seedBits >> 8),
                      static_cast<std::uint8_t>(seedBits >> 16), static_cast<std::uint8_t>(seedBits >> 24)});
    }
    return h;
}

}  // namespace

TEST(StateMessageGolden, PinnedSeedsWriteThePinnedBytes) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    struct Case {
        int seed;
        std::uint64_t hash;
    };
    // Renewed when the players began the match on their kick-off places, and
    // again when a player's run of a state was no longer cut back to the
    // state's start as the next state was prepared.
    const Case cases[] = {
        {1, 0xab26bf05e4dde538ull},
        {7, 0x85698de92cd4b28eull},
        {41, 0x91748c8c3c2142a2ull},
        {123456, 0xeb8f4387469e5a4cull},
    };
    for (const Case& c : cases) {
        const std::uint64_t got = hashOfSeed(c.seed);
        char text[32];
        std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(got));
        EXPECT_EQ(got, c.hash) << "seed " << c.seed << " now hashes to " << text;
    }
    Debug::SetSink(nullptr);
}
