// The scene controller in the online client's role: a client engine, given
// the state messages of a match the controller played in the server's role,
// is shown by a second controller that never generates on it: the display
// moves on with the frames and stays short of the newest state received,
// the statistics recorder takes the states in, and the controller lets go
// of the engine when asked and never frees it.
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;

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
