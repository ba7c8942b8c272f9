// Chunked transfers between a real server host and a real client host on
// loopback: chunk sizes and frames, numbering, and what the receiver refuses
// of a hostile sender.
#include "net/client/LargeNetworkTransmitter.h"
#include "net/wire/MatchCalls.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace QuillonSpace;

namespace {

struct Link {
    std::unique_ptr<Transport> server = Transport::Listen("127.0.0.1", 0);
    std::unique_ptr<Transport> client = Transport::Connect("127.0.0.1", server->port());
    LargeNetworkTransmitter sender{NetObject::StateTransmitter};
    LargeNetworkTransmitter receiver;
    std::vector<std::pair<std::int32_t, Bytes>> completed;
    std::vector<std::size_t> chunksSent;
    double now = 0.0;

    explicit Link(LargeNetworkTransmitter::Limits limits = {}) : receiver(NetObject::StateTransmitter, limits) {
        receiver.OnDataCompletelyReceived.push_back(
            [this](std::int32_t n, const Bytes& data) { completed.emplace_back(n, data); });
        sender.OnDataFragmentSent.push_back([this](std::int32_t, const Bytes& chunk) { chunksSent.push_back(chunk.size()); });
        waitFor([&] { return server->ConnectionCount() == 1 && client->ConnectionCount() == 1; });
    }
    ConnectionId player() const { return server->Connections().front(); }

    // Delivers everything that arrived at the client to the receiver.
    void deliver() {
        server->Service(0);
        for (const auto& e : client->Service(1))
            if (e.kind == TransportEvent::Kind::Message && e.object == receiver.slot())
                receiver.HandleFrame(e.message, e.payload, now);
    }
    template <class F>
    bool waitFor(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            deliver();
            if (done()) return true;
        }
        return false;
    }
    // One frame of the server: one chunk per running transfer.
    void frame() { sender.Step(*server); }
};

Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return b;
}

}  // namespace

TEST(LargeNetworkTransmitter, SendsOneChunkPerFrameAndArrivesWhole) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> chunks;
    };
    const Case cases[] = {{1, {1}}, {1024, {1024}}, {1025, {1024, 1}}, {2048, {1024, 1024}}, {5000, {1024, 1024, 1024, 1024, 904}}};
    Link link;
    std::int32_t expectedNumber = 0;
    for (const Case& c : cases) {
        link.chunksSent.clear();
        link.completed.clear();
        const Bytes data = Pattern(c.size);
        EXPECT_EQ(link.sender.SendBytesToClients(*link.server, data), ++expectedNumber);
        for (std::size_t f = 0; f < c.chunks.size(); ++f) {
            EXPECT_TRUE(link.sender.IsSending());
            link.frame();
        }
        EXPECT_FALSE(link.sender.IsSending()) << c.size;
        EXPECT_EQ(link.chunksSent, c.chunks) << c.size;
        ASSERT_TRUE(link.waitFor([&] { return !link.completed.empty(); })) << c.size;
        EXPECT_EQ(link.completed.front().first, expectedNumber);
        EXPECT_EQ(link.completed.front().second, data);
        EXPECT_EQ(link.receiver.ReceivingCount(), 0u);
    }

    // Two transfers at once interleave their chunks and both complete; a
    // transfer to one connection still takes a number from the counter, and
    // the client files it under its own, 0.
    link.completed.clear();
    link.sender.SendBytesToClients(*link.server, Pattern(3000));
    EXPECT_EQ(link.sender.SendBytesToClient(*link.server, link.player(), Pattern(1500)), expectedNumber + 2);
    for (int f = 0; f < 3; ++f) link.frame();
    ASSERT_TRUE(link.waitFor([&] { return link.completed.size() == 2; }));
    EXPECT_EQ(link.completed[0].first, 0);
    EXPECT_EQ(link.completed[0].second, Pattern(1500));
    EXPECT_EQ(link.completed[1].first, expectedNumber + 1);
    EXPECT_EQ(link.completed[1].second, Pattern(3000));
}

TEST(LargeNetworkTransmitter, ATransferAskedForAgainWhileOnItsWayIsSentOnce) {
    LogLines log(Debug::Level::Error);
    Link link;
    const std::int32_t live = link.sender.SendBytesToClients(*link.server, Pattern(3000));
    link.frame();
    // A client catching up asks twice for the same states before the first
    // copies are through, and once for the live transfer still being sent.
    link.sender.ResendToClient(*link.server, link.player(), 7, Pattern(2500));
    link.frame();
    link.sender.ResendToClient(*link.server, link.player(), 7, Pattern(2500));
    link.sender.ResendToClient(*link.server, link.player(), live, Pattern(3000));
    EXPECT_EQ(link.sender.SendingTo(link.player()), 1u);
    for (int f = 0; f < 4; ++f) link.frame();
    ASSERT_TRUE(link.waitFor([&] { return link.completed.size() == 2; }));
    EXPECT_EQ(link.completed[0].first, live);
    EXPECT_EQ(link.completed[0].second, Pattern(3000));
    EXPECT_EQ(link.completed[1].first, 7);
    EXPECT_EQ(link.completed[1].second, Pattern(2500));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    // Once through, the same transfer may be sent again.
    link.sender.ResendToClient(*link.server, link.player(), 7, Pattern(2500));
    for (int f = 0; f < 3; ++f) link.frame();
    ASSERT_TRUE(link.waitFor([&] { return link.completed.size() == 3; }));
    EXPECT_EQ(link.completed[2].second, Pattern(2500));
}

TEST(LargeNetworkTransmitter, RefusesWhatAHostileSenderAnnouncesOrSends) {
    LogLines log(Debug::Level::Error);
    LargeNetworkTransmitter::Limits limits;
    limits.maxTransferBytes = 4096;
    limits.maxBufferedBytes = 6000;
    limits.transferTimeoutSeconds = 5;
    Link link(limits);
    const auto send = [&](ChunkCall call, const Bytes& payload) {
        link.server->Send(link.player(), NetObject::StateTransmitter, static_cast<std::uint16_t>(call), payload);
    };
    using namespace Calls;
    // Sizes that are no array, or too large; a second announcement under a
    // number in progress is ignored.
    for (std::int32_t size : {0, -5, 4097, 0x7FFFFFFF}) send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(1, size));
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(2, 4000));
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(2, 100));
    // Beyond the bytes all unfinished transfers may hold together.
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(3, 3000));
    ASSERT_TRUE(link.waitFor([&] { return log.lines.size() >= 5; }));
    EXPECT_EQ(link.receiver.ReceivingCount(), 1u);
    EXPECT_EQ(link.receiver.clientTransmissionData.at(2).data.size(), 4000u);

    // A chunk larger than a chunk may be, one past the announced end, and one
    // for a transfer never announced: the first two drop their transfer.
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(2, Bytes(1025, 1)));
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(4, 1500));
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(4, Bytes(1024, 1)));
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(4, Bytes(1000, 1)));
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(9, Bytes(10, 1)));
    // Arguments that do not read.
    send(ChunkCall::RpcReceiveBytes, Bytes{1, 0});
    ASSERT_TRUE(link.waitFor([&] { return log.mentions("does not read"); }));
    EXPECT_EQ(link.receiver.ReceivingCount(), 0u);
    EXPECT_TRUE(link.completed.empty());

    // A transfer that stalls is dropped after the time-out; one that keeps
    // receiving is not.
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(5, 2000));
    send(ChunkCall::RpcPrepareToReceiveBytes, RpcPrepareToReceiveBytes::Encode(6, 2000));
    ASSERT_TRUE(link.waitFor([&] { return link.receiver.ReceivingCount() == 2; }));
    link.now = 4;
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(6, Bytes(1024, 2)));
    ASSERT_TRUE(link.waitFor([&] { return link.receiver.clientTransmissionData.at(6).curDataIndex == 1024; }));
    link.receiver.ExpireStale(6);
    EXPECT_EQ(link.receiver.ReceivingCount(), 1u);
    EXPECT_TRUE(log.mentions("stalled"));
    send(ChunkCall::RpcReceiveBytes, RpcReceiveBytes::Encode(6, Bytes(976, 2)));
    ASSERT_TRUE(link.waitFor([&] { return link.completed.size() == 1; }));
    EXPECT_EQ(link.completed[0].first, 6);
}

// A transfer has stalled only when nothing came for it for the quiet time
// while the others went on (more chunks of them than two turns of every
// unfinished transfer), or nothing came at all: one waiting its turn behind
// many others on a slow link has not.
TEST(LargeNetworkTransmitter, ATransferWaitingItsTurnOnASlowLinkHasNotStalled) {
    struct Case {
        const char* what;
        int others;          // other unfinished transfers, each given chunks in turn
        int turnsWithout;    // turns of the others that pass without a chunk of transfer 1
        double gapSeconds;   // from transfer 1's last chunk to the question
        double othersSeconds;  // from the others' last chunk to the question
        bool stalled;
    };
    const Case cases[] = {
        {"recent", 3, 0, 0.5, 0.0, false},
        {"waiting its turn behind many on a slow link", 40, 1, 3.0, 0.0, false},
        {"skipped while the others went on", 3, 8, 1.5, 0.0, true},
        {"nothing at all came", 3, 0, 1.5, 1.5, true},
    };
    for (const Case& c : cases) {
        LargeNetworkTransmitter receiver{NetObject::StateTransmitter};
        const auto announce = [&](std::int32_t n) {
            receiver.HandleFrame(Calls::RpcPrepareToReceiveBytes::id, Calls::RpcPrepareToReceiveBytes::Encode(n, 100 * 1024), 0.0);
        };
        const auto chunk = [&](std::int32_t n, double at) {
            receiver.HandleFrame(Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(n, Pattern(1024)), at);
        };
        for (std::int32_t n = 1; n <= c.others + 1; ++n) announce(n);
        const double last = 10.0;
        chunk(1, last);
        for (int turn = 0; turn < c.turnsWithout; ++turn)
            for (std::int32_t n = 2; n <= c.others + 1; ++n) chunk(n, last + c.gapSeconds - c.othersSeconds);
        EXPECT_EQ(receiver.Stalled(1, last + c.gapSeconds, 1.0), c.stalled) << c.what;
    }
    LargeNetworkTransmitter none{NetObject::StateTransmitter};
    EXPECT_FALSE(none.Stalled(1, 100.0, 1.0)) << "a transfer not held";
}
