// Kept messages come back as they were written, in order, also after drops
// that cut the chain of messages deflated against each other, whether they
// are kept in a temporary file (as written) or in memory (deflated).
#include "PackedMessages.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Messages like a match's: each repeats most of the one before, with a few
// bytes changed and some added, up to some 24 KB.
Bytes nextMessage(const Bytes& before, std::mt19937& gen) {
    Bytes m = before;
    std::uniform_int_distribution<int> byte(0, 255);
    const std::size_t grow = 200 + gen() % 3000;
    for (std::size_t i = 0; i < grow; ++i) m.push_back(static_cast<std::uint8_t>(byte(gen)));
    for (int i = 0; i < 50 && !m.empty(); ++i) m[gen() % m.size()] = static_cast<std::uint8_t>(byte(gen));
    if (m.size() > 24000) m.erase(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(m.size() - 16000));
    return m;
}

using Keep = matchrun::PackedMessages::Keep;
constexpr Keep kStores[] = {Keep::InFile, Keep::InMemory};

const char* storeName(Keep where) { return where == Keep::InFile ? "in a file" : "in memory"; }

std::vector<Bytes> takeAll(matchrun::PackedMessages& kept) {
    std::vector<Bytes> out;
    kept.TakeAll([&out](Bytes m) { out.push_back(std::move(m)); });
    return out;
}

TEST(PackedMessages, GiveBackEveryMessageInOrderShrunkInMemory) {
    for (Keep where : kStores) {
        SCOPED_TRACE(storeName(where));
        std::mt19937 gen(7);
        matchrun::PackedMessages kept(where);
        EXPECT_EQ(kept.inFile(), where == Keep::InFile);
        std::vector<Bytes> written;
        Bytes m;
        std::size_t plain = 0;
        for (int i = 0; i < 100; ++i) {
            m = nextMessage(m, gen);
            kept.Add(static_cast<float>(i), m);
            written.push_back(m);
            plain += m.size();
        }
        EXPECT_EQ(kept.size(), 100u);
        if (where == Keep::InFile)
            EXPECT_EQ(kept.packedBytes(), plain);  // as written
        else
            EXPECT_LT(kept.packedBytes() * 4, plain);  // random bytes, but mostly repeated
        EXPECT_EQ(takeAll(kept), written);
        EXPECT_EQ(kept.size(), 0u);
        EXPECT_TRUE(takeAll(kept).empty());
        // Kept again after all were taken, from the store's start.
        kept.Add(0.0f, written[5]);
        EXPECT_EQ(takeAll(kept), std::vector<Bytes>{written[5]});
    }
}

// A state written again replaces the messages from its time on: drops of
// one message, of several across a message that stands alone, of all, and
// one after another before the next message.
TEST(PackedMessages, DropsReplaceTheLaterMessages) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> dropsAfter;  // after message i, drop from time t
    };
    const Case cases[] = {
        {"the last one", {{40, 40.0f}}},
        {"back across a message standing alone", {{70, 20.0f}}},
        {"all", {{10, -1.0f}}},
        {"twice in a row", {{50, 45.0f}, {50, 44.5f}}},
        {"nothing at or after the time", {{30, 99.0f}}},
        {"many", {{5, 3.0f}, {33, 31.0f}, {64, 63.5f}, {90, 40.0f}}},
    };
    for (Keep where : kStores)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + storeName(where));
            std::mt19937 gen(11);
            matchrun::PackedMessages kept(where);
            std::vector<std::pair<float, Bytes>> expected;
            Bytes m;
            float t = 0.0f;
            for (int i = 0; i < 100; ++i) {
                m = nextMessage(m, gen);
                kept.Add(t, m);
                expected.emplace_back(t, m);
                for (const auto& drop : c.dropsAfter) {
                    if (drop.first != i) continue;
                    const float from = drop.second;
                    kept.DropFrom(from);
                    std::erase_if(expected, [from](const auto& e) { return e.first >= from; });
                    t = std::max(from, 0.0f) - 1.0f;
                }
                t += 1.0f;
            }
            ASSERT_EQ(kept.size(), expected.size());
            const std::vector<Bytes> back = takeAll(kept);
            ASSERT_EQ(back.size(), expected.size());
            for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], expected[i].second) << "message " << i;
        }
}

TEST(PackedMessages, KeepEmptyAndLongMessages) {
    for (Keep where : kStores) {
        SCOPED_TRACE(storeName(where));
        matchrun::PackedMessages kept(where);
        const Bytes empty;
        const Bytes zeros(200000, 0);
        Bytes ramp(70000);
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::uint8_t>(i * 7);
        kept.Add(0.0f, empty);
        kept.Add(1.0f, zeros);
        kept.Add(2.0f, ramp);
        kept.Add(3.0f, empty);
        EXPECT_EQ(takeAll(kept), (std::vector<Bytes>{empty, zeros, ramp, empty}));
    }
}

// A file that takes no more (here: the process may write no further into
// any file) moves what it held to memory; the messages after it are
// deflated there, the first of them against the last one kept in the file.
TEST(PackedMessages, AFileThatFailsMovesTheMessagesToMemory) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    std::mt19937 gen(5);
    matchrun::PackedMessages kept(Keep::InFile);
    ASSERT_TRUE(kept.inFile());
    std::vector<Bytes> written;
    Bytes m(20000, 7);
    for (int i = 0; i < 40; ++i) {
        if (i == 5) {
            // Room for two and a half more messages, each longer than the file's buffer.
            rlimit small = before;
            small.rlim_cur = 7 * 20000 + 10000;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        m = nextMessage(m, gen);
        if (m.size() < 20000) m.resize(20000, 3);
        kept.Add(static_cast<float>(i), m);
        written.push_back(m);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(kept.inFile());
    std::size_t plain = 0;
    for (const Bytes& w : written) plain += w.size();
    EXPECT_LT(kept.packedBytes() * 2, plain);
    EXPECT_EQ(takeAll(kept), written);
}

}  // namespace
