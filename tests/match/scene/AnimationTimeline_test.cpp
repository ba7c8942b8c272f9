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
#include "support/ClipTable.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <cstdio>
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
    MatchAnimationTimeline timeline{visuals, calls};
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

namespace {

// The action layers of the model, as "weight L W", "play L T", "clip SLOT NAME" and "mirror on/off".
std::vector<std::string> layerCalls(Calls& calls, const std::string& model) {
    std::vector<std::string> out;
    char buf[96];
    for (const Calls::Call& c : calls.CallsTo(model)) {
        if (c.kind == Calls::Kind::LayerWeight) {
            std::snprintf(buf, sizeof buf, "weight %s %.2f", c.name.c_str(), c.value);
        } else if (c.kind == Calls::Kind::PlayState && c.name == "Current Action") {
            std::snprintf(buf, sizeof buf, "play %d %.2f", int(c.value), c.time);
        } else if (c.kind == Calls::Kind::OverrideClip) {
            std::snprintf(buf, sizeof buf, "clip %s %s", c.name.c_str(), c.clip.c_str());
        } else if (c.kind == Calls::Kind::Bool && c.name == "UseLeftFoot") {
            std::snprintf(buf, sizeof buf, "mirror %s", c.value != 0.0f ? "on" : "off");
        } else {
            continue;
        }
        out.emplace_back(buf);
    }
    calls.ClearCalls();
    return out;
}

// Kicks whose clips last 2 s and hold one weight all through.
struct LayerScene : TimelineScene {
    cliptest::ScopedClipTable clips{{cliptest::clip("Pass_Short").length(2).speed(1).constantWeight(0.3f).maxLayerWeight(0.5f),
                                     cliptest::clip("Shoot").length(2).speed(1).constantWeight(0.8f)}};
};

}  // namespace

// Of the due layer requests the best weighted shows on the current action's
// layer and the best one met before it (scanning from the newest) on the
// previous action's; the clip goes into its slot only when it changes, the
// weight is the curve's times the clip's maximum, and the engine's requests
// keep their own weights.
TEST_F(LayerScene, TheBestWeightedDueRequestsShowOnTheActionLayers) {
    const Ref<cPlayerAnimation> pass = queue(PlayerAnimation::PASS_SHORT, 10.0f);
    const Ref<cPlayerAnimation> shot = queue(PlayerAnimation::SHOOT, 10.5f);
    shot->mirror = true;
    // Nothing due: both layers go to 0 on the first frame, then nothing is asked.
    timeline.UpdateAllPlayerAnimations(match, 9.0f);
    EXPECT_EQ(layerCalls(*calls, model), (std::vector<std::string>{"weight 7 0.00", "weight 8 0.00"}));
    timeline.UpdateAllPlayerAnimations(match, 10.0f);
    EXPECT_TRUE(layerCalls(*calls, model).empty());
    // Both due, the shot (0.8) later in the list: met first, so the pass is never "before" it.
    timeline.UpdateAllPlayerAnimations(match, 11.0f);
    EXPECT_EQ(layerCalls(*calls, model), (std::vector<std::string>{"clip 0_EmptyAction Shoot", "mirror on",
                                                                   "weight 8 0.80", "play 8 0.25"}));
    timeline.UpdateAllPlayerAnimations(match, 11.5f);
    EXPECT_EQ(layerCalls(*calls, model), (std::vector<std::string>{"mirror on", "weight 8 0.80", "play 8 0.50"}));
    const MatchAnimationTimeline::ActionLayers* layers = timeline.actionLayers(TeamID::HOME, player->playerNum);
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->current.playing);
    EXPECT_EQ(layers->current.request, shot->listOrder);
    EXPECT_FALSE(layers->previous.playing);
    EXPECT_EQ(layers->startPositions.count(shot->listOrder), 1u);
    EXPECT_EQ(pass->currentWeight, 0.0f);
    EXPECT_EQ(shot->currentWeight, 0.0f);
    EXPECT_FALSE(shot->hasStartPos);
    EXPECT_EQ(player->currActionLayerWeight, -1.0f);

    // The other order: the pass (0.3) met first, then beaten by the shot.
    player->animationList.clear();
    const Ref<cPlayerAnimation> shot2 = queue(PlayerAnimation::SHOOT, 20.0f);
    const Ref<cPlayerAnimation> pass2 = queue(PlayerAnimation::PASS_SHORT, 20.5f);
    timeline.UpdateAllPlayerAnimations(match, 21.0f);
    EXPECT_EQ(layerCalls(*calls, model),
              (std::vector<std::string>{"clip 0_PrevAction Pass_Short", "mirror off", "weight 7 0.15", "play 7 0.25",
                                        "mirror off", "weight 8 0.80", "play 8 0.50"}));
    EXPECT_EQ(layers->previous.request, pass2->listOrder);
    EXPECT_EQ(layers->current.request, shot2->listOrder);
    // Past their clips both layers fade out at once, and stay out.
    timeline.UpdateAllPlayerAnimations(match, 23.0f);
    EXPECT_EQ(layerCalls(*calls, model), (std::vector<std::string>{"weight 7 0.00", "weight 8 0.00"}));
    timeline.UpdateAllPlayerAnimations(match, 23.1f);
    EXPECT_TRUE(layerCalls(*calls, model).empty());
}

// In fast mode the animators are left alone, but the state kinds still play.
TEST_F(LayerScene, FastModeLeavesTheLayersAlone) {
    queue(PlayerAnimation::SHOOT, 10.0f);
    queue(PlayerAnimation::FALL_OVER, 10.0f);
    timeline.SetFastMode(true);
    timeline.UpdateAllPlayerAnimations(match, 11.0f);
    for (const Calls::Call& c : calls->CallsTo(model))
        EXPECT_TRUE(c.kind == Calls::Kind::Trigger || (c.kind == Calls::Kind::Bool && c.name != "UseLeftFoot")) << c.name;
    EXPECT_EQ(asked(), std::vector<std::string>{"trigger FallOver"});
    timeline.SetFastMode(false);
    timeline.UpdateAllPlayerAnimations(match, 11.0f);
    EXPECT_EQ(layerCalls(*calls, model), (std::vector<std::string>{"clip 0_EmptyAction Shoot", "mirror off",
                                                                   "weight 8 0.80", "play 8 0.50", "weight 7 0.00"}));
}
