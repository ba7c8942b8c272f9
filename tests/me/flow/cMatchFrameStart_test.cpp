// The first steps of a frame: a client draws the queued debug lines and
// empties the queues (a server keeps them), and a replay showing on the
// server is ended by the match server, which says where the match resumes.
#include "me/flow/cMatch.h"

#include "me/flow/MatchEvent.h"
#include "me/flow/SeController.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/DebugLineRecorder.h"
#include "me/setup/EngineHooks.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

MatchDebugSettings::pitchDebugLine someLine() {
    return {makeRef<v3d>(1.0f, 2.0f, 0.0f), makeRef<v3d>(3.0f, 4.0f, 0.0f), 0.0f, 1.0f, 0.0f, 1.0f};
}

}  // namespace

TEST(MatchFrameStart, AClientDrawsTheQueuedDebugLinesAndAServerKeepsThem) {
    QuietLog quiet;
    DebugLineRecorder::current().clear();
    auto server = enginetest::makeServer(3);
    server->match->debugLines.push_back(someLine());
    server->match->update(0.5f, 0.02f);
    EXPECT_EQ(server->match->debugLines.size(), 1u);
    EXPECT_EQ(DebugLineRecorder::current().size(), 0u);

    SeFixtureInfo fixture = enginetest::squadFixture(3);
    SeController controller(&fixture);
    cSoccerEngine client(3, &controller, cSoccerEngine::OnlineClient{});
    cMatch& m = *client.match;
    m.debugLines.push_back(someLine());
    m.debugLines.push_back(someLine());
    m.update(0.5f, 0.02f);
    EXPECT_TRUE(m.debugLines.empty());
    ASSERT_EQ(DebugLineRecorder::current().size(), 2u);
    const DebugLineRecorder::Line& drawn = DebugLineRecorder::current().lines()[0];
    EXPECT_EQ(drawn.x0, 1.0f);
    EXPECT_EQ(drawn.y1, 4.0f);
    EXPECT_EQ(drawn.startTime, 0.5f);
    EXPECT_EQ(drawn.duration, 10.0f);
    DebugLineRecorder::current().clear();
}

TEST(MatchFrameStart, AServerReplayTheViewersVotedToSkipIsEndedByTheMatchServer) {
    QuietLog quiet;
    for (MatchEvent showing : {MatchEvent::REPLAY_PART_1, MatchEvent::REPLAY_PART_2}) {
        // Without a match server nothing is ended and the frame keeps its time.
        auto headless = enginetest::makeServer(3);
        headless->match->update(0.5f, 0.02f);
        headless->match->currentEvent = showing;
        headless->match->update(1.0f, 0.02f);
        EXPECT_EQ(headless->match->liveMatchTime, 1.0f);

        // An installed server is asked once the viewers have voted to skip
        // a stretch covering the frame's time, with that time, and the frame
        // resumes where it answers.
        std::vector<float> asked;
        bool voted = false;
        EngineHooks hooks;
        hooks.endReplay = [&asked](float time) {
            asked.push_back(time);
            return 0.75f;
        };
        hooks.currentSkip = [&voted](float time) -> std::optional<EngineHooks::SkipPeriod> {
            if (time < 0.9f || time > 2.0f) return std::nullopt;
            return EngineHooks::SkipPeriod{2.0f, voted};
        };
        cSoccerEngine engine(3, enginetest::squadFixture(3), nullptr, hooks);
        cMatch& m = *engine.match;
        m.update(0.5f, 0.02f);
        EXPECT_TRUE(asked.empty());
        // Not yet voted: the replay goes on.
        m.currentEvent = showing;
        m.update(0.95f, 0.02f);
        EXPECT_TRUE(asked.empty());
        voted = true;
        m.currentEvent = showing;
        m.update(1.0f, 0.02f);
        EXPECT_EQ(asked, std::vector<float>{1.0f});
        EXPECT_EQ(m.liveMatchTime, 0.75f);
        // Once the replay is over nobody is asked again.
        m.update(1.5f, 0.02f);
        EXPECT_EQ(asked.size(), 1u);
    }
}
