// The match connection's transport between real hosts on loopback: frames
// both ways in order, to one connection and to all, connections coming and
// going, and what it refuses.
#include "net/transport/MatchMessages.h"
#include "net/transport/Transport.h"
#include "net/transport/TransportFrame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace QuillonSpace;

namespace {

using Events = std::vector<TransportEvent>;

// Services every host until the predicate holds or two seconds pass.
bool Pump(std::vector<Transport*> hosts, std::vector<Events*> into, const std::function<bool()>& done) {
    // A steady clock, so a change of the system time neither shortens nor stretches the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
        // Events of hosts[i] are appended to into[i], so the two lists must have the same order
        // and into must not be the shorter one.
        for (std::size_t i = 0; i < hosts.size(); ++i)
            for (auto& e : hosts[i]->Service(1)) into[i]->push_back(std::move(e));
        // Asked after a full round over the hosts, so even a condition that already holds gets one
        // round of service first.
        if (done()) return true;
    }
    return false;
}

std::size_t Count(const Events& events, TransportEvent::Kind kind) {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : events) n += e.kind == kind;
    return n;
}

struct Pair {
    // Port 0 lets the system pick a free port, which port() then gives to the client. No fixed
    // number can clash with another process.
    std::unique_ptr<Transport> server = Transport::Listen("127.0.0.1", 0);
    std::unique_ptr<Transport> client;
    Events serverEvents, clientEvents;

    explicit Pair(Transport::Options clientOptions = {}) {
        client = Transport::Connect("127.0.0.1", server->port(), clientOptions);
        // A constructor cannot use ASSERT_TRUE, which returns from the function. A failed
        // connection is therefore recorded and the test goes on, so a test should check the
        // connection count before it takes front() of the list.
        EXPECT_TRUE(Pump({server.get(), client.get()}, {&serverEvents, &clientEvents}, [&] {
            return Count(serverEvents, TransportEvent::Kind::Connected) == 1 &&
                   Count(clientEvents, TransportEvent::Kind::Connected) == 1;
        }));
    }
    bool pump(const std::function<bool()>& done) {
        // Adds to the same two logs at every call, so counts run on from earlier pumps unless the
        // test clears them.
        return Pump({server.get(), client.get()}, {&serverEvents, &clientEvents}, done);
    }
};

}  // namespace

TEST(Transport, FramesTravelBothWaysInOrderWithTheirObjectAndId) {
    Pair p;
    ASSERT_EQ(p.server->ConnectionCount(), 1u);
    const ConnectionId toClient = p.server->Connections().front();
    const ConnectionId toServer = p.client->Connections().front();
    EXPECT_EQ(toServer, 1u);
    EXPECT_NE(p.server->PeerAddress(toClient).find("127.0.0.1:"), std::string::npos);

    // Many frames of mixed sizes, some larger than one datagram.
    const int N = 200;
    for (int i = 0; i < N; ++i) {
        // Sizes run from 0 to just under 3000: frame 0 is empty, frame 1 has 97 bytes, frame 30
        // has 2910 and frame 31 wraps to 7. The fill byte is the frame's number, which fits
        // because N is below 256.
        std::vector<std::uint8_t> payload(static_cast<std::size_t>((i * 97) % 3000), static_cast<std::uint8_t>(i));
        ASSERT_TRUE(p.server->Send(toClient, NetObject::StateTransmitter,
                                   static_cast<std::uint16_t>(ChunkCall::RpcReceiveBytes), payload));
    }
    const std::vector<std::uint8_t> empty;
    ASSERT_TRUE(p.client->Send(toServer, NetObject::Match, static_cast<std::uint16_t>(ClientCommand::UserMsgKeepAlive), empty));
    // Drops the Connected events, so that the loop below can match position to frame number. No
    // message is lost by clearing after the sends, since the logs are filled only while pumping.
    p.clientEvents.clear();
    p.serverEvents.clear();
    ASSERT_TRUE(p.pump([&] {
        return Count(p.clientEvents, TransportEvent::Kind::Message) == N &&
               Count(p.serverEvents, TransportEvent::Kind::Message) == 1;
    }));
    int i = 0;
    for (const auto& e : p.clientEvents) {
        ASSERT_EQ(e.kind, TransportEvent::Kind::Message);
        EXPECT_EQ(e.object, NetObject::StateTransmitter);
        EXPECT_EQ(e.message, static_cast<std::uint16_t>(ChunkCall::RpcReceiveBytes));
        // The position in the log gives the expected size, so a lost, repeated or reordered frame
        // shows up here or in the first byte below.
        ASSERT_EQ(e.payload.size(), static_cast<std::size_t>((i * 97) % 3000)) << i;
        if (!e.payload.empty()) {
            EXPECT_EQ(e.payload.front(), static_cast<std::uint8_t>(i));
        }
        ++i;
    }
    const auto& cmd = p.serverEvents.front();
    // The event carries the number the server itself uses for the client, so it can be used to
    // answer.
    EXPECT_EQ(cmd.connection, toClient);
    EXPECT_EQ(cmd.object, NetObject::Match);
    EXPECT_EQ(cmd.message, static_cast<std::uint16_t>(ClientCommand::UserMsgKeepAlive));
    EXPECT_TRUE(cmd.payload.empty());
}

TEST(Transport, SendToAllReachesEveryClientAndDisconnectsAreSeenOnBothSides) {
    auto server = Transport::Listen("127.0.0.1", 0);
    auto a = Transport::Connect("127.0.0.1", server->port());
    auto b = Transport::Connect("127.0.0.1", server->port());
    Events se, ae, be;
    // Waits for both ends of both connections, so that SendToAll has two clients to reach.
    ASSERT_TRUE(Pump({server.get(), a.get(), b.get()}, {&se, &ae, &be},
                     [&] { return server->ConnectionCount() == 2 && a->ConnectionCount() == 1 && b->ConnectionCount() == 1; }));
    const std::vector<std::uint8_t> payload{1, 2, 3};
    server->SendToAll(NetObject::Match, static_cast<std::uint16_t>(ServerCall::KeepAlive), payload);
    ASSERT_TRUE(Pump({server.get(), a.get(), b.get()}, {&se, &ae, &be}, [&] {
        return Count(ae, TransportEvent::Kind::Message) == 1 && Count(be, TransportEvent::Kind::Message) == 1;
    }));
    EXPECT_EQ(ae.back().payload, payload);
    EXPECT_EQ(be.back().message, static_cast<std::uint16_t>(ServerCall::KeepAlive));

    // The server ends a's connection; b's goes when b closes.
    const ConnectionId first = server->Connections().front();
    server->Disconnect(first);
    ASSERT_TRUE(Pump({server.get(), a.get(), b.get()}, {&se, &ae, &be},
                     [&] { return Count(ae, TransportEvent::Kind::Disconnected) == 1; }));
    EXPECT_FALSE(server->IsConnected(first));
    // Sending to a connection that has ended returns false.
    EXPECT_FALSE(server->Send(first, NetObject::Match, 1, payload));
    // b is not serviced after this, so the server must notice the end without further pumping of
    // b. The count awaited is 2 because se is not cleared and still holds the end of a's
    // connection.
    b->Close(1000);
    ASSERT_TRUE(Pump({server.get(), a.get()}, {&se, &ae},
                     [&] { return Count(se, TransportEvent::Kind::Disconnected) == 2; }));
    EXPECT_EQ(server->ConnectionCount(), 0u);

    // A client that comes again is a new connection with a new number.
    auto c = Transport::Connect("127.0.0.1", server->port());
    Events ce;
    ASSERT_TRUE(Pump({server.get(), c.get()}, {&se, &ce}, [&] { return server->ConnectionCount() == 1; }));
    // Numbers 1 and 2 went to a and b. Getting 3 shows that the number of an ended connection is
    // not handed out again.
    EXPECT_EQ(server->Connections().front(), 3u);
}

TEST(Transport, RefusesWhatItCannotCarry) {
    // Must exist before the refused calls, whose log lines it is to capture.
    LogLines log;
    // A port already held.
    auto server = Transport::Listen("127.0.0.1", 0);
    EXPECT_EQ(Transport::Listen("127.0.0.1", server->port()), nullptr);
    EXPECT_EQ(Transport::Connect("", 1600), nullptr);
    EXPECT_TRUE(log.mentions("cannot be had"));

    // A frame over the receiver's limit never arrives, and the connection
    // that sent it goes.
    Transport::Options small;
    // Set on the listening side alone. The client keeps its default limit, so its own Send accepts
    // the 8000 bytes and the refusal falls to the receiver.
    small.maxFrameBytes = 4096;
    small.peerTimeoutMs = 300;
    auto limited = Transport::Listen("127.0.0.1", 0, small);
    Transport::Options quick;
    // Short on both ends, so that an end noticed by timeout still falls well within Pump's two
    // seconds.
    quick.peerTimeoutMs = 300;
    auto client = Transport::Connect("127.0.0.1", limited->port(), quick);
    Events le, ce;
    ASSERT_TRUE(Pump({limited.get(), client.get()}, {&le, &ce}, [&] { return limited->ConnectionCount() == 1; }));
    const std::vector<std::uint8_t> big(8000, 7), ok{9};
    ASSERT_TRUE(client->Send(1, NetObject::Match, static_cast<std::uint16_t>(ClientCommand::SendEmote), big));
    // Small enough by itself, but sent behind the oversized frame. The count of 0 messages below
    // shows that it is not delivered either. True from Send therefore means accepted for sending,
    // not received.
    ASSERT_TRUE(client->Send(1, NetObject::Match, static_cast<std::uint16_t>(ClientCommand::SendEmote), ok));
    le.clear();
    EXPECT_TRUE(Pump({limited.get(), client.get()}, {&le, &ce},
                     [&] { return Count(le, TransportEvent::Kind::Disconnected) == 1; }));
    EXPECT_EQ(Count(le, TransportEvent::Kind::Message), 0u);

    // Bytes that are not a frame.
    EXPECT_FALSE(TransportFrame::Decode(std::vector<std::uint8_t>{1, 2}));
    // The line above is one byte short of the three-byte header. This one has a whole header, id
    // 0x0201 and object 9, and is refused for its object.
    EXPECT_FALSE(TransportFrame::Decode(std::vector<std::uint8_t>{1, 2, 9}));
    const auto frame = TransportFrame::Encode(NetObject::FixtureTransmitter, 0x49B5, ok);
    // The id goes first with its low byte leading, so 0x49B5 becomes B5 49. The object's byte
    // follows, then the payload as it is.
    EXPECT_EQ(frame, (std::vector<std::uint8_t>{0xB5, 0x49, 2, 9}));
}

TEST(Transport, EveryCallHasTheIdOfItsNameAndNoTwoShareOne) {
    // The fixture message's id, as both ends compute it.
    EXPECT_EQ(MessageId("FixtureMessage"), 0x49B5);
    struct Case {
        std::span<const MessageEntry> entries;
        std::size_t size;
    };
    // The sizes are fixed here, so adding or removing a call means changing the number too.
    for (const Case& c : {Case{ServerCallEntries(), 57}, Case{ClientCommandEntries(), 23}, Case{ChunkCallEntries(), 4}}) {
        EXPECT_EQ(c.entries.size(), c.size);
        for (const auto& e : c.entries) {
            EXPECT_EQ(e.id, MessageId(e.name));
            // Looks the name up again from the id. If two differently named calls of one table
            // shared an id, the lookup would give the wrong name for one of them.
            EXPECT_EQ(MessageName(c.entries, e.id), e.name);
        }
    }
    // Index 8 is the ninth entry, so this also holds the table to its order.
    EXPECT_EQ(ClientCommandEntries()[8].name, "InitialPlayerData");
    // An id that belongs to another table gives an empty name.
    EXPECT_EQ(MessageName(ServerCallEntries(), static_cast<std::uint16_t>(ClientCommand::UserMsgCancel)), "");
}
