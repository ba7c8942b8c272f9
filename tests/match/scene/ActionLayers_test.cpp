// A played match through the scene controller: the kicks, controls,
// headers and tackles of the players' timelines show on the current
// action's layer of their models' animators as the display passes them:
// the best-weighted due request's clip in its slot, at its normalised time,
// with its blend curve's weight; and the match is still the runner's.
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/player/cPlayerConstants.h"
#include "me/team/cTeam.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace ME;
using testsupport::ControllerScene;

namespace {

// Keeps what the current action's layer of each model was last asked, with
// the display time and the frame it was asked in.
class LayerCalls : public MatchAnimationCalls {
public:
    struct Shown {
        int frame = -1;
        float time = 0.0f, normalisedTime = 0.0f, weight = 0.0f;
        std::string clip;
    };
    const MatchSceneController* controller = nullptr;
    int frame = 0;
    std::map<std::string, Shown> current;
    int clipSwaps = 0, plays = 0;

    void SetLayerWeight(const std::string& model, int layer, float weight) override {
        if (layer == 8) current[model].weight = weight;
    }
    void PlayState(const std::string& model, const std::string& state, int layer, float normalisedTime) override {
        if (layer != 8 || state != "Current Action") return;
        Shown& s = current[model];
        ++plays;
        s.frame = frame;
        s.time = controller->MatchTime();
        s.normalisedTime = normalisedTime;
    }
    void OverrideClip(const std::string& model, const std::string& slot, const std::string& clip) override {
        if (slot != "0_EmptyAction") return;
        current[model].clip = clip;
        ++clipSwaps;
    }
};

// The due layer request that shows on the current action's layer at a
// time: the highest weight on its blend curve, the newest of equals.
const cPlayerAnimation* Best(const cPlayer& player, float time) {
    const cPlayerAnimation* best = nullptr;
    float highest = 0.0f;
    for (std::size_t i = player.animationList.size(); i-- > 0;) {
        const cPlayerAnimation& r = *player.animationList[i];
        if (!(r.time < time) || r.time < time - cPlayerConstants::STATE_LIFETIME ||
            !cPlayer::IsNonStateAnimation(r.animationID) || !r.clipData || !(r.clipData->PlayingLength() > 0.0f))
            continue;
        const float w = r.clipData->blendCurve.Evaluate((time - r.time) / r.clipData->PlayingLength());
        if (w > highest) {
            highest = w;
            best = &r;
        }
    }
    return best;
}

}  // namespace

TEST_F(ControllerScene, APlayedMatchShowsItsKicksOnTheActionLayer) {
    const int seed = 7;
    // At four times real speed a kick's clip lasts some frames.
    startMatch(seed, 1, 1, PauseAnswers::ComputerManaged);
    auto calls = std::make_shared<LayerCalls>();
    calls->controller = controller;
    controller->animationCalls = calls;
    controller->StartSeController();

    int shown = 0, checked = 0;
    std::map<std::string, int> kinds;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        calls->frame = n;
        frame();
        if (n % 3 != 0 || controller->IsInReplay()) continue;
        const cMatch& m = *controller->SoccerEngine()->match;
        const float now = controller->MatchTime();
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [position, player] : m.teams.at(side)->teamPos) {
                if (!player) continue;
                const std::string& model = controller->visuals()->GetPlayerVisual(player->playerNum, side == TeamID::HOME)->name;
                const LayerCalls::Shown* s = calls->current.contains(model) ? &calls->current[model] : nullptr;
                const bool playedNow = s && s->frame == n;
                if (playedNow && s->time != now) continue;  // the display moved after the layers were set
                const cPlayerAnimation* best = Best(*player, now);
                const float length = best ? best->clipData->PlayingLength() : 0.0f;
                const bool inClip = best && now <= best->time + length;
                ++checked;
                ASSERT_EQ(playedNow, inClip) << model << " at " << now;
                if (!inClip) continue;
                ++shown;
                ++kinds[cPlayerAnimation::Name(best->animationID)];
                const float t = (now - best->time) / length;
                EXPECT_NEAR(s->normalisedTime, t, 1e-5f) << model << " at " << now;
                EXPECT_NEAR(s->weight, best->clipData->blendCurve.Evaluate(t) * best->clipData->maxLayerWeight, 1e-5f);
                ASSERT_TRUE(best->clipData->clipReference);
                EXPECT_EQ(s->clip, best->clipData->clipReference->name) << model << " at " << now;
            }
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), testsupport::RunnerMatchOf(seed, testsupport::RunnerAnswers::ComputerManaged).hash);
    EXPECT_GT(checked, 10'000);
    EXPECT_GT(shown, 200);
    // Passes and ball controls at least, and a clip goes into the slot only when it changes.
    EXPECT_GE(kinds.size(), 2u);
    EXPECT_LT(calls->clipSwaps, calls->plays / 2);
}
