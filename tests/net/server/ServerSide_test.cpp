// The match runner on a real match connection (loopback) with two clients
// and a scripted engine: readiness counts players, not messages; commands
// of a connection without a player change nothing; states reach both
// clients in chunks of at most 1,024 bytes; a player who does not come back
// within the window ends the match for the other.
#include "net/ClientPlug.h"
#include "net/server/ServerSide.h"
#include "net/wire/MatchCalls.h"

#include <gtest/gtest.h>

using namespace QuillonSpace;
using namespace net::server;

namespace {

class ScriptedPlay final : public ServerMatchPlay {
public:
    void Start(int, double) override { started = true; }
    std::vector<std::vector<std::uint8_t>> Advance() override {
        if (frames >= 6) return {};
        ++frames;
        return {std::vector<std::uint8_t>(3000 + frames, static_cast<std::uint8_t>(frames))};
    }
    bool Finished() const override { return frames >= 6 && finishes; }
    std::array<int, 2> Score() const override { return {1, 0}; }
    bool started = false;
    bool finishes = true;
    int frames = 0;
};

struct Client {
    std::unique_ptr<Transport> transport;
    std::vector<TransportEvent> received;
    bool connected = false;
    std::size_t count(std::uint16_t id) const {
        std::size_t n = 0;
        for (const auto& e : received) n += e.kind == TransportEvent::Kind::Message && e.message == id;
        return n;
    }
    void send(std::uint16_t id, const Bytes& payload = {}) { transport->Send(1, NetObject::Match, id, payload); }
};

class Rig {
public:
    explicit Rig(ScriptedPlay& play, std::chrono::milliseconds window = std::chrono::milliseconds(45000))
        : server_(Transport::Listen("127.0.0.1", 0)), sessions_(nullptr, log_) {
        ServerSideConfig config;
        config.isLocal = true;
        config.reconnectWindow = window;
        runner_ = std::make_unique<ServerSide>(*server_, config, sessions_, nullptr, nullptr, log_, play);
    }
    Client& connect() {
        clients_.push_back(std::make_unique<Client>());
        clients_.back()->transport = Transport::Connect("127.0.0.1", server_->port());
        Client& c = *clients_.back();
        run([&] { return c.connected; });
        return c;
    }
    void join(Client& c, const std::string& uid) {
        c.send(Calls::InitialPlayerData::id, Calls::InitialPlayerData::Encode(uid, "", "FC " + uid, 0,
                                                                              GameType::Exhibition, false, uid, "",
                                                                              false, 3.0f));
    }
    // Services everything (ticking the runner every 50 ms of the rig's clock) until done() or a limit.
    template <class Done>
    bool run(Done done, int passes = 400) {
        for (int i = 0; i < passes; ++i) {
            for (const auto& e : server_->Service(1)) runner_->Handle(e, now_);
            runner_->Frame();
            if (i % 5 == 0) {
                now_ += std::chrono::milliseconds(50);
                runner_->Tick(now_);
            }
            for (auto& c : clients_)
                if (c->transport)
                    for (auto& e : c->transport->Service(0)) {
                        if (e.kind == TransportEvent::Kind::Connected) c->connected = true;
                        c->received.push_back(std::move(e));
                    }
            if (done()) return true;
        }
        return done();
    }
    void drop(Client& c) { c.transport.reset(); }
    // Two joined players, each having accepted the fixture and loaded.
    std::pair<Client&, Client&> twoReadyPlayers() {
        Client& a = connect();
        Client& b = connect();
        join(a, "user-a");
        join(b, "user-b");
        for (Client* c : {&a, &b}) {
            c->send(Calls::FixtureAccepted::id);
            c->send(Calls::UserMsgSetupComplete::id);
        }
        return {a, b};
    }
    ServerSide& runner() { return *runner_; }

private:
    net::hosting::ServerLog log_;
    std::unique_ptr<Transport> server_;
    net::hosting::PlayerSessionBook sessions_;
    std::unique_ptr<ServerSide> runner_;
    std::vector<std::unique_ptr<Client>> clients_;
    ServerSide::Clock::time_point now_ = ServerSide::Clock::now();
};

}  // namespace

TEST(ServerSide, ReadinessCountsPlayersNotMessagesAndStrangersChangeNothing) {
    ScriptedPlay play;
    Rig rig(play);
    Client& a = rig.connect();
    Client& b = rig.connect();
    Client& stranger = rig.connect();
    rig.join(a, "user-a");
    rig.join(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::FoundOpp::id) == 1 && b.count(Calls::FoundOpp::id) == 1; }));
    EXPECT_EQ(rig.runner().players().at("user-a").homeAway, 0);
    EXPECT_EQ(rig.runner().players().at("user-b").homeAway, 1);

    // One player's repeated messages, and anyone's without a player, count for nothing.
    for (int i = 0; i < 3; ++i) {
        a.send(Calls::FixtureAccepted::id);
        stranger.send(Calls::FixtureAccepted::id);
    }
    rig.run([] { return false; }, 60);
    EXPECT_EQ(a.count(Calls::StartMatch::id), 0u);
    b.send(Calls::FixtureAccepted::id);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::StartMatch::id) == 1 && b.count(Calls::StartMatch::id) == 1; }));

    for (int i = 0; i < 3; ++i) {
        a.send(Calls::UserMsgSetupComplete::id);
        stranger.send(Calls::UserMsgSetupComplete::id);
    }
    rig.run([] { return false; }, 60);  // 0.6 s of the clock: less than the wait for the second client
    EXPECT_FALSE(play.started);
    b.send(Calls::UserMsgSetupComplete::id);
    ASSERT_TRUE(rig.run([&] { return play.started; }));
    EXPECT_EQ(stranger.count(Calls::StartMatch::id), 0u);
}

TEST(ServerSide, StatesReachBothClientsInOrderInChunksOfAtMost1024Bytes) {
    ScriptedPlay play;
    Rig rig(play);
    auto [a, b] = rig.twoReadyPlayers();
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::MatchEnd::id) == 1 && b.count(Calls::MatchEnd::id) == 1; }, 2000));
    EXPECT_EQ(rig.runner().statesSent(), 6u);
    for (Client* c : {&a, &b}) {
        LargeNetworkTransmitter receiver(NetObject::StateTransmitter);
        std::vector<Bytes> states;
        receiver.OnDataCompletelyReceived.push_back([&](std::int32_t, const Bytes& d) { states.push_back(d); });
        for (const auto& e : c->received)
            if (e.kind == TransportEvent::Kind::Message && e.object == NetObject::StateTransmitter) {
                if (e.message == Calls::RpcReceiveBytes::id) {
                    const auto [number, chunk] = Calls::RpcReceiveBytes::Decode(e.payload);
                    ASSERT_TRUE(chunk);
                    EXPECT_LE(chunk->size(), 1024u);
                }
                receiver.HandleFrame(e.message, e.payload, 0.0);
            }
        ASSERT_EQ(states.size(), 6u);
        for (std::size_t i = 0; i < states.size(); ++i)
            EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(states[i], 1 << 20),
                      std::vector<std::uint8_t>(3001 + i, static_cast<std::uint8_t>(i + 1)));
    }
    EXPECT_TRUE(rig.run([&] { return rig.runner().Over(); }));
}

TEST(ServerSide, APlayerWhoDoesNotComeBackEndsTheMatchForTheOther) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play, std::chrono::milliseconds(500));
    auto [a, b] = rig.twoReadyPlayers();
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::OpponentLeft::id) == 1; }, 4000));
    // The countdown goes out while the match is held, and the window ends it.
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::EndMatchDueToReconnectTimeout::id) == 1; }, 2000));
    EXPECT_GT(a.count(Calls::PauseTimerUpdated::id), 0u);
    EXPECT_EQ(a.count(Calls::MatchEnd::id), 1u);
    EXPECT_TRUE(rig.runner().players().at("user-b").disconnectedPermanently);
}
