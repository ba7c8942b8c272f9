// The state stream on the client: states go into the engine strictly in
// number order, each once, whatever order they complete in; a rejoin
// asks for every state after the last one applied.
#include "net/ClientPlug.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/wire/MatchCalls.h"
#include "support/LogCapture.h"
#include "support/RawDeflate.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <memory>
#include <vector>

using namespace QuillonSpace;

namespace {

Bytes Deflated(std::uint8_t tag) {
    // A state header's worth of bytes, tagged so each state is known.
    Bytes raw(28, 0);
    raw[27] = tag;
    return SealedState(raw);
}

struct Client {
    ME::SeFixtureInfo fixture;
    ME::SeController controller{&fixture};
    std::unique_ptr<ME::cSoccerEngine> engine;
    ClientPlug plug;
    std::vector<std::int32_t> applied;

    Client() {
        fixture.fixtureInfo->home->players.resize(17);
        fixture.fixtureInfo->away->players.resize(17);
        QuietLog quiet;
        engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
        plug.match = engine->match.get();
        plug.onStateApplied = [this](std::int32_t id, std::span<const std::uint8_t>, const Bytes& state) {
            applied.push_back(id);
            EXPECT_EQ(state[27], static_cast<std::uint8_t>(id));  // the right bytes under the number
        };
    }
    void arrive(std::int32_t id) { plug.StateUpdateCompletelyReceived(id, Deflated(static_cast<std::uint8_t>(id))); }
    void endOfFrame() { plug.CheckWaitingStates(); }
};

}  // namespace

TEST(StateStream, StatesAreAppliedInNumberOrderExactlyOnce) {
    struct Case {
        const char* what;
        std::int32_t startAt;
        // Frames of arrivals; after each frame the waiting states are looked at.
        std::vector<std::vector<std::int32_t>> frames;
        std::vector<std::int32_t> applied;
        std::int32_t next;
    };
    const Case cases[] = {
        {"in order", 1, {{1}, {2}, {3}}, {1, 2, 3}, 4},
        {"one ahead", 1, {{1}, {3}, {2}}, {1, 2, 3}, 4},
        {"a run in one frame", 3, {{5, 4, 3}}, {3, 4, 5}, 6},
        {"a number seen before", 1, {{1, 2}, {2, 1}, {3}}, {1, 2, 3}, 4},
        {"a gap holds back what follows", 1, {{1, 3, 4}, {5}}, {1}, 2},
    };
    for (const Case& c : cases) {
        Client client;
        client.plug.stateId = c.startAt;
        for (const auto& frame : c.frames) {
            for (std::int32_t id : frame) client.arrive(id);
            client.endOfFrame();
        }
        EXPECT_EQ(client.applied, c.applied) << c.what;
        EXPECT_EQ(client.plug.stateId, c.next) << c.what;
    }
}

TEST(StateStream, ARejoinAsksForEveryStateItLacksAndAppliesThemInOrder) {
    Client client;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    client.plug.requestStates = [&](std::int32_t first, std::int32_t last) { asked.emplace_back(first, last); };
    QuietLog quiet;
    client.arrive(1);
    client.arrive(2);
    // The connection was lost; the server tells the client it rejoins. While
    // it loads the match again every state is dropped; once synchronised it
    // asks for everything after the last state it applied.
    ASSERT_TRUE(client.plug.HandleCall(Calls::RejoinMatch::id, Calls::RejoinMatch::Encode(GameType::Exhibition, false)));
    client.arrive(3);
    EXPECT_TRUE(asked.empty());
    client.plug.OnSceneLoaded("Match");
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, std::numeric_limits<std::int32_t>::max()}}));
    // The live stream waits behind the states asked for.
    client.arrive(40);
    client.arrive(41);
    client.endOfFrame();
    EXPECT_EQ(client.applied, (std::vector<std::int32_t>{1, 2}));
    for (std::int32_t id = 3; id < 40; ++id) client.arrive(id);
    client.endOfFrame();
    std::vector<std::int32_t> all(41);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(client.applied, all);
    EXPECT_EQ(client.plug.stateId, 42);

    // A new match starts again at 1.
    client.plug.ResetPerMatchState();
    client.arrive(1);
    EXPECT_EQ(client.applied.back(), 1);
}

TEST(StateStream, ARefusedStateIsAskedForAgainAndNothingIsAppliedOnTopOfIt) {
    Client client;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    client.plug.requestStates = [&](std::int32_t first, std::int32_t last) { asked.emplace_back(first, last); };
    LogLines log(Debug::Level::Error);
    // State 1 does not inflate, state 2 has a CRC that does not check.
    client.plug.StateUpdateCompletelyReceived(1, QuillonSpace::SealStateMessage(Bytes{1, 2, 3}));
    Bytes damaged = Deflated(3);
    damaged[damaged.size() / 2] ^= 1;
    client.arrive(2);
    client.endOfFrame();
    EXPECT_TRUE(client.applied.empty());
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
    EXPECT_TRUE(log.mentions("refused"));
    client.arrive(1);
    client.plug.StateUpdateCompletelyReceived(3, damaged);
    EXPECT_EQ(client.applied, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(asked.back(), std::make_pair(3, 3));
    EXPECT_TRUE(log.mentions("CRC"));
    ASSERT_EQ(client.plug.recoveredFrom.size(), 1u);
    EXPECT_NE(client.plug.recoveredFrom[0].find("state 1 after:"), std::string::npos);
    // States far ahead are kept only up to the limit.
    for (std::int32_t id = 10; id < 10 + static_cast<std::int32_t>(ClientPlug::MAX_WAITING_STATES) + 5; ++id)
        client.plug.StateUpdateCompletelyReceived(id, Bytes{});
    EXPECT_EQ(client.plug.waitingStates.size(), ClientPlug::MAX_WAITING_STATES);
}

// Once a rejoin's catch-up has brought every state there is, a match that
// stands still (both players away, a long pause) is no gap: nothing is
// asked for again and the stream is not given up; a state after a real gap
// still is asked for.
TEST(StateStream, AfterARejoinsCatchUpAMatchThatStandsStillIsNoGap) {
    Client client;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    client.plug.requestStates = [&](std::int32_t first, std::int32_t last) { asked.emplace_back(first, last); };
    QuietLog quiet;
    client.arrive(1);
    ASSERT_TRUE(client.plug.HandleCall(Calls::RejoinMatch::id, Calls::RejoinMatch::Encode(GameType::Exhibition, false)));
    client.plug.OnSceneLoaded("Match");
    ASSERT_EQ(asked.size(), 1u);
    for (std::int32_t id = 2; id <= 30; ++id) client.arrive(id);
    client.endOfFrame();
    ASSERT_EQ(client.applied.size(), 30u);
    for (double t = 0.0; t < 60.0; t += 0.5) client.plug.Update(t);
    EXPECT_EQ(asked.size(), 1u) << asked.back().first << " to " << asked.back().second;
    EXPECT_FALSE(client.plug.streamLost);
    EXPECT_FALSE(client.plug.failure.has_value());
    // The match goes on with a state lost on the way: it is asked for.
    client.arrive(32);
    client.endOfFrame();
    for (double t = 60.0; t < 62.0; t += 0.5) client.plug.Update(t);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.back().first, 31);
    client.arrive(31);
    client.endOfFrame();
    EXPECT_EQ(client.applied.back(), 32);
}
