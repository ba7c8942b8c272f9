// The players' timelines at the display time: a request of a state kind
// reaches the player model's animator once the display passes its start,
// once; a move of the display's clock back re-arms the requests after it
// (a foul among them gets the player up first) and hard-resets the models;
// and the engine's requests and players are left as they were.
#include "match/scene/MatchAnimationTimeline.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ME;

namespace {

using Calls = MatchAnimationCalls;

struct TimelineScene : ::testing::Test {
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
    cMatch& match = *engine->match;
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    MatchSceneVisuals visuals{calls, 4u};
    MatchAnimationTimeline timeline{visuals};
    cPlayer* player = nullptr;
    std::string model;

    TimelineScene() {
        const cTeam& home = *match.teams.at(TeamID::HOME);
        for (const auto& [position, p] : home.teamPos)
            if (p && position != 1) {
                player = p;
                break;
            }
        model = visuals.GetPlayerVisual(player->playerNum, true)->name;
        timeline.Install(match);
    }
    ~TimelineScene() override { timeline.Uninstall(match); }

    Ref<cPlayerAnimation> queue(PlayerAnimation kind, float time) {
        Ref<cPlayerAnimation> r = makeRef<cPlayerAnimation>(kind, time);
        r->listOrder = ++player->animationsQueued;
        player->animationList.push_back(r);
        return r;
    }
    // The model's bools and triggers since the last look, as "name on/off" and "trigger name".
    std::vector<std::string> asked() {
        std::vector<std::string> out;
        for (const Calls::Call& c : calls->CallsTo(model)) {
            if (c.kind == Calls::Kind::Trigger) out.push_back("trigger " + c.name);
            if (c.kind == Calls::Kind::Bool && (c.name == "Fouled" || c.name == "IsInjured"))
                out.push_back(c.name + (c.value != 0.0f ? " on" : " off"));
        }
        calls->ClearCalls();
        return out;
    }
};

}  // namespace

TEST_F(TimelineScene, ARequestPlaysOnceWhenTheDisplayPassesItsStart) {
    const Ref<cPlayerAnimation> fall = queue(PlayerAnimation::FALL_OVER, 20.0f);
    // A kick's clip is blended on the action layers, not played as a call.
    queue(PlayerAnimation::PASS_SHORT, 19.0f);
    timeline.UpdateAllPlayerAnimations(match, 20.0f);
    EXPECT_TRUE(asked().empty());
    timeline.UpdateAllPlayerAnimations(match, 20.1f);
    EXPECT_EQ(asked(), std::vector<std::string>{"trigger FallOver"});
    timeline.UpdateAllPlayerAnimations(match, 21.0f);
    EXPECT_TRUE(asked().empty());
    // The engine's request and list are untouched.
    EXPECT_FALSE(fall->played);
    EXPECT_EQ(player->animationList.size(), 2u);
    EXPECT_EQ(player->lastAnimPlayed, nullptr);
}

TEST_F(TimelineScene, AResetReArmsTheRequestsAfterItsTime) {
    queue(PlayerAnimation::FOULED, 48.0f);
    queue(PlayerAnimation::FOULED, 52.0f);
    timeline.UpdateAllPlayerAnimations(match, 53.0f);
    EXPECT_EQ(asked(), (std::vector<std::string>{"Fouled on", "Fouled on"}));
    MatchSceneVisuals::PersonVisual& v = *visuals.GetPlayerVisual(player->playerNum, true);
    visuals.MakePlayerDoCelebration(v, 4);
    calls->ClearCalls();
    timeline.ResetPlayerAnimations(match, 50.0f);
    // The foul at 52 gets him up, then his marks are cleared; the one at 48 stays played.
    EXPECT_EQ(asked(), (std::vector<std::string>{"Fouled off", "Fouled off"}));
    EXPECT_FALSE(v.fouled);
    EXPECT_EQ(v.celebrationRole, MatchSceneVisuals::CelebrateRole::NONE);
    timeline.UpdateAllPlayerAnimations(match, 53.0f);
    EXPECT_EQ(asked(), std::vector<std::string>{"Fouled on"});
}

TEST_F(TimelineScene, TheHardResetSwitchesTheLayersOfShownModelsOnly) {
    MatchSceneVisuals::PersonVisual& v = *visuals.GetPlayerVisual(player->playerNum, true);
    auto plays = [&] {
        std::vector<std::string> out;
        for (const Calls::Call& c : calls->CallsTo(model))
            if (c.kind == Calls::Kind::PlayState) out.push_back(c.name + " " + std::to_string(int(c.value)));
        calls->ClearCalls();
        return out;
    };
    visuals.HardResetPlayerAnimators(v);
    EXPECT_TRUE(plays().empty());
    v.shown = true;
    visuals.HardResetPlayerAnimators(v);
    EXPECT_EQ(plays(), (std::vector<std::string>{"Movement 0", "Use Base Layer 1", "Use Base Layer 2"}));
}

// A substitute who comes on later gets the scene as the display reaches him.
TEST_F(TimelineScene, EveryPlayerOnThePitchHasTheScene) {
    timeline.UpdateAllPlayerAnimations(match, 0.0f);
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [position, p] : match.teams.at(side)->teamPos)
            if (p) {
                EXPECT_EQ(p->animationScene, &timeline.scene());
            }
    timeline.Uninstall(match);
    for (const auto& [number, p] : match.teams.at(TeamID::HOME)->players)
        if (p) {
            EXPECT_EQ(p->animationScene, nullptr);
        }
}
