// The match runner on a real match connection (loopback) with two clients
// and a scripted engine: readiness counts players, not messages; commands
// of a connection without a player change nothing; states reach both
// clients in chunks of at most 1,024 bytes; a player who does not come back
// within the window ends the match for the other.
#include "net/ClientPlug.h"
#include "net/server/ServerSide.h"
#include "net/wire/StateSeal.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "me/interaction/MatchInputShoot.h"

#include <cmath>
#include "support/BackendUserCalls.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

using namespace QuillonSpace;
using namespace net::server;
using nlohmann::json;

namespace {

class ScriptedPlay final : public ServerMatchPlay {
public:
    void Start(int, double, std::shared_ptr<const ME::SeFixtureInfo> f, std::array<bool, 2> users) override {
        started = true;
        fixture = std::move(f);
        userSides = users;
    }
    std::vector<std::vector<std::uint8_t>> Advance() override {
        ++advances;
        if (frames >= 6) return {};
        ++frames;
        return {std::vector<std::uint8_t>(3000 + frames, static_cast<std::uint8_t>(frames))};
    }
    bool Finished() const override { return frames >= 6 && finishes; }
    std::array<int, 2> Score() const override { return {1, 0}; }
    float Time() const override { return static_cast<float>(advances); }
    // Every slot in its own place: 0 to 10 on the pitch, 11 to 15 on the bench.
    std::optional<std::vector<std::int32_t>> LineUp(int) override {
        std::vector<std::int32_t> places(16);
        for (int i = 0; i < 16; ++i) places[static_cast<std::size_t>(i)] = i;
        return places;
    }
    std::string TestTactics(int, const ME::Ref<ME::cTactics>&) override { return refuseTactics; }
    void ApplyTactics(int side, const ME::Ref<ME::cTactics>& tactics) override { applied.emplace_back(side, tactics); }
    bool AddInput(int side, const ME::Ref<ME::MatchInput>& input) override {
        inputs.emplace_back(side, input);
        if (held && held->side == side && input->pauseID == held->pauseId) held.reset();
        return true;
    }
    void RegisterPauseReady(int side, std::int32_t pauseId, float) override { readies.emplace_back(side, pauseId); }
    // A user pause the script holds until its input or its time-out.
    std::optional<HeldPause> HeldUserPause() override { return held; }
    std::optional<PauseNotice> NoticeOfPause(std::int32_t pauseId) override {
        noticed.push_back(pauseId);
        return PauseNotice{{std::uint8_t(pauseId), 0, 1}, {}};
    }
    void TimeOutPause(std::int32_t pauseId) override {
        if (held && held->pauseId == pauseId) {
            timedOut.push_back(pauseId);
            held.reset();
        }
    }
    bool HeldAtBreak() override { return atBreak; }
    void ReleaseBreak() override {
        atBreak = false;
        ++breaksReleased;
    }
    std::vector<std::optional<ME::cPlayerStats>> PlayerStats(int) const override { return {}; }
    std::int32_t PlayerOfTheMatchId() const override { return 0; }
    std::vector<float> GoalTimes() const override { return goals; }
    // The script's highlight facts, at half a second of match time a frame.
    HighlightFacts Highlight() override {
        HighlightFacts now = facts;
        now.time = 0.5f * static_cast<float>(advances);
        return now;
    }
    void SetHighlight(int state, int type) override { highlights.emplace_back(state, type); }
    std::vector<SkipStretch> TakeSkipStretches() override {
        std::vector<SkipStretch> taken;
        taken.swap(stretches);
        return taken;
    }

    std::shared_ptr<const ME::SeFixtureInfo> fixture;
    bool started = false;
    bool finishes = true;
    int frames = 0;
    int advances = 0;
    std::string refuseTactics;
    std::vector<std::pair<int, ME::Ref<ME::cTactics>>> applied;
    std::vector<std::pair<int, ME::Ref<ME::MatchInput>>> inputs;
    std::vector<std::pair<int, std::int32_t>> readies;
    std::array<bool, 2> userSides{false, false};
    std::optional<HeldPause> held;
    std::vector<std::int32_t> timedOut;
    std::vector<std::int32_t> noticed;
    bool atBreak = false;
    int breaksReleased = 0;
    std::vector<float> goals;
    HighlightFacts facts;
    std::vector<std::pair<int, int>> highlights;
    std::vector<SkipStretch> stretches;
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
    // The payload of the latest message of a kind.
    const Bytes* last(std::uint16_t id) const {
        const Bytes* found = nullptr;
        for (const auto& e : received)
            if (e.kind == TransportEvent::Kind::Message && e.message == id) found = &e.payload;
        return found;
    }
    void send(std::uint16_t id, const Bytes& payload = {}) { transport->Send(1, NetObject::Match, id, payload); }
    // Where the first message of a kind stands among everything received; none: past the end.
    std::size_t position(std::uint16_t id) const {
        for (std::size_t i = 0; i < received.size(); ++i)
            if (received[i].kind == TransportEvent::Kind::Message && received[i].message == id) return i;
        return received.size();
    }
};

class Rig {
public:
    explicit Rig(ScriptedPlay& play, std::chrono::milliseconds window = std::chrono::milliseconds(45000),
                 const ServerBackendCalls* backend = nullptr, const std::string& matchId = "",
                 MatchResultOutbox* outbox = nullptr, bool againstComputer = false)
        : server_(Transport::Listen("127.0.0.1", 0)), sessions_(nullptr, log_) {
        ServerSideConfig config;
        config.isLocal = true;
        config.againstComputer = againstComputer;
        config.reconnectWindow = window;
        config.matchId = matchId;
        runner_ = std::make_unique<ServerSide>(*server_, config, sessions_, backend, outbox, log_, play);
    }
    Client& connect() {
        clients_.push_back(std::make_unique<Client>());
        clients_.back()->transport = Transport::Connect("127.0.0.1", server_->port());
        Client& c = *clients_.back();
        run([&] { return c.connected; });
        return c;
    }
    void joinFriendly(Client& c, const std::string& uid) {
        c.send(Calls::InitialClanPlayerData::id, Calls::InitialClanPlayerData::Encode(uid, "", "FC " + uid, 0, uid, "",
                                                                                      false, 3.0f, "ticket"));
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
    std::pair<Client&, Client&> twoReadyPlayers(const std::string& home = "user-a", const std::string& away = "user-b") {
        Client& a = connect();
        Client& b = connect();
        join(a, home);
        join(b, away);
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

// The server's signed calls to a backend process, with its key.
ServerBackendConfig serverCallsTo(const BackendProcess& backend) {
    ServerBackendConfig config;
    config.baseAddress = backend.baseAddress();
    config.caFile = backend.caFile().string();
    config.privateKeyPem = backend.matchServerPrivateKey();
    config.issuer.audience = backend.baseAddress();
    return config;
}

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
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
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
        for (std::size_t i = 0; i < states.size(); ++i) {
            std::string why;
            const auto body = QuillonSpace::OpenStateMessage(states[i], why);
            ASSERT_TRUE(body) << why;
            EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(*body, 1 << 20),
                      std::vector<std::uint8_t>(3001 + i, static_cast<std::uint8_t>(i + 1)));
        }
    }
    EXPECT_TRUE(rig.run([&] { return rig.runner().Over(); }));
}

TEST(ServerSide, APlayerWhoDoesNotComeBackEndsTheMatchForTheOther) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play, std::chrono::milliseconds(500));
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::OpponentLeft::id) == 1; }, 4000));
    // The countdown goes out while the match is held, and the window ends it.
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::EndMatchDueToReconnectTimeout::id) == 1; }, 2000));
    EXPECT_GT(a.count(Calls::PauseTimerUpdated::id), 0u);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::MatchEnd::id) == 1; }));
    // The abrupt end comes first, the end with the rewards after it.
    EXPECT_LT(a.position(Calls::EndMatchDueToReconnectTimeout::id), a.position(Calls::MatchEnd::id));
    EXPECT_TRUE(rig.runner().players().at("user-b").disconnectedPermanently);
}

TEST(ServerSide, ALocalServerWhosePlayerDoesNotComeBackPostsTheResultBeforeItLetsTheOtherGo) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const auto home = users.signIn(), away = users.signIn();
    const ServerBackendCalls calls(serverCallsTo(backend));
    const auto outboxFile = std::filesystem::temp_directory_path() /
                            ("server_side_outbox_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(outboxFile);
    MatchResultOutbox outbox(calls, outboxFile);
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play, std::chrono::milliseconds(500), &calls, "lost-player", &outbox);
    auto [ra, rb] = rig.twoReadyPlayers(home.uid, away.uid);
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }, 2000));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::MatchEnd::id) == 1; }, 6000));
    // By the time the staying player hears of the end, the backend has the result.
    const json request = backend.lastRequest("/GVXMatchEnd");
    ASSERT_TRUE(request.is_object());
    const json body = json::parse(request["body"].get<std::string>());
    EXPECT_EQ(body["awayData"]["uid"], away.uid);
    EXPECT_EQ(body["awayData"]["disconnected"], true);
    EXPECT_EQ(body["homeData"]["disconnected"], false);
    EXPECT_EQ(a.count(Calls::EndMatchDueToReconnectTimeout::id), 1u);
    std::filesystem::remove(outboxFile);
}

namespace {

std::vector<Bytes> reassembled(const Client& c, NetObject object) {
    LargeNetworkTransmitter receiver(object);
    std::vector<Bytes> arrays;
    receiver.OnDataCompletelyReceived.push_back([&](std::int32_t, const Bytes& d) { arrays.push_back(d); });
    for (const auto& e : c.received)
        if (e.kind == TransportEvent::Kind::Message && e.object == object) receiver.HandleFrame(e.message, e.payload, 0.0);
    return arrays;
}

}  // namespace

TEST(ServerSide, EachClientGetsItsOpponentsTeamAndTheFixtureItAsksFor) {
    ScriptedPlay play;
    Rig rig(play);
    Client& a = rig.connect();
    Client& b = rig.connect();
    Client& stranger = rig.connect();
    // Asked before joining: ignored. Asked before the match exists: answered once it does.
    a.send(Calls::RequestFixtureInfo::id);
    rig.join(a, "user-a");
    rig.run([] { return false; }, 20);
    a.send(Calls::RequestFixtureInfo::id);
    rig.join(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::FoundOpp::id) == 1; }));
    b.send(Calls::RequestFixtureInfo::id);
    stranger.send(Calls::RequestFixtureInfo::id);
    ASSERT_TRUE(rig.run([&] { return reassembled(a, NetObject::FixtureTransmitter).size() == 1 &&
                                    reassembled(b, NetObject::FixtureTransmitter).size() == 1; }));
    rig.run([] { return false; }, 40);
    EXPECT_TRUE(reassembled(stranger, NetObject::FixtureTransmitter).empty());

    for (auto [c, opponent] : {std::pair{&a, "user-b"}, std::pair{&b, "user-a"}}) {
        std::optional<GVX::TeamData> team;
        for (const auto& e : c->received)
            if (e.kind == TransportEvent::Kind::Message && e.message == Calls::FoundOpp::id)
                team = std::get<0>(Calls::FoundOpp::Decode(e.payload));
        ASSERT_TRUE(team);
        EXPECT_EQ(team->uid, opponent);
        const auto fixtures = reassembled(*c, NetObject::FixtureTransmitter);
        ASSERT_EQ(fixtures.size(), 1u);
        const auto record = ReadFixtureMessage(fixtures[0]);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->record->fixtureInfo->home->uid, "user-a");
        EXPECT_EQ(record->record->fixtureInfo->away->uid, "user-b");
    }
    // The engine plays the match the clients received.
    for (Client* c : {&a, &b}) {
        c->send(Calls::FixtureAccepted::id);
        c->send(Calls::UserMsgSetupComplete::id);
    }
    ASSERT_TRUE(rig.run([&] { return play.started; }));
    ASSERT_TRUE(play.fixture);
    EXPECT_EQ(play.fixture->fixtureInfo->home->uid, "user-a");
    EXPECT_EQ(play.fixture->fixtureInfo->seed, rig.runner().fixture()->record->fixtureInfo->seed);
}

namespace {

// The line-up in place, with the bench slot `on` and the pitch slot `off` swapped.
ME::Ref<ME::cTactics> swapped(int off, int on) {
    auto tactics = ME::makeRef<ME::cTactics>();
    tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>();
    for (int i = 0; i < 16; ++i) tactics->lineUp->push_back(i);
    std::swap((*tactics->lineUp)[static_cast<std::size_t>(off)], (*tactics->lineUp)[static_cast<std::size_t>(on)]);
    return tactics;
}

std::pair<bool, std::string> lastResult(const Client& c) {
    const Bytes* payload = c.last(Calls::TacticsResult::id);
    if (!payload) return {false, "(none)"};
    const auto [valid, reason] = Calls::TacticsResult::Decode(*payload);
    return {valid, reason};
}

}  // namespace

TEST(ServerSide, ATacticsPauseIsTheSendersOwnHoldsTheEngineAndEndsWithTheConfirmedTactics) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play);
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    // The key names the other player and the pause claims to be forced: the
    // sender pays for it all the same.
    a.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode("user-b", true));
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::TacticsPauseFlag::id) == 1 && a.count(Calls::TacticsChangeCount::id) == 2; }));
    EXPECT_EQ(rig.runner().pauseGame(), ServerSide::PAUSE_TACTICS);
    EXPECT_EQ(rig.runner().players().at("user-a").numChanges, 1);
    EXPECT_EQ(rig.runner().players().at("user-b").numChanges, 2);
    const int held = play.advances;
    rig.run([] { return false; }, 50);
    EXPECT_EQ(play.advances, held);

    // The substitution is the line-up change's (slot 11 comes on), not the list the client names.
    b.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(5, 11), std::vector<std::int32_t>{999}));
    ASSERT_TRUE(rig.run([&] { return lastResult(b).first; }));
    const auto* away = ME::GetTeamData(*rig.runner().fixture()->record, 1);
    EXPECT_EQ(rig.runner().subsMade()[1], std::vector<std::int32_t>{away->players[12]->id});
    EXPECT_TRUE(rig.runner().subsMade()[0].empty());
    // A confirmation outside the sender's editing is refused.
    b.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(4, 12), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::TacticsResult::id) == 2; }));
    EXPECT_FALSE(lastResult(b).first);

    a.send(Calls::UserMsgTacticsCancel::id);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 1000));
    ASSERT_EQ(play.applied.size(), 1u);
    EXPECT_EQ(play.applied[0].first, 1);
    EXPECT_EQ((*play.applied[0].second->lineUp)[11], 5);
    EXPECT_GT(b.count(Calls::UserMsgTacticsUnpause::id), 0u);
    ASSERT_TRUE(rig.run([&] { return play.advances > held; }));

    // Tactics the engine refuses are answered with its reason and never stored.
    a.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode("user-a", false));
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }));
    play.refuseTactics = "too many substitutes";
    a.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(3, 13), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(a).second == "too many substitutes"; }));
    // With no pauses left, a request changes nothing once the pause has ended by time.
    EXPECT_EQ(rig.runner().players().at("user-a").numChanges, 0);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 4000));
    EXPECT_EQ(play.applied.size(), 1u);
    a.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode("user-a", true));
    rig.run([] { return false; }, 40);
    EXPECT_EQ(rig.runner().pauseGame(), 0);
}

TEST(ServerSide, ASubstitutionTheBackendRefusesIsReportedRefusedAndNotStored) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const auto home = users.signIn(), away = users.signIn();
    const ServerBackendCalls calls(serverCallsTo(backend));
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play, std::chrono::milliseconds(45000), &calls, "refused-sub");
    auto [ra, rb] = rig.twoReadyPlayers(home.uid, away.uid);
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }, 2000));
    EXPECT_EQ(rig.runner().fixture()->record->fixtureInfo->home->uid, home.uid);

    // The backend takes the first substitution and, once the match is over
    // for it, refuses the next.
    b.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode(away.uid, false));
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }));
    b.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(5, 11), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(b).first; }, 2000));
    ASSERT_EQ(rig.runner().subsMade()[1].size(), 1u);
    EXPECT_NE(backend.lastRequest("/GVXMatchSubstitute")["body"].get<std::string>().find("playerIDs"), std::string::npos);
    ASSERT_TRUE(calls.MatchFailure({home.uid, away.uid, "refused-sub"}, "ended elsewhere", json::object()).ok);

    a.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(4, 12), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(a).second == "The substitution was refused."; }, 2000));
    EXPECT_FALSE(lastResult(a).first);
    EXPECT_TRUE(rig.runner().subsMade()[0].empty());
    a.send(Calls::UserMsgTacticsCancel::id);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 1000));
    ASSERT_EQ(play.applied.size(), 1u);
    EXPECT_EQ(play.applied[0].first, 1);
}

namespace {

Bytes shot(float x, float power, std::int32_t pauseId = 7, std::uint8_t tutorialStages = 0) {
    auto input = ME::makeRef<ME::MatchInputShoot>();
    input->tutorialStates = tutorialStages;
    input->target.vx = x;
    input->target.vy = 1.0f;
    input->target.vz = 0.5f;
    input->power = power;
    input->SetPauseID(pauseId);
    return Calls::SendMatchInputShoot::Encode(input);
}

}  // namespace

TEST(ServerSide, InputsAreTheSendersOwnFiniteRateLimitedAndCapped) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play);
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
    Client& stranger = rig.connect();
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));

    const float nan = std::nanf("");
    a.send(Calls::SendMatchInputShoot::id, shot(nan, 1.0f));
    a.send(Calls::SendMatchInputShoot::id, shot(10.0f, std::numeric_limits<float>::infinity()));
    stranger.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f));
    a.send(Calls::SendMatchPauseReady::id, Calls::SendMatchPauseReady::Encode(ME::MatchInteractions::MatchPauseReady(7, nan)));
    b.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f, 9));
    b.send(Calls::SendMatchPauseReady::id, Calls::SendMatchPauseReady::Encode(ME::MatchInteractions::MatchPauseReady(9, 2.5f)));
    ASSERT_TRUE(rig.run([&] { return play.inputs.size() == 1 && play.readies.size() == 1; }));
    rig.run([] { return false; }, 20);
    // Only the finite answer reached the engine, for its sender's own side.
    ASSERT_EQ(play.inputs.size(), 1u);
    EXPECT_EQ(play.inputs[0].first, 1);
    EXPECT_EQ(play.inputs[0].second->PauseID(), 9);
    EXPECT_EQ(play.readies, (std::vector<std::pair<int, std::int32_t>>{{1, 9}}));
    EXPECT_TRUE(rig.runner().players().at("user-a").matchInputs.empty());

    // A burst is cut at the rate (refused messages count too, so a new
    // second starts first); the list stops at its cap.
    rig.run([] { return false; }, 105);
    for (int i = 0; i < 30; ++i) a.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f));
    rig.run([] { return false; }, 40);  // less than a second of the rig's clock
    EXPECT_EQ(rig.runner().players().at("user-a").matchInputs.size(),
              static_cast<std::size_t>(ServerSide::INPUTS_PER_SECOND));
    const int seconds = static_cast<int>(ServerSide::MAX_MATCH_INPUTS) / ServerSide::INPUTS_PER_SECOND + 2;
    for (int s = 0; s < seconds; ++s) {
        rig.run([] { return false; }, 105);
        for (int i = 0; i < ServerSide::INPUTS_PER_SECOND; ++i) a.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f));
    }
    rig.run([] { return false; }, 105);
    EXPECT_EQ(rig.runner().players().at("user-a").matchInputs.size(), ServerSide::MAX_MATCH_INPUTS);
}

TEST(ServerSide, ATacticsPauseALostConnectionInterruptsEndsWhenThePlayerIsBack) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play);
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning() && play.frames >= 2; }));
    a.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode("user-a", false));
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }));
    a.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(2, 14), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(a).first; }));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_DISCONNECT; }, 4000));
    // Long past the pause's own time, it is still held for the missing player.
    rig.run([] { return false; }, 2000);
    EXPECT_TRUE(play.applied.empty());
    EXPECT_EQ(rig.runner().pauseGame(), ServerSide::PAUSE_DISCONNECT);

    Client& back = rig.connect();
    rig.join(back, "user-b");
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 2000));
    ASSERT_EQ(play.applied.size(), 1u);
    EXPECT_EQ(play.applied[0].first, 0);
    EXPECT_TRUE(rig.run([&] { return back.count(Calls::OpponentReconnected::id) == 1; }));
}

namespace {

// Two players joined, ready and playing a scripted match that does not end by itself.
class ServerSideMatch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning() && play.frames >= 2; }));
    }

    ScriptedPlay play = [] {
        ScriptedPlay script;
        script.finishes = false;
        return script;
    }();
    Rig rig{play};
    std::pair<Client&, Client&> players = rig.twoReadyPlayers();
    Client& a = players.first;
    Client& b = players.second;
};

}  // namespace

TEST_F(ServerSideMatch, AUserPauseWaitsForItsOwnUserAndTakesTheInputOrTimesOut) {
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    // Both sides have a user: neither is the computer's.
    EXPECT_EQ(play.userSides, (std::array<bool, 2>{true, true}));
    const auto ready = [](std::int32_t pause) {
        return Calls::SendMatchPauseReady::Encode(ME::MatchInteractions::MatchPauseReady(pause, 1.0f));
    };

    // A pause of the home side, far ahead of the clients' playback: the
    // engine is held, whatever the other side's client says.
    play.held = ServerMatchPlay::HeldPause{7, 0, 1000.0f, 2.0f};
    ASSERT_TRUE(rig.run([&] { return play.advances > 0; }));
    int held = play.advances;
    // Both clients are told of it, once, so that they stop there too.
    const auto chainCall = static_cast<std::uint16_t>(ServerCall::InteractionChain);
    ASSERT_TRUE(rig.run([&] { return a.count(chainCall) == 1 && b.count(chainCall) == 1; }));
    rig.run([] { return false; }, 200);  // 2 s of the rig's clock
    EXPECT_EQ(play.noticed, std::vector<std::int32_t>{7});
    EXPECT_LE(play.advances, held + 1);
    held = play.advances;
    b.send(Calls::SendMatchPauseReady::id, ready(7));
    a.send(Calls::SendMatchPauseReady::id, ready(7));
    rig.run([] { return false; }, 150);  // within the pause's duration once its user is at it
    EXPECT_EQ(play.advances, held);
    EXPECT_TRUE(play.timedOut.empty());
    // The user's answer is taken and the match goes on.
    a.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f, 7));
    ASSERT_TRUE(rig.run([&] { return play.advances > held; }));
    EXPECT_EQ(rig.runner().inputsTaken(), 1);
    EXPECT_TRUE(play.timedOut.empty());
    // ... and of its end.
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::SetPausesCompleted::id) == 1; }));
    const auto [completed] = Calls::SetPausesCompleted::Decode(*b.last(Calls::SetPausesCompleted::id));
    ASSERT_TRUE(completed && completed->size() == 1);
    EXPECT_EQ((*completed)[0].pauseID, 7);

    // An away pause whose user is at it but sends nothing: timed out after
    // its duration, which stands still while a tactics pause holds the match.
    play.held = ServerMatchPlay::HeldPause{8, 1, 1000.0f, 2.0f};
    rig.run([] { return false; }, 10);
    b.send(Calls::SendMatchPauseReady::id, ready(8));
    rig.run([] { return false; }, 50);  // half a second of the rig's clock
    a.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode("user-a", false));
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }));
    rig.run([] { return false; }, 300);  // 3 s, past the pause's duration
    EXPECT_TRUE(play.timedOut.empty());
    a.send(Calls::UserMsgTacticsCancel::id);
    b.send(Calls::UserMsgTacticsCancel::id);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 1000));
    EXPECT_TRUE(play.timedOut.empty());
    held = play.advances;
    ASSERT_TRUE(rig.run([&] { return !play.timedOut.empty(); }, 600));
    EXPECT_EQ(play.timedOut, std::vector<std::int32_t>{8});
    EXPECT_LE(play.advances, held + 1);
    ASSERT_TRUE(rig.run([&] { return play.advances > held + 1; }));

    // A pause whose client never says it reached it: timed out once the
    // playback must be past it, and not before.
    const double at = rig.runner().playbackSeconds();
    play.held = ServerMatchPlay::HeldPause{9, 0, static_cast<float>(at + 1.0), 5.0f};
    rig.run([] { return false; }, 500);  // 5 s of the rig's clock
    EXPECT_EQ(play.timedOut.size(), 1u);
    ASSERT_TRUE(rig.run([&] { return play.timedOut.size() == 2; }, 400));
    EXPECT_EQ(play.timedOut[1], 9);
    EXPECT_GT(rig.runner().playbackSeconds(), at + 6.9);
    EXPECT_EQ(rig.runner().pausesTimedOut(), 2);
}

TEST_F(ServerSideMatch, HalfTimeStandsInATacticsPauseOnceAndTheEngineLeavesTheBreakAfterIt) {
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning() && play.advances > 2; }));
    play.atBreak = true;
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::TacticsPauseFlag::id) == 1 && b.count(Calls::TacticsPauseFlag::id) == 1; }));
    EXPECT_TRUE(rig.runner().inHalfTimePause());
    EXPECT_EQ(rig.runner().pauseGame(), ServerSide::PAUSE_TACTICS);
    const int held = play.advances;
    rig.run([] { return false; }, 100);
    EXPECT_EQ(play.advances, held);
    EXPECT_EQ(play.breaksReleased, 0);
    // Its progress goes out every tick, in milliseconds of its 15,300.
    ASSERT_NE(a.last(Calls::PauseTimerUpdated::id), nullptr);
    const auto [shown, length] = Calls::PauseTimerUpdated::Decode(*a.last(Calls::PauseTimerUpdated::id));
    EXPECT_EQ(length, 15300);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 15300);
    // Nobody was given the pause: it costs nothing, and a confirmation is taken.
    EXPECT_EQ(rig.runner().players().at("user-a").numChanges, 2);
    b.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(5, 11), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(b).first; }));
    // The first to be done ends it three seconds later, with the tactics in force.
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 1000));
    EXPECT_EQ(play.breaksReleased, 1);
    ASSERT_EQ(play.applied.size(), 1u);
    EXPECT_EQ(play.applied[0].first, 1);
    EXPECT_FALSE(rig.runner().inHalfTimePause());
    ASSERT_TRUE(rig.run([&] { return play.advances > held; }));

    // A later break (extra time) is left at once, with no pause.
    play.atBreak = true;
    ASSERT_TRUE(rig.run([&] { return play.breaksReleased == 2; }));
    rig.run([] { return false; }, 20);
    EXPECT_EQ(a.count(Calls::TacticsPauseFlag::id), 1u);
    EXPECT_EQ(rig.runner().pauseGame(), 0);
}

TEST_F(ServerSideMatch, AHalfTimePauseALostConnectionInterruptsGoesOnWhenThePlayerIsBack) {
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning() && play.frames >= 2; }));
    play.atBreak = true;
    ASSERT_TRUE(rig.run([&] { return rig.runner().inHalfTimePause(); }));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_DISCONNECT; }, 4000));
    rig.run([] { return false; }, 2000);  // longer than the half-time pause
    EXPECT_EQ(play.breaksReleased, 0);
    Client& back = rig.connect();
    rig.join(back, "user-b");
    // Back in the half-time pause, which then runs out as usual.
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }, 2000));
    EXPECT_TRUE(rig.runner().inHalfTimePause());
    EXPECT_EQ(play.breaksReleased, 0);
    EXPECT_TRUE(rig.run([&] { return a.count(Calls::TacticsPauseFlag::id) == 2; }));
    ASSERT_TRUE(rig.run([&] { return play.breaksReleased == 1; }, 4000));
    EXPECT_EQ(rig.runner().pauseGame(), 0);
}

TEST_F(ServerSideMatch, ASkipVoteGoesToBothClientsAsTheSendersOwn) {
    Client& stranger = rig.connect();
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    // The home player votes under the away side's key; a stranger and a
    // negative period change nothing.
    stranger.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(4, "True"));
    a.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(-1, "True"));
    a.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(5, "False"));
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::OnOtherPlayerWantsToSkip::id) == 1; }));
    rig.run([] { return false; }, 20);
    for (Client* c : {&a, &b}) {
        ASSERT_EQ(c->count(Calls::OnOtherPlayerWantsToSkip::id), 1u);
        const auto [vote] = Calls::OnOtherPlayerWantsToSkip::Decode(*c->last(Calls::OnOtherPlayerWantsToSkip::id));
        ASSERT_TRUE(vote);
        EXPECT_EQ(vote->skipID, 5);
        EXPECT_EQ(vote->playerID, std::optional<std::string>("True"));
    }
}

TEST(ServerSide, AgainstTheComputerOneUserPlaysTheAwaySideIsTheComputersAndTheResultSaysSo) {
    ScriptedPlay play;
    Rig rig(play, std::chrono::milliseconds(45000), nullptr, "", nullptr, /*againstComputer=*/true);
    Client& a = rig.connect();
    rig.join(a, "user-a");
    // The match is built at once, the away side the computer's.
    ASSERT_TRUE(rig.run([&] { return rig.runner().fixture() != nullptr; }));
    EXPECT_TRUE(rig.runner().fixture()->record->fixtureInfo->away->isAI);
    EXPECT_FALSE(rig.runner().fixture()->record->fixtureInfo->home->isAI);
    // Nobody else takes a seat.
    Client& b = rig.connect();
    rig.join(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return b.count(Calls::SpectatorLimit::id) == 1; }));
    // One acceptance and one loaded client are all it waits for.
    a.send(Calls::FixtureAccepted::id);
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::StartMatch::id) == 1; }));
    a.send(Calls::UserMsgSetupComplete::id);
    ASSERT_TRUE(rig.run([&] { return play.started; }));
    EXPECT_EQ(play.userSides, (std::array<bool, 2>{true, false}));
    ASSERT_TRUE(rig.run([&] { return rig.runner().Over(); }, 2000));
    const auto& body = rig.runner().resultBody();
    EXPECT_EQ(body["isBot"], true);
    // The result names the seed the match was drawn and played with.
    EXPECT_NE(rig.runner().matchSeed(), 0);
    EXPECT_EQ(body["seed"], rig.runner().matchSeed());
    EXPECT_EQ(rig.runner().fixture()->record->fixtureInfo->seed, rig.runner().matchSeed());
    EXPECT_EQ(body["homeData"]["uid"], "user-a");
    EXPECT_EQ(body["awayData"], (json{{"goals", 0}, {"name", ""}, {"disconnected", false}}));
    EXPECT_EQ(a.count(Calls::MatchEnd::id), 1u);
    EXPECT_EQ(b.count(Calls::MatchEnd::id), 0u);
}

TEST_F(ServerSideMatch, AClientThatRejoinsWhileTheMatchStandsAtAUserPauseIsToldOfIt) {
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning() && play.frames >= 2; }));
    play.held = ServerMatchPlay::HeldPause{12, 1, 1000.0f, 5.0f};
    const auto chainCall = static_cast<std::uint16_t>(ServerCall::InteractionChain);
    ASSERT_TRUE(rig.run([&] { return b.count(chainCall) == 1 && a.count(chainCall) == 1; }));
    rig.drop(b);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_DISCONNECT; }, 4000));
    Client& back = rig.connect();
    rig.join(back, "user-b");
    // Only the rejoined client is told again, on its own call.
    const auto toOne = static_cast<std::uint16_t>(ServerCall::InteractionChain_Target);
    ASSERT_TRUE(rig.run([&] { return back.count(toOne) == 1; }, 2000));
    EXPECT_EQ(*back.last(toOne), *a.last(chainCall));
    EXPECT_EQ(a.count(toOne), 0u);
    EXPECT_EQ(play.noticed, std::vector<std::int32_t>{12});
    // The pause is still the user's to answer.
    back.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f, 12));
    ASSERT_TRUE(rig.run([&] { return rig.runner().inputsTaken() == 1; }, 2000));
}

namespace {

// Two signed-in users playing a scripted match that does not end by itself,
// on a runner that posts to a backend process through a one-attempt outbox.
struct BackedMatch {
    explicit BackedMatch(const std::string& matchId)
        : outboxFile(std::filesystem::temp_directory_path() /
                     ("server_side_" + matchId + "_" + std::to_string(::getpid()) + ".json")) {
        std::filesystem::remove(outboxFile);
        play.finishes = false;
        rig = std::make_unique<Rig>(play, std::chrono::milliseconds(45000), &calls, matchId, &outbox);
        auto [ra, rb] = rig->twoReadyPlayers(home.uid, away.uid);
        a = &ra;
        b = &rb;
    }
    ~BackedMatch() { std::filesystem::remove(outboxFile); }
    static ServerBackendConfig shortCalls(const BackendProcess& backend) {
        auto config = serverCallsTo(backend);
        config.timeoutMs = 2000;
        return config;
    }

    BackendProcess backend;
    BackendUserCalls users{backend};
    const BackendUser home = users.signIn(), away = users.signIn();
    const ServerBackendCalls calls{shortCalls(backend)};
    const std::filesystem::path outboxFile;
    MatchResultOutbox outbox{calls, outboxFile, {1, std::chrono::milliseconds(10)}};
    ScriptedPlay play;
    std::unique_ptr<Rig> rig;
    Client* a = nullptr;
    Client* b = nullptr;
};

}  // namespace

TEST(ServerSide, AMatchFailedByASubstitutionTheBackendNeverAnsweredReportsTheSubstitutionsMade) {
    BackedMatch match("failed-sub");
    Rig& rig = *match.rig;
    Client& a = *match.a;
    Client& b = *match.b;
    const auto& away = match.away;
    const auto& outboxFile = match.outboxFile;
    auto& backend = match.backend;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }, 2000));
    b.send(Calls::UserMsgTacticsPause::id, Calls::UserMsgTacticsPause::Encode(away.uid, false));
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_TACTICS; }));
    b.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(5, 11), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return lastResult(b).first; }, 2000));
    ASSERT_EQ(rig.runner().subsMade()[1].size(), 1u);

    // The backend goes away: the next substitution gets no answer and fails the match.
    backend.stop();
    a.send(Calls::UserMsgTactics::id, Calls::UserMsgTactics::Encode(swapped(4, 12), std::nullopt));
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::MatchErrorReported::id) == 1; }, 4000));
    // The failure could not be posted either: it is kept, with the substitutions each side made.
    const json kept = json::parse(FileText(outboxFile), nullptr, false);
    ASSERT_TRUE(kept.is_object()) << FileText(outboxFile);
    EXPECT_EQ(kept["failureReason"], "Server error when validating subs.");
    EXPECT_EQ(kept["body"]["homesubs"], json::array());
    EXPECT_EQ(kept["body"]["awaysubs"], json(rig.runner().subsMade()[1]));
    EXPECT_EQ(kept["body"]["isBot"], false);
}

TEST(ServerSide, AResultTheBackendDoesNotTakeEndsNoMatchButIsKeptAndThePlayersAreLetGo) {
    BackedMatch match("unposted");
    Rig& rig = *match.rig;
    Client& a = *match.a;
    Client& b = *match.b;
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }, 2000));
    match.backend.stop();
    match.play.finishes = true;
    ASSERT_TRUE(rig.run([&] { return rig.runner().Over(); }, 4000));
    rig.run([] { return false; }, 20);
    for (Client* c : {&a, &b}) {
        // Told of the error; no end without the backend's answer.
        ASSERT_EQ(c->count(Calls::MatchErrorReported::id), 1u);
        const auto [basic, details] = Calls::MatchErrorReported::Decode(*c->last(Calls::MatchErrorReported::id));
        EXPECT_EQ(basic, "Server error when recording match.");
        EXPECT_EQ(c->count(Calls::MatchEnd::id), 0u);
    }
    const json kept = json::parse(FileText(match.outboxFile), nullptr, false);
    ASSERT_TRUE(kept.is_object());
    EXPECT_EQ(kept["body"]["homeData"]["uid"], match.home.uid);
}

TEST(ServerSide, TheTutorialsStagesAndItsQuitAreTheOneUsersOwnAgainstTheComputerOnly) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play, std::chrono::milliseconds(45000), nullptr, "", nullptr, /*againstComputer=*/true);
    Client& a = rig.connect();
    rig.join(a, "user-a");
    a.send(Calls::FixtureAccepted::id);
    a.send(Calls::UserMsgSetupComplete::id);
    ASSERT_TRUE(rig.run([&] { return rig.runner().MatchRunning(); }));
    EXPECT_EQ(rig.runner().TutorialState(), 63);
    a.send(Calls::SendTutorialInfo::id, Calls::SendTutorialInfo::Encode(5));
    ASSERT_TRUE(rig.run([&] { return rig.runner().TutorialState() == 5; }));
    // Bits beyond the six stages are no stages.
    for (const std::int32_t bad : {64, -1, 1 << 20}) a.send(Calls::SendTutorialInfo::id, Calls::SendTutorialInfo::Encode(bad));
    rig.run([] { return false; }, 40);
    EXPECT_EQ(rig.runner().TutorialState(), 5);
    // An input taken carries the stages of its tutorial.
    a.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f, 7, 3));
    ASSERT_TRUE(rig.run([&] { return rig.runner().inputsTaken() == 1; }));
    EXPECT_EQ(rig.runner().TutorialState(), 3);

    a.send(Calls::OnPlayerQuitTutorial::id);
    ASSERT_TRUE(rig.run([&] { return rig.runner().Over(); }, 2000));
    rig.run([] { return false; }, 20);
    EXPECT_EQ(a.count(Calls::EndMatchDueToTutorialQuit::id), 1u);
    EXPECT_EQ(a.count(Calls::MatchEnd::id), 1u);
    EXPECT_LT(a.position(Calls::EndMatchDueToTutorialQuit::id), a.position(Calls::MatchEnd::id));
    EXPECT_TRUE(rig.runner().players().at("user-a").disconnectedPermanently);
    EXPECT_EQ(rig.runner().resultBody()["homeData"]["disconnected"], false);
}

TEST_F(ServerSideMatch, QuittingATutorialDoesNotEndAMatchBetweenTwoUsersWhoseInputsCarryNoStages) {
    a.send(Calls::SendTutorialInfo::id, Calls::SendTutorialInfo::Encode(5));
    ASSERT_TRUE(rig.run([&] { return rig.runner().TutorialState() == 5; }));
    a.send(Calls::SendMatchInputShoot::id, shot(10.0f, 1.0f, 7, 3));
    ASSERT_TRUE(rig.run([&] { return rig.runner().inputsTaken() == 1; }));
    EXPECT_EQ(rig.runner().TutorialState(), 63);
    a.send(Calls::OnPlayerQuitTutorial::id);
    rig.run([] { return false; }, 60);
    EXPECT_TRUE(rig.runner().MatchRunning());
    EXPECT_TRUE(rig.runner().resultBody().is_null());
    EXPECT_EQ(b.count(Calls::EndMatchDueToTutorialQuit::id), 0u);
}

TEST(ServerSide, AMatchWithoutUsersPlaysTheComputerOnBothSidesAndLetsNobodyJoin) {
    ScriptedPlay play;
    play.finishes = false;
    Rig rig(play);
    rig.runner().RunMatchWithFakeUser("dev-user");
    ASSERT_TRUE(rig.run([&] { return play.started; }));
    EXPECT_EQ(play.userSides, (std::array<bool, 2>{false, false}));
    EXPECT_TRUE(rig.runner().againstComputer());
    // Not even under the user's own id.
    Client& c = rig.connect();
    rig.join(c, "dev-user");
    ASSERT_TRUE(rig.run([&] { return c.count(Calls::DisallowJoin::id) == 1; }));
    play.finishes = true;
    ASSERT_TRUE(rig.run([&] { return rig.runner().Over(); }, 2000));
    const auto& body = rig.runner().resultBody();
    EXPECT_EQ(body["homeData"]["uid"], "dev-user");
    EXPECT_EQ(body["isBot"], true);
    EXPECT_EQ(c.count(Calls::MatchEnd::id), 0u);
}

TEST_F(ServerSideMatch, AGoalIsReplayedOnceAfterItsCelebrationWithTheMatchHeldMeanwhile) {
    play.goals = {0.5f};
    // The clients' playback passes the goal and its celebration, then the replay starts.
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_REPLAY; }, 2000));
    const double startedAt = rig.runner().playbackSeconds();
    EXPECT_GT(startedAt, 0.5 + ServerSide::REPLAY_CELEBRATION + ServerSide::REPLAY_REQUEST_DELAY);
    const int advances = play.advances;
    // 12.8 s of the rig's clock: still held, the countdown going out.
    rig.run([] { return false; }, 1280);
    EXPECT_EQ(rig.runner().pauseGame(), ServerSide::PAUSE_REPLAY);
    EXPECT_EQ(play.advances, advances);
    const auto [shown, total] = Calls::PauseTimerUpdated::Decode(*a.last(Calls::PauseTimerUpdated::id));
    EXPECT_EQ(total, 12857);
    EXPECT_GT(shown, 12000);
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 100));
    EXPECT_GE(rig.runner().playbackSeconds(), startedAt + ServerSide::REPLAY_RESET);
    // Once a goal: the match plays on.
    rig.run([] { return false; }, 600);
    EXPECT_EQ(rig.runner().replays(), 1);
    EXPECT_GT(play.advances, advances);
    // A second goal has a replay of its own.
    play.goals.push_back(static_cast<float>(rig.runner().playbackSeconds()));
    ASSERT_TRUE(rig.run([&] { return rig.runner().replays() == 2; }, 2000));
}

TEST_F(ServerSideMatch, AStretchBothUsersVotedToSkipIsSkippedOnceThePlaybackIsInItAndItsGoalIsNotReplayed) {
    play.goals = {0.5f};
    play.stretches = {{0.5f, 10.5f}};
    // Both clients are told of the stretch as the engine marked it.
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::OnMatchReplaySkipEvent::id) == 1 && b.count(Calls::OnMatchReplaySkipEvent::id) == 1; }));
    const auto [period] = Calls::OnMatchReplaySkipEvent::Decode(*b.last(Calls::OnMatchReplaySkipEvent::id));
    ASSERT_TRUE(period);
    EXPECT_EQ(period->ID, 0);
    EXPECT_EQ(period->StartTime, 0.5f);
    EXPECT_EQ(period->EndTime, 10.5f);
    // One vote, even sent twice, is not enough between two users.
    a.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(0, "False"));
    a.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(0, "True"));
    rig.run([] { return false; }, 100);
    EXPECT_EQ(rig.runner().skipsPerformed(), 0);
    b.send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(0, "False"));
    ASSERT_TRUE(rig.run([&] { return rig.runner().skipsPerformed() == 1; }));
    EXPECT_GE(rig.runner().playbackSeconds(), 10.5);
    // The skipped goal is not shown again, and nothing is skipped twice.
    rig.run([] { return false; }, 1000);
    EXPECT_EQ(rig.runner().replays(), 0);
    EXPECT_EQ(rig.runner().pauseGame(), 0);
    EXPECT_EQ(rig.runner().skipsPerformed(), 1);
}

TEST_F(ServerSideMatch, AVotedSkipEndsTheReplayPauseTheMatchStandsIn) {
    play.goals = {0.5f};
    play.stretches = {{0.5f, 20.0f}};
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == ServerSide::PAUSE_REPLAY; }, 2000));
    // A replay is a replay highlight while it runs.
    rig.run([] { return false; }, 10);
    EXPECT_EQ(rig.runner().highlightState(), 1);
    EXPECT_EQ(rig.runner().highlightType(), ServerSide::HIGHLIGHT_REPLAY);
    const double held = rig.runner().playbackSeconds();
    for (Client* c : {&a, &b})
        c->send(Calls::SendSkippableReplayInput::id, Calls::SendSkippableReplayInput::Encode(0, "True"));
    // Well within the replay's 12.857 s.
    ASSERT_TRUE(rig.run([&] { return rig.runner().pauseGame() == 0; }, 100));
    EXPECT_EQ(rig.runner().skipsPerformed(), 1);
    EXPECT_GE(rig.runner().playbackSeconds(), held + ServerSide::REPLAY_RESET - 0.1);
    EXPECT_TRUE(rig.run([&] { return rig.runner().highlightState() == 0; }, 20));
}

TEST_F(ServerSideMatch, InAHighlightTheEngineGoesNoFasterThanRealTimeAndRunsAheadAgainAfterIt) {
    play.facts.inInteraction = true;
    ASSERT_TRUE(rig.run([&] { return rig.runner().highlightState() == 1; }));
    EXPECT_EQ(rig.runner().highlightType(), ServerSide::HIGHLIGHT_INTERACTIVE);
    EXPECT_EQ(play.highlights.back(), std::make_pair(1, ServerSide::HIGHLIGHT_INTERACTIVE));
    // 5 s of the rig's clock (100 ticks): 10 frames of half a second.
    int before = play.advances;
    rig.run([] { return false; }, 500);
    EXPECT_GE(play.advances - before, 9);
    EXPECT_LE(play.advances - before, 11);
    // Over: every tick advances again, and a real-time state is a highlight of its own.
    play.facts.inInteraction = false;
    ASSERT_TRUE(rig.run([&] { return rig.runner().highlightState() == 0; }, 100));
    EXPECT_EQ(play.highlights.back().first, 0);
    before = play.advances;
    rig.run([] { return false; }, 500);
    EXPECT_GE(play.advances - before, 99);
    play.facts.realtimeState = true;
    ASSERT_TRUE(rig.run([&] { return rig.runner().highlightState() == 1; }, 100));
    EXPECT_EQ(rig.runner().highlightType(), ServerSide::HIGHLIGHT_REALTIME);
}

TEST(ServerSide, AClanFriendlyWaitsForItsAwayUserEvenWhenTheMatchmakerNamedOnePlayer) {
    ScriptedPlay play;
    Rig rig(play, std::chrono::milliseconds(45000), nullptr, "", nullptr, /*againstComputer=*/true);
    Client& a = rig.connect();
    Client& b = rig.connect();
    rig.joinFriendly(a, "user-a");
    rig.run([] { return false; }, 60);
    EXPECT_EQ(rig.runner().fixture(), nullptr);
    EXPECT_FALSE(rig.runner().againstComputer());
    rig.joinFriendly(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::FoundOpp::id) == 1 && b.count(Calls::FoundOpp::id) == 1; }));
    EXPECT_EQ(rig.runner().players().at("user-b").homeAway, 1);
    for (Client* c : {&a, &b}) {
        c->send(Calls::FixtureAccepted::id);
        c->send(Calls::UserMsgSetupComplete::id);
    }
    ASSERT_TRUE(rig.run([&] { return rig.runner().Over(); }, 2000));
    EXPECT_EQ(play.userSides, (std::array<bool, 2>{true, true}));
    const auto& body = rig.runner().resultBody();
    EXPECT_EQ(body["matchType"], 1);
    EXPECT_EQ(body["isBot"], false);
    EXPECT_EQ(body["awayData"]["uid"], "user-b");
}

TEST(ServerSide, AConnectionThatHasNotJoinedGetsNoStreamIsClosedAfterTheJoinTimeOutAndHoldsNoPlace) {
    ScriptedPlay play;
    Rig rig(play);
    Client& stranger = rig.connect();
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    Client& b = rb;
    ASSERT_TRUE(rig.run([&] { return play.frames >= 6; }, 2000));
    ASSERT_TRUE(rig.run([&] { return reassembled(a, NetObject::StateTransmitter).size() == 6 &&
                                    reassembled(b, NetObject::StateTransmitter).size() == 6; }, 2000));
    // The stream went to the players only.
    std::size_t streamFrames = 0;
    for (const auto& e : stranger.received) streamFrames += e.object == NetObject::StateTransmitter;
    EXPECT_EQ(streamFrames, 0u);
    // Past the join time-out the server lets it go.
    EXPECT_TRUE(rig.run([&] {
        for (const auto& e : stranger.received)
            if (e.kind == TransportEvent::Kind::Disconnected) return true;
        return false;
    }, 2500));
}

TEST(ServerSide, ConnectionsWaitingToJoinNeverCrowdOutAPlayer) {
    ScriptedPlay play;
    Rig rig(play);
    std::vector<Client*> idle;
    for (std::size_t i = 0; i < ServerSide::MAX_UNJOINED + 4; ++i) idle.push_back(&rig.connect());
    rig.run([] { return false; }, 40);
    // The ones waiting longest were let go (or timed out) to keep the count bounded.
    std::size_t closed = 0;
    for (Client* c : idle)
        for (const auto& e : c->received) closed += e.kind == TransportEvent::Kind::Disconnected;
    EXPECT_GE(closed, 4u);
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::StartMatch::id) == 1; }));
    EXPECT_EQ(rig.runner().players().size(), 2u);
}

TEST(ServerSide, APlayersRequestsForTheFixtureAreWithinTheirQuota) {
    ScriptedPlay play;
    Rig rig(play);
    Client& a = rig.connect();
    Client& b = rig.connect();
    rig.join(a, "user-a");
    rig.join(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::FoundOpp::id) == 1; }));
    // A flood of requests: the fixture goes a few times at most, one copy at a time.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 50; ++i) a.send(Calls::RequestFixtureInfo::id);
        rig.run([] { return false; }, 10);
    }
    rig.run([] { return false; }, 200);
    const auto copies = reassembled(a, NetObject::FixtureTransmitter).size();
    EXPECT_GE(copies, 1u);
    EXPECT_LE(copies, static_cast<std::size_t>(ServerSide::MAX_FIXTURE_SENDS));
}

TEST(ServerSide, ASecondConnectionWithASeatedPlayersIdentityTakesTheSeatOnlyAfterTheFirstIsTold) {
    ScriptedPlay play;
    Rig rig(play);
    auto [ra, rb] = rig.twoReadyPlayers();
    Client& a = ra;
    ASSERT_TRUE(rig.run([&] { return play.started; }));
    Client& again = rig.connect();
    rig.join(again, "user-a");
    ASSERT_TRUE(rig.run([&] {
        for (const auto& e : a.received)
            if (e.kind == TransportEvent::Kind::Disconnected) return true;
        return false;
    }));
    // The first was told why, before it was let go.
    const Bytes* told = a.last(Calls::MatchErrorReported::id);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(std::get<0>(Calls::MatchErrorReported::Decode(*told)), "You joined this match from another connection.");
    EXPECT_TRUE(rig.runner().players().at("user-a").connected);
    ASSERT_TRUE(rig.run([&] { return again.count(Calls::RejoinMatch::id) == 1; }));
    (void)rb;
}

TEST(ServerSide, ALocalServersLogLinesGoToThePlayerWhoAskedForThemOnly) {
    ScriptedPlay play;
    Rig rig(play);
    Client& a = rig.connect();
    Client& b = rig.connect();
    a.send(Calls::InitialPlayerData::id, Calls::InitialPlayerData::Encode("user-a", "", "FC a", 0, GameType::Exhibition,
                                                                          false, "user-a", "", true, 3.0f));
    rig.join(b, "user-b");
    ASSERT_TRUE(rig.run([&] { return a.count(Calls::SendLog::id) > 0 && b.count(Calls::FoundOpp::id) == 1; }));
    rig.run([] { return false; }, 40);
    EXPECT_EQ(b.count(Calls::SendLog::id), 0u);
    const Bytes* line = a.last(Calls::SendLog::id);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(std::get<0>(Calls::SendLog::Decode(*line)).find(" - - "), std::string::npos);
}
