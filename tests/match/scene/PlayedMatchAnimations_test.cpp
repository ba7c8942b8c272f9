// A played match through the scene controller with the players' timelines
// shown: what reaches the models' animators happens when the display shows
// it, the name labels follow the play, the ball's path line trails the ball,
// and the match is still the runner's.
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;

namespace {

// Notes each trigger with the display time and the state on display when it came.
class StampedCalls : public MatchAnimationCalls {
public:
    struct Stamp {
        std::string model, trigger;
        float time = 0.0f;
        int state = 0;
    };
    const MatchSceneController* controller = nullptr;
    std::vector<Stamp> triggers;

    void SetTrigger(const std::string& model, const std::string& trigger) override {
        MatchAnimationCalls::SetTrigger(model, trigger);
        if (controller) triggers.push_back({model, trigger, controller->MatchTime(), controller->ShownEngineState()});
    }
};

bool IsCelebration(const std::string& t) { return t == "KneeSlide" || t == "ChestSlide" || t == "DoFlourish"; }
bool IsKeeperCall(const std::string& t) {
    return t == "Dropkick" || t == "LongThrow" || t == "ShortThrow" || t == "DivePrepare" || t == "StartDive";
}

}  // namespace

TEST_F(ControllerScene, APlayedMatchShowsItsTimelinesLabelsAndPathLine) {
    const auto withGoal = testsupport::FindRunnerMatches([](const testsupport::RunnerMatch& m) { return m.goals() > 0; },
                                                         1, testsupport::RunnerAnswers::ComputerManaged);
    ASSERT_EQ(withGoal.size(), 1u) << "no match with a goal";
    startMatch(withGoal.front().seed, 3, 1, PauseAnswers::ComputerManaged);
    auto calls = std::make_shared<StampedCalls>();
    calls->controller = controller;
    controller->animationCalls = calls;
    std::vector<std::pair<TeamID, int>> scorersShown;
    controller->playerScored = [&](int, TeamID side, int number) { scorersShown.emplace_back(side, number); };
    controller->StartSeController();

    int framesWithLabel = 0, pathSamples = 0;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (n % 5 != 0 || !controller->hasKickedOff() || controller->IsMatchOver()) continue;
        const MatchSceneVisuals& v = *controller->visuals();
        // One name a side at most, and only while a player has the ball.
        const PresentationFrame f = controller->Frame();
        int shownLabels = 0;
        for (bool home : {true, false}) {
            int side = 0;
            for (int number = 1; number <= 16; ++number) side += v.GetPlayerVisual(number, home)->nameShown ? 1 : 0;
            EXPECT_LE(side, 1);
            shownLabels += side;
        }
        if (shownLabels > 0) {
            ++framesWithLabel;
            EXPECT_NE(f.shown->playerOnBall, 0);
        }
        // The path line starts at the ball at the display time.
        const std::vector<Vector3>& path = v.ballPathLine();
        ASSERT_FALSE(path.empty());
        EXPECT_LE(path.size(), MatchSceneVisuals::BALL_PATH_POINTS);
        const Vector3 ball = MatchSceneVisuals::PitchToScene(v.ballPos().x, v.ballPos().y, v.ballPos().z);
        EXPECT_NEAR(path.front().x, ball.x, 1e-4f);
        EXPECT_NEAR(path.front().z, ball.z, 1e-4f);
        ++pathSamples;
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), withGoal.front().hash);
    EXPECT_GT(framesWithLabel, 0);
    EXPECT_GT(pathSamples, 0);

    // Celebrations come with a goal on display, after it was scored; dives,
    // kicks and throws go to the keepers.
    const cMatch& m = *controller->SoccerEngine()->match;
    std::vector<std::string> keepers;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const auto& positions = m.teams.at(side)->teamPos;
        if (auto it = positions.find(1); it != positions.end() && it->second)
            keepers.push_back(controller->visuals()->GetPlayerVisual(it->second->playerNum, side == TeamID::HOME)->name);
    }
    ASSERT_EQ(keepers.size(), 2u);
    int celebrations = 0, keeperCalls = 0;
    for (const StampedCalls::Stamp& s : calls->triggers) {
        if (IsCelebration(s.trigger)) {
            ++celebrations;
            bool afterAGoal = false;
            for (const auto& g : m.goalsScored) afterAGoal = afterAGoal || (g->time <= s.time && s.time < g->time + 35.0f);
            EXPECT_TRUE(afterAGoal) << s.model << " " << s.trigger << " at " << s.time;
        }
        if (IsKeeperCall(s.trigger)) {
            ++keeperCalls;
            EXPECT_TRUE(s.model == keepers[0] || s.model == keepers[1]) << s.model << " " << s.trigger;
        }
    }
    EXPECT_GT(celebrations, 0);
    EXPECT_GT(keeperCalls, 0);
    // The scorer's name was shown (and announced) at the goal.
    EXPECT_FALSE(scorersShown.empty());
}
