// A played match through the scene controller with the players' timelines
// shown: what reaches the models' animators happens when the display shows
// it, the name labels follow the play, the ball's path line trails the ball,
// and the match is still the runner's.
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchModelBuilder.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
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
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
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

namespace {

// Animators whose models have palms at a fixed place and that show a release
// for the models named.
class HandsCalls : public MatchAnimationCalls {
public:
    std::vector<std::string> releasing;
    static Vector3 PalmAt(const std::string& bone) { return bone == "LeftPalm" ? Vector3(1, 2, 3) : Vector3(4, 5, 6); }
    std::optional<Vector3> BonePosition(const std::string&, const std::string& bone) const override {
        return PalmAt(bone);
    }
    bool CurrentStateHasTag(const std::string& model, int layer, const std::string& tag) const override {
        return layer == 0 && tag == "GKReleasing" &&
               std::find(releasing.begin(), releasing.end(), model) != releasing.end();
    }
};

}  // namespace

// The ball in a holder's hands sits in the palm of the hand his animation
// uses; a diving keeper is not marked as holding; a release once his
// animation shows it, and the ball leaves the palm in the first frame
// without a holder. Seed 9: the first from 7 on whose match shows a hold
// and its release at this speed.
TEST_F(ControllerScene, TheBallInHandsSitsInThePalmUntilItIsReleased) {
    startMatch(9, 3, 1);
    auto calls = std::make_shared<HandsCalls>();
    MatchSceneVisuals mine(calls, 1u);
    auto holderNow = [&]() -> MatchSceneVisuals::PersonVisual* {
        const PresentationFrame f = controller->Frame();
        cPlayer* p = f.match->ball->getPlayerAbs(f.time);
        return p ? mine.GetPlayerVisual(p->playerNum, p->team->homeAway == TeamID::HOME) : nullptr;
    };
    auto step = [&] {
        frame();
        mine.UpdateBallPlayersAndOfficials(controller->Frame());
    };
    // Up to the first frame with the ball in someone's hands.
    MatchSceneVisuals::PersonVisual* holder = nullptr;
    for (int n = 0; n < 200'000 && !holder && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        holder = holderNow();
    }
    ASSERT_NE(holder, nullptr) << "nobody took the ball in his hands";
    // Diving, he is not marked as holding.
    mine.MakePlayerDiveHigh(*holder, false);
    mine.UpdateBallPlayersAndOfficials(controller->Frame());
    EXPECT_FALSE(holder->holdingBall);
    mine.ResetPlayerAnimationFlags(*holder);
    mine.UpdateBallPlayersAndOfficials(controller->Frame());
    ASSERT_TRUE(holder->holdingBall);
    EXPECT_TRUE(calls->GetBool(holder->name, "HoldBall"));
    EXPECT_EQ(mine.ballVisual()->transform()->position(), HandsCalls::PalmAt("RightPalm"));
    // A mirrored animation holds it in the left hand.
    calls->SetBool(holder->name, "MirrorAnim", true);
    mine.UpdateBallPlayersAndOfficials(controller->Frame());
    EXPECT_EQ(mine.ballVisual()->transform()->position(), HandsCalls::PalmAt("LeftPalm"));
    EXPECT_FALSE(holder->releasingBall);
    calls->releasing.push_back(holder->name);
    mine.UpdateBallPlayersAndOfficials(controller->Frame());
    EXPECT_TRUE(holder->releasingBall);
    // The first frame without a holder: the hold and the release are over.
    for (int n = 0; n < 200'000 && holderNow() == holder; ++n) step();
    ASSERT_NE(holderNow(), holder);
    if (!holderNow()) {
        EXPECT_FALSE(holder->holdingBall);
        EXPECT_FALSE(holder->releasingBall);
        EXPECT_FALSE(calls->GetBool(holder->name, "HoldBall"));
        EXPECT_NE(mine.ballVisual()->transform()->position(), HandsCalls::PalmAt("LeftPalm"));
    }
}

// The models of a match: every player of both team records (the away
// keeper known by his preferred position), then the officials; a line-up
// change builds each side's line-up again, the bench below the pitch.
TEST_F(ControllerScene, TheMatchAsksForItsModelsAndRebuildsTheLineUps) {
    using T = MatchModelBuilder::PitchPlayerType;
    startMatch(3, 3, 1);
    auto builder = std::make_shared<MatchModelBuilder>();
    controller->modelBuilder = builder;
    controller->StartSeController();
    const SeFixtureInfo& fixture = *context.Fixture()->SeFixture;
    const std::vector<MatchModelBuilder::Build>& builds = builder->builds();
    ASSERT_EQ(builds.size(), 36u);
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 16; ++i) {
            const MatchModelBuilder::Build& b = builds[static_cast<std::size_t>(16 * s + i)];
            const auto& team = s == 0 ? fixture.fixtureInfo->home : fixture.fixtureInfo->away;
            const auto& record = *team->players[static_cast<std::size_t>(i + 1)];
            EXPECT_EQ(b.object, (s == 0 ? "PlayerModelHome" : "PlayerModelAway") + std::to_string(i));
            EXPECT_EQ(b.playerId, record.id);
            EXPECT_EQ(b.playerIndex, i + 1);
            const T keeper = s == 0 ? (i == 0 ? T::HOME_GOALKEEPER : T::HOME_PLAYER)
                                    : ((record.preferredPosition & 1) ? T::AWAY_GOALKEEPER : T::AWAY_PLAYER);
            EXPECT_EQ(b.type, keeper);
        }
    EXPECT_EQ(builds[32].type, T::REFEREE);
    EXPECT_EQ(builds[33].type, T::LINESMAN);
    EXPECT_EQ(builds[34].type, T::LINESMAN);
    EXPECT_EQ(builds[35].type, T::PHYSIO);

    builder->ClearBuilds();
    controller->UpdatePlayerVisuals();
    ASSERT_EQ(builds.size(), 32u);
    for (const MatchModelBuilder::Build& b : builds) {
        const bool home = b.team == TeamID::HOME;
        const GameObject& model = *controller->visuals()->GetPlayerVisual(b.playerIndex, home)->object;
        EXPECT_EQ(b.object, model.name);
        if (b.playerIndex > 11) {
            EXPECT_EQ(model.transform()->localPosition().y, -100.0f) << b.object;
        }
    }
}

namespace {

// Animators with clips: the home number 1's controller, and another model's
// whose clips must not be read.
class ClipCalls : public MatchAnimationCalls {
public:
    std::vector<Clip> AnimationClips(const std::string& model) const override {
        if (model == "PlayerModelAway0") return {{"KeeperKick", {{"Delay", 9.0f}}}};
        if (model != "PlayerModelHome0") return {};
        return {{"Idle", {{"Footstep", 0.1f}}},
                {"KeeperKick", {{"Footstep", 0.2f}, {"Delay", 0.45f}, {"Delay", 0.8f}}},
                {"Volley", {{"Delay", 0.3f}}},
                {"KeeperKick", {{"Delay", 0.6f}}}};
    }
};

}  // namespace

// Set-up reads the contact delays once the models stand: the first "Delay"
// of each clip of the home number 1's animator, an entry already held kept;
// the engine's keeper kick then starts that early. Without models nothing is
// read.
TEST_F(ControllerScene, TheContactDelaysComeFromTheFirstDelayOfEachClipOfTheHomeNumberOne) {
    auto& table = SeController::animationDelays;
    const auto saved = table;
    table.clear();
    table["Volley"] = 0.25f;
    startMatch(3, 3, 1);
    controller->animationCalls = std::make_shared<ClipCalls>();
    controller->modelBuilder = nullptr;
    controller->StartSeController();
    EXPECT_EQ(table.count("KeeperKick"), 0u) << "no models, no animators to read";

    controller->modelBuilder = std::make_shared<MatchModelBuilder>();
    controller->StartSeController();
    const std::map<std::string, float> expected{{"KeeperKick", 0.45f}, {"Volley", 0.25f}};
    EXPECT_EQ(table, expected);
    EXPECT_EQ(SeController::GetAnimationDelay(PlayerAnimation::KEEPER_KICK), 0.45f);
    table = saved;
}
