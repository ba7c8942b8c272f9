// The scene controller in the online client's role: a client engine, given
// the state messages of a match the controller played in the server's role,
// is shown by a second controller that never generates on it: the display
// moves on with the frames and stays short of the newest state received,
// the statistics recorder takes the states in, and the controller lets go
// of the engine when asked and never frees it. In a multiplayer match the
// play is shown in highlight windows at real time and the stoppages pass
// at the speed table's pace.
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/OnlineHighlightStates.h"
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"
#include "support/OnlineClientScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;
using testsupport::OnlineClientScene;

namespace {

// The client's statistics recorder: counts the states it is given.
struct StatesCounted : cMatch::StatChangeRecorder {
    int states = 0;
    void ProcessStatChanges(cState*) override { ++states; }
};

// The newest state the client engine holds.
float newestState(const cMatch& match) { return match.stateHistory.empty() ? 0.0f : match.stateHistory.back()->time; }

}  // namespace

TEST_F(ControllerScene, InTheOnlineClientsRoleTheControllerShowsTheClientsEngineShortOfItsNewestStateAndLetsGoOfIt) {
    // The server's side: seed 7 played by the controller, its state messages kept.
    ASSERT_NO_FATAL_FAILURE(startMatch(7, 3, 1));
    std::vector<std::vector<std::uint8_t>> messages;
    controller->onMessage = [&messages](std::span<const std::uint8_t> bytes, const cState* state) {
        if (state) messages.emplace_back(bytes.begin(), bytes.end());
    };
    for (int n = 0; n < 20000 && messages.size() < 120 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame(0.1);
    }
    ASSERT_GE(messages.size(), 120u);
    controller->onMessage = nullptr;
    MatchSceneController* server = controller;
    server->SetEnabled(false);

    // The client: its engine made from the same record, as the network client makes it.
    auto fixture = std::make_shared<SeFixtureInfo>();
    fixture->fixtureInfo->seed = 7;
    SeController record(fixture.get());
    auto engine = std::make_unique<cSoccerEngine>(7, &record, cSoccerEngine::OnlineClient{});
    cMatch& match = *engine->match;
    StatesCounted statistics;
    match.statRecorder = &statistics;
    auto* client = GameObject::Create("OnlineController")->AddComponent<MatchSceneController>();
    client->userSide = TeamID::HOME;
    client->StartOnlineClient(*engine, fixture);
    ASSERT_TRUE(client->started());
    EXPECT_TRUE(client->onlineClient());
    EXPECT_EQ(client->SoccerEngine(), engine.get());

    // The states arrive a few a second; the display follows them in real
    // time and never reaches the newest one. The controller made no state.
    std::size_t given = 0;
    float last = client->MatchTime();
    bool moved = false;
    for (int n = 0; n < 3000 && given < messages.size(); ++n) {
        if (n % 3 == 0) match.InsertNewlyReceivedState(messages[given++]);
        const std::size_t before = match.stateHistory.size();
        frame(1.0 / 30.0);
        EXPECT_LE(match.stateHistory.size(), before + 1) << "frame " << n;
        if (match.stateHistory.size() > 1) {
            EXPECT_LT(client->MatchTime(), newestState(match)) << "frame " << n;
        }
        EXPECT_GE(client->MatchTime(), last) << "frame " << n;
        moved = moved || client->MatchTime() > last;
        last = client->MatchTime();
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(statistics.states, 0);
    EXPECT_GT(last, 10.0f);
    // No driver: no trace of its own and no match completed by the display.
    EXPECT_EQ(client->messages(), 0u);
    EXPECT_FALSE(client->matchFinished());

    // Let go: the engine is the client's and stays whole.
    client->LeaveOnlineClient();
    EXPECT_FALSE(client->onlineClient());
    EXPECT_EQ(client->SoccerEngine(), nullptr);
    frame(1.0 / 30.0);
    match.InjectServerStates(last);
    EXPECT_GT(match.stateHistory.size(), 1u);
    // A controller destroyed while it shows an engine does not free it either.
    client->StartOnlineClient(*engine, fixture);
    Object::Destroy(client->gameObject());
    frame(1.0 / 30.0);
    EXPECT_EQ(engine->match.get(), &match);
    match.InjectServerStates(last);
}

namespace {
bool shownInAWindow(int state) { return OnlineHighlightStates::OpensAWindow(state); }
}  // namespace

TEST_F(OnlineClientScene, OnlineThePlayIsShownInHighlightWindowsAtRealTimeAndTheStoppagesPassAtTheSpeedTablesPace) {
    ASSERT_NO_FATAL_FAILURE(playServerMatch(7, 1000));
    ASSERT_GE(messages.size(), 300u);
    ASSERT_NO_FATAL_FAILURE(startClient(7));
    EXPECT_EQ(client->speedLevel(), 5);
    EXPECT_EQ(client->highlightMode(), SeController::HIGHLIGHT_GVX);
    cMatch& match = clientMatch();
    constexpr double dt = 1.0 / 30.0;
    // The states as the match server sends them outside its own highlights,
    // ten seconds of the match a real second, while its pauses keep it
    // within 45 s of the display.
    std::size_t given = 0;
    float sent = 0.0f;
    int fastFrames = 0, preKickOffFrames = 0, windowFrames = 0, closed = 0;
    bool wasOpen = false, interactive = false;
    int n = 0;
    for (; n < 20000 && !client->matchFinished(); ++n) {
        sent = std::min(sent + static_cast<float>(dt * 10.0), client->MatchTime() + 45.0f);
        for (; given < messages.size() && sentStates[given].time < sent; ++given)
            match.InsertNewlyReceivedState(messages[given]);
        const float before = client->MatchTime();
        frame(dt);
        const float after = client->MatchTime();
        const cState* shown = client->shownState();
        ASSERT_NE(shown, nullptr);
        if (client->IsInReplay()) continue;
        const float scale = client->timeScale();
        if (scale == 1.0f) {
            // A window: real time (the prediction of the server's time moves it a little more or less).
            ++windowFrames;
            EXPECT_LE(after - before, 2.0 * dt) << "frame " << n;
        } else if (scale == 9999.0f) {
            ++fastFrames;
            // A stoppage passes in a frame, but never into the play after it.
            if (shownInAWindow(shown->engineState)) {
                EXPECT_LT(after - shown->time, 0.02f) << "frame " << n << " state " << shown->engineState;
            }
        } else if (scale == 4.0f) {
            ++preKickOffFrames;
            EXPECT_FALSE(client->hasKickedOff());
            EXPECT_LE(after - before, 4.0 * dt + 0.01) << "frame " << n;
        } else {
            ADD_FAILURE() << "frame " << n << " at time scale " << scale;
        }
        // The play on display is in a window (opened by the play, or by the
        // line-up before it).
        if (MatchSceneController::IsTZLGamePlayState(shown->engineState)) {
            EXPECT_TRUE(client->inHighlightWindow()) << "frame " << n;
            interactive = interactive || client->highlightType() == MatchSceneController::HighlightType::Interactive;
        }
        if (wasOpen && !client->inHighlightWindow()) ++closed;
        wasOpen = client->inHighlightWindow();
    }
    EXPECT_GT(windowFrames, 1000);
    EXPECT_TRUE(interactive);
    // The stoppages of this match: the line-up's end and the kick-off's
    // decision before the kick-off (at 4); an out of play, a goal kick not
    // taken and the half-time break up to the second half's kick-off, and
    // the full-time whistle up to the players leaving (a frame each).
    EXPECT_GT(preKickOffFrames, 10);
    EXPECT_GE(fastFrames, 2);
    EXPECT_GE(closed, 3);
    // Over them the display went faster than real time.
    EXPECT_GT(client->MatchTime(), n * dt + 15.0);
}

TEST_F(OnlineClientScene, AClientFedStatesFarAheadOfItsDisplayKeepsEveryStateUntilItHasShownIt) {
    // A server that has run minutes ahead of the display: the client has the
    // whole stream at once, far more than the minute kept behind the newest
    // state.
    ASSERT_NO_FATAL_FAILURE(playServerMatch(7, 700));
    ASSERT_GE(messages.size(), 300u);
    ASSERT_GT(sentStates.back().time, 200.0f);
    ASSERT_NO_FATAL_FAILURE(startClient(7));
    cMatch& match = clientMatch();
    for (const auto& message : messages) match.InsertNewlyReceivedState(message);
    // The state the server sent last for each start (a new timeline sends a
    // start again).
    std::map<float, int> sentAt;
    for (const auto& sent : sentStates) sentAt[sent.time] = sent.engineState;
    constexpr double dt = 1.0 / 30.0;
    float last = 0.0f;
    for (int n = 0; n < 20000 && last < 200.0f && !client->matchFinished(); ++n) {
        frame(dt);
        const float shownAt = client->MatchTime();
        // The display goes on through the states it was sent; none it has
        // not got to has been freed, and the one it shows is the server's.
        ASSERT_GE(shownAt, last) << "frame " << n;
        last = shownAt;
        ASSERT_FALSE(match.stateHistory.empty());
        ASSERT_LE(match.stateHistory.front()->time, shownAt) << "frame " << n;
        const cState* shown = client->shownState();
        ASSERT_NE(shown, nullptr);
        ASSERT_LE(shown->time, shownAt) << "frame " << n;
        // The newest state the server sent that starts by the display's time
        // (before the first one, the client's own first state).
        auto sent = sentAt.upper_bound(shownAt);
        if (sent == sentAt.begin()) continue;
        --sent;
        ASSERT_EQ(shown->time, sent->first) << "frame " << n;
        EXPECT_EQ(shown->engineState, sent->second) << "frame " << n;
    }
    EXPECT_GE(last, 200.0f);
    // Every state ahead of the display is still held.
    for (const auto& [start, engineState] : sentAt) {
        if (start < last) continue;
        const bool held = std::any_of(match.stateHistory.begin(), match.stateHistory.end(),
                                      [start = start](const Ref<cState>& s) { return s->time == start; });
        EXPECT_TRUE(held) << start;
    }
}

// What the game's goal-scorer pop-up reads of an online match is the client
// engine's own: the scene controller names the scorer while its display
// shows the goal (the server's states at its pace, as the first test gives
// them), the client's live update takes the goal's state in, and then its
// statistics and goal list hold the goal, at the time the display reached.
TEST_F(OnlineClientScene, OnlineTheScorerOfAGoalOnDisplayIsNamedAndTheClientsStatisticsHoldHisGoal) {
    // Seed 5, its pauses answered as the computer answers them, scores once:
    // the away side's number 6, in the 62nd minute (seed 14's goal went
    // since a fall is cut where it ends and sideways speeds are braked hard).
    ASSERT_NO_FATAL_FAILURE(playServerMatch(5, 100000, PauseAnswers::ComputerManaged));
    const auto goal = std::find_if(sentStates.begin(), sentStates.end(),
                                   [](const SentState& s) { return s.engineState == static_cast<int>(engineStates::GOAL); });
    ASSERT_NE(goal, sentStates.end()) << "the server's match has no goal";
    ASSERT_NO_FATAL_FAILURE(startClient(5));
    cMatch& match = clientMatch();
    struct Named {
        TeamID side;
        int number;
        bool taken;  // the client's live update has taken the goal's state in
        float shown;
    };
    std::vector<Named> named;
    client->playerScored = [&](int, TeamID side, int number) {
        const cState* shown = client->shownState();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->engineState, static_cast<int>(engineStates::GOAL));
        named.push_back({side, number, shown->liveUpdated, client->MatchTime()});
    };
    constexpr double dt = 1.0 / 30.0;
    std::size_t given = 0;
    float sent = 0.0f;
    for (int n = 0; n < 40000 && !client->matchFinished() && client->MatchTime() < goal->time + 30.0f; ++n) {
        sent = std::min(sent + static_cast<float>(dt * 10.0), client->MatchTime() + 45.0f);
        for (; given < messages.size() && sentStates[given].time < sent; ++given)
            match.InsertNewlyReceivedState(messages[given]);
        frame(dt);
    }
    ASSERT_FALSE(named.empty()) << "the display passed the goal at " << goal->time << " without naming its scorer";
    // One scorer, every frame of the goal, and the goal's state taken in by the last.
    for (const Named& n : named) {
        EXPECT_EQ(n.side, named.front().side);
        EXPECT_EQ(n.number, named.front().number);
        EXPECT_GE(n.shown, goal->time);
    }
    EXPECT_TRUE(named.back().taken);
    // The client's statistics count his goal under his number, and its goal
    // list holds the goal at or before the time the display named him.
    ASSERT_TRUE(match.matchStats);
    const auto& entries = match.matchStats->team(named.front().side).scorerInfo[static_cast<std::size_t>(named.front().number)];
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 1u);
    ASSERT_EQ(match.goalsScored.size(), 1u);
    EXPECT_LE(match.goalsScored.front()->time, named.front().shown);
    EXPECT_EQ(match.matchStats->team(named.front().side).score, 1);
}
