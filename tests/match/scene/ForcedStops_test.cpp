// The forced tactics stops: the engine asks for a change as it makes an
// injury of a side the computer does not play, up to a minute before the
// injury is shown; the stop opens only once the display reaches it, the
// view opens as at a break (with the overview panel, the skip overlay
// gone) and the match waits until the stop is closed.
#include "match/day/MatchdayEvents.h"
#include "match/scene/MatchOverlayPanels.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInjuries.h"
#include "support/ControllerScene.h"

#include <gtest/gtest.h>

using namespace ME;
using testsupport::ControllerScene;

namespace {

struct Heard {
    std::vector<std::string> seen;
    void Injured(const MatchdayEvent::OnPlayerInjured&) { seen.push_back("injured"); }
    void View(const MatchdayEvent::ChangeView& e) {
        if (e.matchview() == MatchView::Tactics) seen.push_back("tactics view");
    }
};

}  // namespace

// The request is made here as the engine makes it for an injury of the
// user's side (the built-in fixture's matches have no injuries): while the
// engine generates far ahead of the display. Seed 12: the first from 7 on
// whose incident the display reaches with no stop of the match's own first.
TEST_F(ControllerScene, AnInjuryStopsTheMatchWhenTheDisplayReachesIt) {
    startMatch(12, 3, 1);
    cMatch& m = *controller->SoccerEngine()->match;
    ASSERT_TRUE(FrameLoop::Instance().RunUntil(
        [&] { return controller->hasKickedOff() && m.stateHistory.back()->time > controller->MatchTime() + 20.0f; },
        100000, 1.0 / 30.0));
    auto panels = std::make_shared<MatchOverlayPanels>();
    controller->overlayPanels = panels;
    Heard heard;
    context.events.AddListener(&heard, &Heard::Injured);
    context.events.AddListener(&heard, &Heard::View);
    m.tacticsChangeSuggested = meConst::Tactics::eRequestType::Injury;
    // The engine makes its states in the frame's steps: the request belongs
    // to the newest state made then.
    const float before = m.stateHistory.back()->time;
    frame();
    EXPECT_FALSE(m.isTacticsChangeSuggested());  // taken from the engine
    float incident = -1.0f;
    for (const auto& s : m.stateHistory)
        if (s->time >= before && incident < 0.0f) incident = s->time;
    ASSERT_GT(incident, controller->MatchTime() + 10.0f);
    bool stopped = false;
    for (int n = 0; n < 20'000 && !stopped; ++n) {
        ASSERT_FALSE(controller->tacticsOpen()) << "a stop before the incident at " << controller->MatchTime();
        frame();
        stopped = controller->injuredPlayer();
    }
    context.events.RemoveListener(&heard, &Heard::Injured);
    context.events.RemoveListener(&heard, &Heard::View);
    ASSERT_TRUE(stopped);
    EXPECT_GE(controller->MatchTime(), incident);
    EXPECT_LT(controller->MatchTime(), incident + 2.0f);
    EXPECT_TRUE(controller->tacticsOpen());
    EXPECT_FALSE(controller->matchRunning());
    EXPECT_FALSE(m.forceSub);  // left alone: it would change the match
    EXPECT_EQ(heard.seen, std::vector<std::string>{"tactics view"});
    // The overview panel with the match UI's tactics screen; no half-time sequence.
    EXPECT_EQ(panels->asked(), (std::vector<std::string>{"show overview", "tactics screen"}));
    EXPECT_FALSE(controller->skipButtonShown());
    // Held for a while, the engine makes nothing; confirmed unchanged, the match goes on.
    const std::size_t messages = controller->messages();
    for (int n = 0; n < 30; ++n) frame();
    EXPECT_EQ(controller->messages(), messages);
    controller->ConfirmTacticChanges();
    EXPECT_FALSE(controller->injuredPlayer());
    for (int n = 0; n < 60; ++n) frame();
    EXPECT_GT(controller->messages(), messages);
}

// A batch run (the engine's speed-through switch) closes each forced stop
// itself half a second after it opens; and the match server's word that it
// opened a tactics pause marks the engine's request as the server's.
TEST_F(ControllerScene, ABatchRunClosesItsForcedStopsAndTheServerCanOpenOne) {
    startMatch(12, 3, 1);
    cMatch& m = *controller->SoccerEngine()->match;
    ASSERT_TRUE(FrameLoop::Instance().RunUntil(
        [&] { return controller->hasKickedOff() && m.stateHistory.back()->time > controller->MatchTime() + 20.0f; },
        100000, 1.0 / 30.0));
    MatchDebugSettings::Instance().debugSpeedThrough = true;
    m.tacticsChangeSuggested = meConst::Tactics::eRequestType::Injury;
    bool stopped = false;
    for (int n = 0; n < 20'000 && !stopped; ++n) {
        frame();
        stopped = controller->tacticsOpen();
    }
    ASSERT_TRUE(stopped);
    // Nobody answers: confirmed at half a second, the match runs again half
    // a second later.
    frame(0.3);
    EXPECT_TRUE(controller->injuredPlayer());
    frame(0.3);
    EXPECT_FALSE(controller->injuredPlayer());
    frame(0.3);
    frame(0.3);
    EXPECT_FALSE(controller->tacticsOpen());
    EXPECT_TRUE(controller->matchRunning());
    MatchDebugSettings::Instance().debugSpeedThrough = false;

    controller->TacticsOpened(1);
    EXPECT_EQ(m.tacticsChangeSuggested, meConst::Tactics::eRequestType::Server);
}

// A sending-off of the user's side opens the tactics tab over the overview
// panel once the display reaches it; once the change is made the panel
// goes, and only once. (Seed 1108, nobody answering: a home player is sent
// off after the half-time stop; the first such match of seeds 417 to 2400
// since a fall is cut where it ends and sideways speeds are braked hard;
// before, seed 1674, and seed 2474 before the runs that end moving and the
// long kick's touch were mended.)
TEST_F(ControllerScene, ASendingOffOpensTheTacticsTabUntilItsChangeIsDone) {
    startMatch(1108, 3, 1);
    auto panels = std::make_shared<MatchOverlayPanels>();
    controller->overlayPanels = panels;
    // Nothing to hide before a sending-off.
    controller->SetSendOffTacticsDone();
    EXPECT_TRUE(panels->asked().empty());
    bool stopped = false;
    bool halfTime = false;
    for (int n = 0; n < 40'000 && !stopped; ++n) {
        frame();
        stopped = controller->hasSentOffPlayer();
        // The half-time stop comes first: closed unchanged.
        if (!stopped && !halfTime && controller->tacticsOpen()) {
            halfTime = true;
            controller->ConfirmTacticChanges();
        }
    }
    EXPECT_TRUE(halfTime);
    ASSERT_TRUE(stopped) << "no sending-off by " << controller->MatchTime();
    EXPECT_TRUE(controller->playerSentOff());
    EXPECT_FALSE(controller->injuredPlayer());
    EXPECT_TRUE(controller->tacticsOpen());
    EXPECT_FALSE(controller->matchRunning());
    // After the half-time sequence, the overview panel with the tactics tab.
    std::vector<std::string> asked = panels->asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(asked.end() - 2, asked.end()),
              (std::vector<std::string>{"show overview", "tactics tab"}));
    controller->SetSendOffTacticsDone();
    EXPECT_FALSE(controller->hasSentOffPlayer());
    controller->SetSendOffTacticsDone();
    asked.push_back("hide overview");
    EXPECT_EQ(panels->asked(), asked);
    controller->ConfirmTacticChanges();
    for (int n = 0; n < 60; ++n) frame();
    EXPECT_TRUE(controller->matchRunning());
}
