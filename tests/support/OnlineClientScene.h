#pragma once
// A match scene in the online client's role: the state messages of a match
// the headless scene controller played in the server's role (as the match
// server's engine writes them), and a client engine made from the same
// record as the network client makes it, shown by a second controller in
// the online client's role in a multiplayer match.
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

namespace testsupport {

struct OnlineClientScene : ControllerScene {
    // The client's statistics recorder: counts the states it is given.
    struct StatesCounted : ME::cMatch::StatChangeRecorder {
        int states = 0;
        void ProcessStatChanges(ME::cState*) override { ++states; }
    } statistics;
    std::vector<std::vector<std::uint8_t>> messages;
    // Each message's state: its start, its engine state and the one before it.
    struct SentState {
        float time = 0.0f;
        int engineState = 0;
        int previous = 0;
    };
    std::vector<SentState> sentStates;
    std::shared_ptr<ME::SeFixtureInfo> clientRecord;
    std::unique_ptr<ME::SeController> clientController;
    std::unique_ptr<ME::cSoccerEngine> clientEngine;
    ME::MatchSceneController* client = nullptr;
    ME::MatchSceneController* server = nullptr;

    // The server's side: `seed` played by the controller until `count`
    // state messages are written (or the match ends), its pauses answered
    // as `answers` says.
    void playServerMatch(int seed, std::size_t count, ME::PauseAnswers answers = ME::PauseAnswers::Unattended) {
        ASSERT_NO_FATAL_FAILURE(startMatch(seed, 3, 1, answers));
        controller->onMessage = [this](std::span<const std::uint8_t> bytes, const ME::cState* state) {
            if (!state) return;
            messages.emplace_back(bytes.begin(), bytes.end());
            sentStates.push_back({state->time, state->engineState, state->prevEngineState});
        };
        for (int n = 0; n < 40000 && messages.size() < count && !controller->matchFinished(); ++n) {
            if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
            frame(0.1);
        }
        controller->onMessage = nullptr;
        controller->SetEnabled(false);
        server = controller;
    }
    // The client of a multiplayer match, on the home side.
    void startClient(int seed) {
        context.SetIsMultiplayerMatch(true);
        clientRecord = std::make_shared<ME::SeFixtureInfo>();
        clientRecord->fixtureInfo->seed = seed;
        clientController = std::make_unique<ME::SeController>(clientRecord.get());
        clientEngine = std::make_unique<ME::cSoccerEngine>(seed, clientController.get(), ME::cSoccerEngine::OnlineClient{});
        clientEngine->match->statRecorder = &statistics;
        client = GameObject::Create("OnlineController")->AddComponent<ME::MatchSceneController>();
        client->userSide = ME::TeamID::HOME;
        // Nobody at the device: the display does not wait at the pauses.
        client->holdAtUserPauses = false;
        client->StartOnlineClient(*clientEngine, clientRecord);
        ASSERT_TRUE(client->started());
    }
    ME::cMatch& clientMatch() { return *clientEngine->match; }
    ~OnlineClientScene() override {
        if (client) client->LeaveOnlineClient();
    }
};

}  // namespace testsupport
