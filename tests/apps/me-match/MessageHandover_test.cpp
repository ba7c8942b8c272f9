// The messages handed from a playing match to the figures' client: held back
// while a rollback may still replace them, replaced when it does, reported
// when one reaches a message already taken, and never piling up.
#include "MessageHandover.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace {

using matchrun::MessageHandover;

std::vector<std::uint8_t> bytes(std::uint8_t tag) { return {tag, static_cast<std::uint8_t>(tag + 1)}; }

// What the client takes once the match is closed.
std::vector<std::uint8_t> takeAll(MessageHandover& h) {
    std::vector<std::uint8_t> tags;
    while (std::optional<MessageHandover::Bytes> m = h.Next()) tags.push_back(m->front());
    return tags;
}

constexpr float HOLD = MessageHandover::HOLD_SECONDS;

TEST(MessageHandover, ARewrittenStateReplacesTheHeldOnesFromItsTimeAndTheRestComeInOrder) {
    MessageHandover h;
    h.Add(0.0f, bytes(1));
    h.Add(1.0f, bytes(2));
    h.Add(2.0f, bytes(3));
    h.Add(1.0f, bytes(4));  // a rollback to the state at 1 s: 2 and 3 go
    h.Add(1.5f, bytes(5));
    h.Close();
    EXPECT_EQ(takeAll(h), (std::vector<std::uint8_t>{1, 4, 5}));
    EXPECT_FALSE(h.Overtaken());
    EXPECT_EQ(h.Next(), std::nullopt);  // the end stays the end
}

TEST(MessageHandover, MessagesOlderThanTheHoldAreHandedOverWhileTheMatchPlays) {
    MessageHandover h;
    h.Add(0.0f, bytes(1));
    h.Add(1.0f, bytes(2));
    h.Add(HOLD + 0.5f, bytes(3));  // the first is now out of a rollback's reach, the second not
    std::optional<MessageHandover::Bytes> first = h.Next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->front(), 1);
    h.Add(HOLD + 0.5f, bytes(4));  // the newest rewritten: the second is still held, and comes
    h.Close();
    EXPECT_EQ(takeAll(h), (std::vector<std::uint8_t>{2, 4}));
    EXPECT_FALSE(h.Overtaken());
}

TEST(MessageHandover, ARollbackBehindAMessageAlreadyHandedOverIsReported) {
    MessageHandover h;
    h.Add(0.0f, bytes(1));
    h.Add(HOLD + 1.0f, bytes(2));  // hands the first over
    h.Add(0.0f, bytes(3));         // and then replaces it
    h.Close();
    takeAll(h);
    EXPECT_TRUE(h.Overtaken());
}

TEST(MessageHandover, TheMatchWaitsForRoomAndAnAbandoningClientFreesIt) {
    MessageHandover h;
    const std::size_t many = MessageHandover::CAPACITY * 3;
    std::thread match([&] {
        for (std::size_t i = 0; i < many; ++i) h.Add(static_cast<float>(i) * HOLD * 2.0f, bytes(7));
        h.Close();
    });
    // The client takes a few, then gives up: the match must finish all the same.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Next().has_value());
    h.Abandon();
    match.join();
    EXPECT_EQ(h.Next(), std::nullopt);  // what came after the abandoning was let go of
}

TEST(MessageHandover, AClientTakingAsTheMatchPlaysGetsEveryMessageOnce) {
    MessageHandover h;
    const int many = static_cast<int>(MessageHandover::CAPACITY) * 5;
    std::thread match([&] {
        for (int i = 0; i < many; ++i) h.Add(static_cast<float>(i) * HOLD, bytes(static_cast<std::uint8_t>(i)));
        h.Close();
    });
    int taken = 0;
    while (std::optional<MessageHandover::Bytes> m = h.Next()) {
        EXPECT_EQ(m->front(), static_cast<std::uint8_t>(taken));
        ++taken;
    }
    match.join();
    EXPECT_EQ(taken, many);
}

}  // namespace
