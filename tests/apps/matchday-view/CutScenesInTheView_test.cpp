// The cut-scenes in the window's match scene, checked as pixels under a
// virtual X server: a played match opens with the game intro, which the
// engine's line-up state starts: the look from behind a goal (its frame
// close, the goal line under it), the match details over the centre circle
// (the overlay's club logos asked for), then the teams' entrance (the crowd
// clapping as it begins), the two sides in their kits behind the
// officials, and last the line-up of both sides with the officials between
// them (the overlay's line-ups asked for, one transition at its end), all
// without an error on the console; the match ends with its post-match
// line-up, seen through the cut-scene camera with the pitch players
// hidden; a goal's celebration (started through the scene's seam,
// and by the goal of a played match) shows the scorer's side dressed in
// their kit in a huddle by the corner flag, moving as the timeline's
// celebration tracks pose them. With the window's overlay drawn over the
// picture, the match details show both clubs' badges in their colours and
// the line-up's signal brings the two line-up boxes in, while the rest of
// the overlay (the minimap) is away.
#include "MatchOverlay.h"
#include "WindowMatchScene.h"
#include "match/art/PitchArt.h"
#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/models/SkinnedMesh.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/scene/MatchCutScenes.h"
#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "platform/Debug.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using K = CutScenesController::eCutScene;

using viewtest::chroma;
using viewtest::distance;

struct CutScenesInTheView : viewtest::WindowMatchScene {
    void SetUp() override { StartMatch(5); }
    // One frame of the window: the loop, then the picture.
    void Frame() {
        Step();
        ShowPicture();
    }
    render::Texture Draw() { return Render(); }
    static void Save(const render::Texture& frame, const std::string& name) {
        WindowMatchScene::Save(frame, "cut-scenes-in-the-view", name);
    }
    // The bodies of the people of the playing cut-scene.
    static std::vector<SkinnedMesh*> People() {
        std::vector<SkinnedMesh*> out;
        if (const CutScenesController* d = CutScenesController::instance())
            for (SkinnedMesh* m : d->gameObject()->GetComponentsInChildren<SkinnedMesh>())
                if (m->gameObject()->name == "Player_Body") out.push_back(m);
        return out;
    }
    // How many of these pitch points (metres: along, across, up) the frame
    // shows in white (a line; or, with `throughNet`, a goal frame's pale
    // grey as the net in front of it dims it) within two pixels of where the
    // camera puts them.
    int WhiteAt(const render::Texture& frame, std::initializer_list<Vector3> pitchPoints, bool throughNet = false) {
        int white = 0;
        for (const Vector3& p : pitchPoints) {
            const Vector3 s = scene.camera().WorldToScreenPoint(art::PitchToScene(p.x, p.y, p.z));
            if (s.z <= 0 || s.x < 2 || s.y < 2 || s.x > W - 3 || s.y > H - 3) continue;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const Color c = frame.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
                    const float lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
                    found = throughNet ? lo > 0.4f && hi - lo < 0.1f : lo > 0.8f;
                }
            white += found;
        }
        return white;
    }
    // How many people of the frame show their shirt's colour where their chest is.
    int PeopleInTheirShirts(const render::Texture& frame) {
        int dressed = 0;
        for (SkinnedMesh* body : People()) {
            const render::MaterialPtr& kit = body->sharedMaterials().at(0);
            const Color worn = kit->GetColor("_ShirtPrimary");
            // Dressed: in a side's colours, not the model's plain white.
            if (worn.r > 0.95f && worn.g > 0.95f && worn.b > 0.95f) continue;
            const Color shirt = chroma(worn);
            const Vector3 chest = body->bones.at(2)->position();
            const Vector3 s = scene.camera().WorldToScreenPoint(chest);
            if (s.z <= 0 || s.x < 3 || s.y < 3 || s.x > W - 4 || s.y > H - 4) continue;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = distance(chroma(frame.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy)),
                                     shirt) < 0.3f;
            dressed += found;
        }
        return dressed;
    }
};

TEST_F(CutScenesInTheView, TheMatchEndsWithTheLineUpSeenThroughTheCutSceneCamera) {
    ME::MatchSceneController& c = match->controller();
    std::set<std::string> seen;
    bool postMatchSeen = false, playersHidden = true;
    int framesOfPostMatch = 0;
    for (int n = 0; n < 40000 && !match->finished(); ++n) {
        Frame();
        seen.insert(scene.seenThrough());
        const CutScenesController* d = CutScenesController::instance();
        if (!d || !d->IsPlaying() || std::string(scene.seenThrough()) != "cutscene") continue;
        for (const matchview::Placed& p : scene.placed()) playersHidden = playersHidden && p.kind != "player";
        if (d->Current == K::PrematchLineup) {
            EXPECT_LT(c.MatchTime(), 30.0f) << "the line-up is seen only as the game intro's last look";
        }
        if ((d->Current == K::PostMatchDraw || d->Current == K::PostMatchWin) && ++framesOfPostMatch == 45) {
            postMatchSeen = true;
            const render::Texture frame = Draw();
            Save(frame, "post-match.png");
            ASSERT_EQ(People().size(), 11u);  // both sides' five and the referee
            EXPECT_GE(PeopleInTheirShirts(frame), 6) << "the two sides in their kits";
        }
    }
    EXPECT_TRUE(c.matchFinished());
    EXPECT_TRUE(c.cutScenes->asked().size() >= 2 && c.cutScenes->asked().front() == "intro");
    EXPECT_TRUE(postMatchSeen);
    EXPECT_TRUE(playersHidden) << "the pitch players are not drawn while a cut-scene plays";
    EXPECT_TRUE(seen.contains("live"));
    EXPECT_FALSE(CutScenesController::instance() && CutScenesController::instance()->IsPlaying());
}

TEST_F(CutScenesInTheView, APlayedMatchOpensWithTheGameIntroAndThePictureGoesBackToTheMatchCameras) {
    ME::MatchSceneController& c = match->controller();
    const long errorsBefore = Debug::ErrorCount();
    // What the console says of the intro's cut-scenes (a reaction an asset lacks ...).
    std::vector<std::string> saidOfTheIntro;
    Debug::SetSink([&saidOfTheIntro](Debug::Level level, std::string_view line) {
        if (level != Debug::Level::Log && line.find("Cutscenes/") != std::string_view::npos)
            saidOfTheIntro.emplace_back(line);
    });
    struct SinkReset {
        ~SinkReset() { Debug::SetSink({}); }
    } sinkReset;
    int framesOfEntrance = 0, framesOfBehindGoal = 0, framesOfDetails = 0, framesOfLineUp = 0;
    bool checked = false, endedBeforeKickOff = false, behindGoalChecked = false, detailsChecked = false,
         lineUpChecked = false;
    std::vector<K> seenInOrder;
    for (int n = 0; n < 3000 && !match->finished(); ++n) {
        Frame();
        const CutScenesController* d = CutScenesController::instance();
        ASSERT_TRUE(d);
        const bool seen = d->IsPlaying() && std::string(scene.seenThrough()) == "cutscene";
        if (seen && (seenInOrder.empty() || seenInOrder.back() != d->Current)) seenInOrder.push_back(d->Current);
        if (seen && d->Current == K::BehindGoal && ++framesOfBehindGoal == 20) {
            const render::Texture frame = Draw();
            Save(frame, "behind-goal.png");
            // Close behind the goal at the pitch's +x end, through its net:
            // its crossbar and posts, and the lines of the pitch beyond.
            EXPECT_GE(WhiteAt(frame,
                              {{52, -3.66f, 2.4f}, {52, -1.8f, 2.4f}, {52, 0, 2.4f}, {52, 1.8f, 2.4f}, {52, 3.66f, 2.4f},
                               {52, -3.66f, 1.2f}, {52, 3.66f, 1.2f}},
                              true),
                      6)
                << "the goal frame";
            EXPECT_GE(WhiteAt(frame, {{52, -8, 0}, {52, -6, 0}, {46.5f, 0, 0}, {46.5f, 9.16f, 0}, {36, -10, 0}}), 3)
                << "the goal line and the goal area";
            behindGoalChecked = true;
        }
        if (seen && d->Current == K::TeamMatchDetails && ++framesOfDetails == 20) {
            const render::Texture frame = Draw();
            Save(frame, "match-details.png");
            // The centre circle and the halfway line from high over the main stand.
            EXPECT_GE(WhiteAt(frame, {{9.15f, 0, 0}, {-9.15f, 0, 0}, {0, 9.15f, 0}, {0, -9.15f, 0}, {6.47f, 6.47f, 0},
                                      {-6.47f, -6.47f, 0}, {0, 20, 0}, {0, -20, 0}}),
                      7)
                << "the centre circle and the halfway line";
            const std::vector<std::string>& links = d->links->asked();
            EXPECT_NE(std::find(links.begin(), links.end(), "club logos"), links.end()) << "the overlay's club logos";
            detailsChecked = true;
        }
        if (d->IsPlaying() && d->Current == K::GameEntrance && std::string(scene.seenThrough()) == "cutscene" &&
            ++framesOfEntrance == 45) {
            const render::Texture frame = Draw();
            Save(frame, "entrance.png");
            // The referee, his two linesmen and three of each side; the
            // pitch players are not drawn meanwhile.
            ASSERT_EQ(People().size(), 9u);
            EXPECT_GE(PeopleInTheirShirts(frame), 5) << "the officials and the two sides in their kits";
            for (const matchview::Placed& p : scene.placed()) EXPECT_NE(p.kind, "player");
            // The crowd claps from the entrance's start.
            const std::vector<std::string>& links = d->links->asked();
            EXPECT_NE(std::find(links.begin(), links.end(), "clapping"), links.end());
            checked = true;
        }
        if (seen && d->Current == K::PrematchLineup && ++framesOfLineUp == 30) {
            const render::Texture frame = Draw();
            Save(frame, "line-up.png");
            // Both sides' eleven and the referee with his two linesmen,
            // in a line along the camera's view, not an empty pitch.
            ASSERT_EQ(People().size(), 25u);
            EXPECT_GE(PeopleInTheirShirts(frame), 8) << "the two sides in their kits";
            for (const matchview::Placed& p : scene.placed()) EXPECT_NE(p.kind, "player");
            const std::vector<std::string>& links = d->links->asked();
            EXPECT_NE(std::find(links.begin(), links.end(), "team line-ups"), links.end()) << "the overlay's line-ups";
            lineUpChecked = true;
        }
        // Over before the kick-off: the match cameras have the picture.
        const ME::cState* shown = c.shownState();
        if (checked && shown && shown->engineState == ME::engineStates::KICK_OFF_PREPARE) {
            endedBeforeKickOff = !d->IsPlaying() && std::string(scene.seenThrough()) != "cutscene";
            break;
        }
    }
    EXPECT_TRUE(checked) << "the teams' entrance was seen";
    EXPECT_TRUE(behindGoalChecked) << "the look from behind the goal was seen";
    EXPECT_TRUE(detailsChecked) << "the match details were seen";
    EXPECT_TRUE(lineUpChecked) << "the line-up was seen";
    // The intro alone, started with the match, gives way to the game intro
    // before a frame shows it; the game intro's four are seen in order.
    EXPECT_EQ(seenInOrder, (std::vector<K>{K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup}));
    EXPECT_EQ(CutScenesController::instance()->Current, K::PrematchLineup);
    EXPECT_EQ(Debug::ErrorCount(), errorsBefore) << "no cut-scene of the intro is missing";
    EXPECT_EQ(saidOfTheIntro, std::vector<std::string>{}) << "each holds the reactions the director sets";
    EXPECT_TRUE(endedBeforeKickOff);
    const std::vector<std::string>& asked = c.cutScenes->asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], "intro");
    EXPECT_EQ(asked[1], "game intro");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "game intro"), 1);
    // The line-up's transition, once.
    const std::vector<std::string>& links = CutScenesController::instance()->links->asked();
    EXPECT_EQ(std::count(links.begin(), links.end(), "transition"), 1);
}

TEST_F(CutScenesInTheView, AGoalsCelebrationShowsTheScorersSideInTheirKitByTheCornerFlag) {
    ME::MatchSceneController& c = match->controller();
    for (int n = 0; n < 20000 && c.MatchTime() < 30.0f; ++n) Frame();
    ASSERT_TRUE(c.visuals());
    // The scene's seam starts it as the cameras do at a goal, for the home
    // side's number 9 (the built-in fixture's sides score no goal).
    const auto& home = *match->match().fixtureInfo->home;
    ASSERT_GT(home.players.size(), 9u);
    ASSERT_TRUE(home.players[9]);
    const int scorer = home.players[9]->id;
    c.cutScenes->StartTZLGoalCelebration(true, scorer, {});
    // Under the first shot, which stands still: the people move from frame
    // to frame while their celebration tracks play, and stand still once
    // the tracks are muted.
    for (int k = 0; k < 20; ++k) Frame();
    auto changedAroundPeople = [&] {
        const render::Texture a = Draw();
        Frame();
        const render::Texture b = Draw();
        int x0 = W, y0 = H, x1 = 0, y1 = 0;
        for (SkinnedMesh* body : People())
            for (Transform* bone : body->bones) {
                const Vector3 s = scene.camera().WorldToScreenPoint(bone->position());
                if (s.z <= 0) continue;
                x0 = std::min(x0, static_cast<int>(s.x)), x1 = std::max(x1, static_cast<int>(s.x));
                y0 = std::min(y0, static_cast<int>(s.y)), y1 = std::max(y1, static_cast<int>(s.y));
            }
        int changed = 0;
        for (int y = std::max(0, y0 - 4); y <= std::min(H - 1, y1 + 4); ++y)
            for (int x = std::max(0, x0 - 4); x <= std::min(W - 1, x1 + 4); ++x)
                changed += distance(a.GetPixel(x, y), b.GetPixel(x, y)) > 0.05f;
        return changed;
    };
    const int moving = changedAroundPeople();
    if (CutScenesController* playing = CutScenesController::instance())
        if (GameObject* goal = playing->GetCutScene(K::GoalCelebration))
            for (int n = 1; n <= 12; ++n)
                CutSceneUtil::MutePlayableDirectorTrack(goal->GetComponent<PlayableDirector>(), "Celeb" + std::to_string(n),
                                                        true);
    Frame();
    const int still = changedAroundPeople();
    EXPECT_GT(moving, 4 * std::max(still, 10)) << "the celebration tracks move the people";
    for (int k = 0; k < 17; ++k) Frame();
    const CutScenesController* d = CutScenesController::instance();
    ASSERT_TRUE(d && d->IsPlaying());
    EXPECT_EQ(d->Current, K::GoalCelebration);
    EXPECT_STREQ(scene.seenThrough(), "cutscene");
    const render::Texture frame = Draw();
    Save(frame, "goal.png");
    ASSERT_EQ(People().size(), 5u);
    EXPECT_GE(PeopleInTheirShirts(frame), 4) << "the scorer's side in its shirts";
    // It ends by its timeline: the match camera has the picture back.
    for (int k = 0; k < 200 && d->IsPlaying(); ++k) Frame();
    EXPECT_FALSE(d->IsPlaying());
    EXPECT_STRNE(scene.seenThrough(), "cutscene");
}

// Seed 5 of the built-in fixture has a goal (as the runner plays it, both
// sides computer-managed; the first of them since a fall is cut where it
// ends and sideways speeds are braked hard, seed 14's gone; seed 13's went
// with the aim of a timed-out shot blocked by the kicker): the played match
// shows its celebration.
struct CutScenesInAMatchWithAGoal : CutScenesInTheView {
    void SetUp() override {
        FrameLoop::Instance().Reset(clock);
        matchview::ControlledMatchOptions play;
        // At speed 3 (faster speeds skip the celebrations).
        play.seed = 5;
        play.dataFolder = TEST_DATA_DIR;
        play.holdAtUserPauses = false;
        play.speedLevel = 3;
        match = std::make_unique<matchview::ControlledMatch>(play);
    }
};

TEST_F(CutScenesInAMatchWithAGoal, TheGoalOfAPlayedMatchShowsItsCelebration) {
    int framesOfCelebration = 0;
    bool checked = false;
    for (int n = 0; n < 40000 && !match->finished(); ++n) {
        Frame();
        const CutScenesController* d = CutScenesController::instance();
        if (!d || !d->IsPlaying() || d->Current != K::GoalCelebration) continue;
        if (std::string(scene.seenThrough()) != "cutscene" || ++framesOfCelebration != 30) continue;
        const render::Texture frame = Draw();
        Save(frame, "goal-of-seed-5.png");
        ASSERT_EQ(People().size(), 5u);
        EXPECT_GE(PeopleInTheirShirts(frame), 4) << "the scorer's side in its shirts";
        checked = true;
    }
    EXPECT_TRUE(checked) << "the goal's celebration was seen";
    const std::vector<std::string>& asked = match->controller().cutScenes->asked();
    EXPECT_NE(std::find_if(asked.begin(), asked.end(), [](const std::string& a) { return a.rfind("goal", 0) == 0; }),
              asked.end());
}

}  // namespace

namespace {

// The game intro with the window's overlay (the match UI) drawn over it.
struct IntroOverlayInTheView : CutScenesInTheView {
    void SetUp() override {
        CutScenesInTheView::SetUp();
        Step();
        view = std::make_unique<matchview::MatchOverlay>(W, H, std::array<std::string, 2>{"HOM", "AWY"}, true);
    }
    void TearDown() override {
        view.reset();
        CutScenesInTheView::TearDown();
    }
    render::Texture DrawWithOverlay() {
        ui::Canvas::UpdateAllLayouts();
        renderer.Render(scene.scene(), W, H);
        renderer.DrawOverlay(view->Draw(), W, H);
        render::Texture frame(W, H);
        renderer.ReadWindow(frame, W, H);
        return frame;
    }
    // A part of the overlay root and its rectangle on the screen, in pixels
    // from the bottom-left corner (the picture's rows).
    static GameObject* Part(const std::string& path) {
        overlay::MatchOverlay* root = overlay::MatchOverlay::Instance();
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static ui::Rect OnScreen(GameObject* go) {
        const float k = go->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = go->GetComponent<ui::RectTransform>()->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    // The share of a rectangle's pixels (a pixel's margin left out) within
    // `tolerance` of the colour in every channel.
    static float ShareOf(const render::Texture& f, const ui::Rect& r, const Color& c, float tolerance) {
        int in = 0, all = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x) {
                const Color p = f.GetPixel(x, y);
                ++all;
                in += std::fabs(p.r - c.r) <= tolerance && std::fabs(p.g - c.g) <= tolerance &&
                      std::fabs(p.b - c.b) <= tolerance;
            }
        return all ? static_cast<float>(in) / static_cast<float>(all) : 0.0f;
    }
    static float Alpha(const std::string& path) {
        GameObject* go = Part(path);
        auto* group = go ? go->GetComponent<ui::CanvasGroup>() : nullptr;
        return group ? group->alpha : -1.0f;
    }
    std::unique_ptr<matchview::MatchOverlay> view;
};

}  // namespace

TEST_F(IntroOverlayInTheView, TheMatchDetailsShowBothBadgesAndTheLineUpSignalBringsTheBoxesIn) {
    int framesOfDetails = 0, framesOfEntrance = 0;
    bool detailsChecked = false, lineUpChecked = false;
    for (int n = 0; n < 3000 && !lineUpChecked; ++n) {
        Frame();
        CutScenesController* d = CutScenesController::instance();
        ASSERT_TRUE(d);
        const bool seen = d->IsPlaying() && std::string(scene.seenThrough()) == "cutscene";
        if (!seen) continue;
        if (d->Current == K::TeamMatchDetails && ++framesOfDetails == 20) {
            const render::Texture frame = DrawWithOverlay();
            Save(frame, "match-details-logos.png");
            // Each club's badge in its colour where its logo stands, over
            // the cut-scene's picture; the minimap is away meanwhile.
            for (const auto& [side, path] : {std::pair{ME::TeamID::HOME, "IntroLogos/HomeIntro/HomeIntroBadge"},
                                             std::pair{ME::TeamID::AWAY, "IntroLogos/AwayIntro/AwayIntroBadge"}}) {
                SCOPED_TRACE(path);
                GameObject* badge = Part(path);
                ASSERT_TRUE(badge);
                EXPECT_GT(ShareOf(frame, OnScreen(badge), overlay::SideColour(side), 0.03f), 0.95f);
            }
            const Color home = overlay::SideColour(ME::TeamID::HOME), away = overlay::SideColour(ME::TeamID::AWAY);
            EXPECT_GT(distance(home, away), 0.3f) << "two colours told apart";
            GameObject* map = Part("Minimap");
            ASSERT_TRUE(map);
            EXPECT_FALSE(map->activeInHierarchy());
            EXPECT_EQ(Alpha("TacticPitchHome"), 0.0f) << "the line-up boxes wait for their signal";
            detailsChecked = true;
        }
        if (d->Current == K::GameEntrance && ++framesOfEntrance == 10) {
            // The logos went with the match details' look.
            EXPECT_EQ(Alpha("IntroLogos"), 0.0f);
            // The line-up's timeline is the intro's own content: its signal
            // is answered here as the timeline's would be.
            d->play2DLineupElementsEvent();
        }
        if (d->Current == K::GameEntrance && framesOfEntrance == 40) {
            const render::Texture frame = DrawWithOverlay();
            Save(frame, "line-up-boxes.png");
            const Color box{0.180f, 0.490f, 0.196f, 1}, white{1, 1, 1, 1};
            for (const char* path : {"TacticPitchHome/formationBoxHome", "TacticPitchHome/formationBoxAway"}) {
                SCOPED_TRACE(path);
                GameObject* go = Part(path);
                ASSERT_TRUE(go);
                const ui::Rect r = OnScreen(go);
                // The box's green, with its eleven white markers on it.
                EXPECT_GT(ShareOf(frame, r, box, 0.03f), 0.75f);
                const float markers = ShareOf(frame, r, white, 0.05f) * r.width * r.height;
                EXPECT_GT(markers, 11 * 40.0f);
            }
            lineUpChecked = true;
        }
    }
    EXPECT_TRUE(detailsChecked) << "the match details were seen";
    EXPECT_TRUE(lineUpChecked) << "the line-up boxes were seen";
}
