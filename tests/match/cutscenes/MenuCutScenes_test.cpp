// The cut-scenes shown outside the match, with an app that notes what it
// was asked: the division crests, the division cut-scene's end by skip and
// by its timeline's end, inside and outside the match flow, the training
// drill's track, the level-up celebration and the star-player reveals.
#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "match/cutscenes/MenuPlayerCutScenes.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

namespace {

using GVX::DivisionUpdate;

// It overrides only the match-loaded answer. The list of requests the tests compare comes from
// asked(), which it inherits.
struct NotingApp : MenuCutSceneApp {
    bool matchLoaded = false;
    bool MatchSceneLoaded() const override { return matchLoaded; }
};

// The app is installed through a static call, so it reaches the scenes without being passed to
// them. The destructor installs null so that no test leaves its app behind for the next. A test
// that swaps in a new app must call Install again, since assigning the member alone changes
// nothing.
struct MenuScenes : testsupport::ManualFrames {
    std::shared_ptr<NotingApp> app = std::make_shared<NotingApp>();
    MenuScenes() { MenuCutSceneApp::Install(app); }
    ~MenuScenes() override { MenuCutSceneApp::Install(nullptr); }

    // An object with a timeline of `seconds` whose root tracks are groups
    // with `children` child tracks each.
    static GameObject* WithTimeline(const std::string& name, float seconds,
                                    const std::vector<std::pair<std::string, int>>& groups) {
        GameObject* obj = GameObject::Create(name);
        auto asset = std::make_shared<TimelineAsset>();
        // The tracks carry no clips here, so the length is given outright.
        asset->fixedDuration = seconds;
        for (const auto& [group, children] : groups) {
            auto g = std::make_shared<TimelineTrack>();
            g->name = group;
            // A group asked for with no children becomes a plain animation track, which is then
            // itself the thing to mute, as in the level-up test.
            g->kind = children > 0 ? TrackKind::Group : TrackKind::Animation;
            for (int i = 0; i < children; ++i) {
                auto c = std::make_shared<TimelineTrack>();
                c->name = group + std::to_string(i);
                g->children.push_back(c);
            }
            asset->rootTracks.push_back(g);
        }
        auto* d = obj->AddComponent<PlayableDirector>();
        d->playableAsset = asset;
        d->Stop();  // stopped until the cut-scene plays it
        return obj;
    }
    // Flattens the mute flags in track order, so one comparison checks the chosen track and all
    // its neighbours.
    static std::vector<bool> Muted(const std::vector<std::shared_ptr<TimelineTrack>>& tracks) {
        std::vector<bool> m;
        for (const auto& t : tracks) m.push_back(t->muted);
        return m;
    }
};

TEST(DivisionCrests, OldAndNewCrestsFollowTheAccountsDivision) {
    using P = DivisionUpdate::PromotionType;
    // Each pair is the old crest, then the new. The new one is the division plus one in all three
    // cases: division 3 gives 4. The old one lies a step above it after a relegation (5) and a
    // step below it after a promotion (3) or a title.
    EXPECT_EQ(GVX::PostMatchCutscene::DivisionCrests(P::Relegation, 3), std::make_pair(5, 4));
    EXPECT_EQ(GVX::PostMatchCutscene::DivisionCrests(P::Promotion, 3), std::make_pair(3, 4));
    EXPECT_EQ(GVX::PostMatchCutscene::DivisionCrests(P::Champions, 1), std::make_pair(1, 2));
    // The first person's name has no number; later ones carry theirs in brackets after a space.
    EXPECT_EQ(GVX::PostMatchCutscene::ModelRootPath(0), "CutscenePlayerModular/PlayerPivot/PlayerCenter/PlayerModel NEW");
    EXPECT_EQ(GVX::PostMatchCutscene::ModelRootPath(3),
              "CutscenePlayerModular (3)/PlayerPivot/PlayerCenter/PlayerModel NEW");
}

TEST_F(MenuScenes, SkipAndTheNaturalEndRunTheSameEndAndOnlyOutsideTheMatchCompleteTheFlowStep) {
    struct Case {
        bool skip, matchLoaded;
        std::vector<std::string> end;
    };
    // Compared as a whole list, so the order of these requests counts as well as their presence.
    const std::vector<std::string> outside = {"unload RelegatedScene", "cut-scene ended", "main screen shown", "flow step"};
    for (const Case& c : {Case{true, false, outside}, Case{false, false, outside},
                          Case{false, true, {"main scene post match"}}}) {
        // A failure is labelled with two digits, skip then match loaded: "10" is a skip outside
        // the match.
        SCOPED_TRACE(std::to_string(c.skip) + std::to_string(c.matchLoaded));
        // A new app for each case starts with an empty list of requests, and its match flag is set
        // before the scene can ask for it.
        app = std::make_shared<NotingApp>();
        app->matchLoaded = c.matchLoaded;
        MenuCutSceneApp::Install(app);
        GameObject* obj = WithTimeline("RelegationScenePrefab", 1.0f, {});
        // Builds the eleven model roots at the paths ModelRootPath gives, numbers 0 to 10. They
        // stand before InitialiseScene runs, which has to find them all.
        for (int i = 0; i < 11; ++i) {
            GameObject* person = GameObject::Create(i == 0 ? "CutscenePlayerModular"
                                                           : "CutscenePlayerModular (" + std::to_string(i) + ")",
                                                    obj->transform());
            GameObject* pivot = GameObject::Create("PlayerPivot", person->transform());
            GameObject* centre = GameObject::Create("PlayerCenter", pivot->transform());
            GameObject::Create("PlayerModel NEW", centre->transform());
        }
        auto* scene = obj->AddComponent<GVX::RelegationScene>();
        scene->InitialiseScene();
        EXPECT_EQ(scene->playerSceneModels.size(), 11u);
        EXPECT_EQ(app->asked(), (std::vector<std::string>{"dress 11", "skip shown", "cut-scene started"}));
        // Without a skip, forty frames of a thirtieth of a second pass about 1.33 seconds, beyond
        // the timeline's one second.
        if (c.skip) scene->SkipAmimation();
        else
            for (int n = 0; n < 40; ++n) frame(1.0 / 30.0);
        std::vector<std::string> expected = {"dress 11", "skip shown", "cut-scene started"};
        // The opening requests stay in the expected list, so an ending that ran twice would fail
        // the comparison.
        expected.insert(expected.end(), c.end.begin(), c.end.end());
        EXPECT_EQ(app->asked(), expected);
        Object::Destroy(obj);
        frame();
    }
}

TEST_F(MenuScenes, TheTrainingCardChoosesTheDrillTrack) {
    struct Case {
        int card;
        int child;
    };
    // Card numbers don't follow track order: 22 opens child 2 but 19 opens child 4. The unknown
    // card 99 and -1 fall back to child 0.
    for (const Case& c : {Case{22, 2}, Case{0, 0}, Case{7, 1}, Case{12, 3}, Case{19, 4}, Case{99, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.card);
        GameObject* obj = WithTimeline("TrainingCutScene", 1.0f, {{"TrainingAnimations", 5}});
        auto* training = obj->AddComponent<GVX::TrainingCutScene>();
        ASSERT_TRUE(training->InitialiseScene(c.card));
        // All muted but one: card 12 expects true, true, true, false, true.
        std::vector<bool> expected(5, true);
        expected[static_cast<std::size_t>(c.child)] = false;
        EXPECT_EQ(Muted(training->trackAssets), expected);
        training->director->Stop();  // the end mutes it again
        EXPECT_EQ(Muted(training->trackAssets), std::vector<bool>(5, true));
        frame();
    }
    // Card 22 is accepted above, so the refusal here comes from the timeline having no drill
    // group.
    GameObject* bare = WithTimeline("TrainingCutScene", 1.0f, {});
    EXPECT_FALSE(bare->AddComponent<GVX::TrainingCutScene>()->InitialiseScene(22));
}

TEST_F(MenuScenes, StarPlayerRevealsUnmuteTheirTracksAndMuteThemAfter) {
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(16384), GVX::TopPlayerCutScene::AnimationType::Forward);
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(1), GVX::TopPlayerCutScene::AnimationType::GoalKeeper);
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(64), GVX::TopPlayerCutScene::AnimationType::Defender);
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(2048), GVX::TopPlayerCutScene::AnimationType::CentreMid);
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(4096), GVX::TopPlayerCutScene::AnimationType::Winger);
    // 3 is none of the positions above and falls back to Forward, although its lowest bit is the
    // goalkeeper's 1: the value is matched whole, not bit by bit.
    EXPECT_EQ(GVX::TopPlayerCutScene::SetAnimationType(3), GVX::TopPlayerCutScene::AnimationType::Forward);

    GameObject* top = WithTimeline("Top", 1.0f, {{"PlayerAnimations", 5}, {"PlayerWalkOuts", 3}});
    // Everything is muted first, so any open track afterwards is the reveal's doing.
    for (const auto& g : top->GetComponent<PlayableDirector>()->playableAsset->rootTracks)
        for (const auto& t : g->children) t->muted = true;
    auto* reveal = top->AddComponent<GVX::TopPlayerCutScene>();
    GVX::PlayerData centreForward;
    centreForward.Position = 16384;
    reveal->InitPlayer(centreForward);
    EXPECT_EQ(Muted(reveal->slowmotionTracks), (std::vector<bool>{true, true, true, true, false}));
    // Which walk-out plays is left open; only that exactly one does is checked.
    int walkOuts = 0;
    for (bool m : Muted(reveal->walkOutTracks)) walkOuts += !m;
    EXPECT_EQ(walkOuts, 1);
    reveal->OnPostAnimation();
    EXPECT_EQ(Muted(reveal->slowmotionTracks), std::vector<bool>(5, true));
    EXPECT_EQ(Muted(reveal->walkOutTracks), std::vector<bool>(3, true));

    GameObject* good = WithTimeline("Good", 1.0f, {{"PlayerAnimations", 4}});
    for (const auto& t : good->GetComponent<PlayableDirector>()->playableAsset->rootTracks[0]->children) t->muted = true;
    auto* goodReveal = good->AddComponent<GVX::GoodPlayerCutScene>();
    // An empty record is enough here, as the test asks only that one of the four tracks opens.
    goodReveal->InitPlayer({});
    int unmuted = 0;
    for (bool m : Muted(goodReveal->slowmotionTracks)) unmuted += !m;
    EXPECT_EQ(unmuted, 1);
    goodReveal->OnPostAnimation();
    EXPECT_EQ(Muted(goodReveal->slowmotionTracks), std::vector<bool>(4, true));
}

TEST_F(MenuScenes, TheLevelUpCelebrationLeavesOtherTracksAlone) {
    GameObject* obj = WithTimeline("LevelUp", 1.0f, {{"Jump&Punch", 0}, {"BackFlip", 0}, {"DolpinDive", 0},
                                                     {"RoundOff", 0}, {"Card", 0}});
    auto* d = obj->GetComponent<PlayableDirector>();
    // The card's track starts muted and must stay so; a choice that unmuted tracks outside the
    // celebrations would turn the last flag false.
    d->playableAsset->rootTracks[4]->muted = true;
    GVX::LevelUpCelebration::Choose(d, "DolpinDive");
    EXPECT_EQ(Muted(d->playableAsset->rootTracks), (std::vector<bool>{true, true, false, true, true}));
}

}  // namespace
