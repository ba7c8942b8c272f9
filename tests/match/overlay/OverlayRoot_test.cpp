#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayFeatures.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/markers/Overlay3D.h"
#include "match/overlay/MatchHalfTimeController.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MinimapLoader.h"
#include "match/overlay/OverlayLoaderView.h"
#include "match/overlay/OverlayPanels.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/ControllerScene.h"
#include "support/OverlayScene.h"
#include "support/ScreenWipeObject.h"

#include <cmath>

using namespace overlay;

namespace {

GameObject* UIObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ui::RectTransform>();
    return go;
}

// Makes the objects at a path below `root` (each a UI object), returning the last.
GameObject* Path(Transform* root, const std::string& path) {
    Transform* at = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        Transform* next = at->Find(name);
        at = next ? next : UIObject(name, at)->transform();
        start = end + 1;
    }
    return at->gameObject();
}

ui::Text* TextAt(Transform* root, const std::string& path) {
    GameObject* go = Path(root, path);
    return go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>() : go->AddComponent<ui::Text>();
}

}  // namespace

using OverlayRoot = overlaytest::OverlayScene;

// The intro panels, names, competition, date and labels are written when the
// overlay starts; the club panels take the sides' first kit colours.
TEST_F(OverlayRoot, StartUpWritesTheIntroPanelsAndLabels) {
    context.Fixture()->competitionName = "County Cup";
    context.Fixture()->homeTeam->stadium.name = "Mill Lane";
    auto record = std::make_shared<ME::SeFixtureInfo>();
    record->fixtureInfo->home->colour = "#CC0000";
    record->fixtureInfo->home->numberColour = "FFFFFF";
    record->fixtureInfo->away->colour = "0000CC";
    record->fixtureInfo->away->numberColour = "FFFFFF";
    record->fixtureInfo->away->colourAway = "FFFF00";
    record->fixtureInfo->away->numberColourAway = "000000";
    context.Fixture()->SetFixtureInfo(record);
    GameObject* root = UIObject("MatchOverlay_GVX(Clone)", canvas->transform());
    Transform* r = root->transform();
    const char* texts[] = {"EndContinueButton/Text", "PatterBackgroundA/MiddlePanel/LeagueNameText",
                           "PatterBackgroundA/MiddlePanel/Stadium", "PatterBackgroundA/MiddlePanel/Date",
                           "TacticPitchHome/BackgroundHome/HomeClubLogo/HomeClubName",
                           "TacticPitchHome/BackgroundAway/AwayClubLogo/AwayClubName", "ReplayOverlay/Taptoskip/PlayerName"};
    for (const char* path : texts) TextAt(r, path);
    auto* homePanel = Path(r, "IntroLogos/HomeIntro/ClubNameBackgroundHome/ClubNamePanelColour")->AddComponent<ui::Image>();
    auto* awayPanel = Path(r, "IntroLogos/AwayIntro/ClubNameBackgroundAway/ClubNamePanelColour")->AddComponent<ui::Image>();
    root->AddComponent<MatchOverlay>();
    Frame();

    EXPECT_EQ(MatchOverlay::Instance(), root->GetComponent<MatchOverlay>());
    EXPECT_EQ(TextAt(r, "PatterBackgroundA/MiddlePanel/LeagueNameText")->text, "County Cup");
    EXPECT_EQ(TextAt(r, "PatterBackgroundA/MiddlePanel/Stadium")->text, "Mill Lane");
    EXPECT_FALSE(TextAt(r, "PatterBackgroundA/MiddlePanel/Date")->text.empty());
    EXPECT_EQ(TextAt(r, "TacticPitchHome/BackgroundHome/HomeClubLogo/HomeClubName")->text, "Redford Rovers");
    EXPECT_EQ(TextAt(r, "TacticPitchHome/BackgroundAway/AwayClubLogo/AwayClubName")->text, "Bluebury");
    for (const char* label : {"EndContinueButton/Text", "ReplayOverlay/Taptoskip/PlayerName"}) {
        const std::string text = TextAt(r, label)->text;
        EXPECT_FALSE(text.empty()) << label;
        for (char c : text) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << label << ": " << text;
    }
    // The sides' first kit colours (red against blue: the away side's first kit).
    EXPECT_TRUE(ME::FixtureKitHelper::SameColour(homePanel->color, ME::MatchdayColours::HexToColour("CC0000")));
    EXPECT_TRUE(ME::FixtureKitHelper::SameColour(awayPanel->color, ME::MatchdayColours::HexToColour("0000CC")));
    Object::Destroy(root);
}

// posX 0 to 5 are columns 6 to 1, anything else column 0; each marker eases
// towards W/7 per column and H/9 per row and lands exactly after 10 s.
TEST_F(OverlayRoot, LineUpMarkersEaseIntoTheirColumnsAndRows) {
    const std::pair<int, int> cases[] = {{0, 6}, {1, 5}, {5, 1}, {6, 0}, {7, 0}, {-1, 0}};
    for (auto [posX, column] : cases) EXPECT_EQ(MatchOverlay::SwitchPosXFormationData(posX), column) << posX;

    UIObject("TacticPitchHome", canvas->transform())->GetComponent<ui::RectTransform>()->SetSizeDelta({100, 200});
    GameObject* root = UIObject("MatchOverlay", canvas->transform());
    auto* overlay = root->AddComponent<MatchOverlay>();
    overlay->formationBoxHome = UIObject("HomeBox", root->transform());
    overlay->formationBoxAway = UIObject("AwayBox", root->transform());
    for (GameObject* box : {overlay->formationBoxHome, overlay->formationBoxAway})
        for (int p = 0; p < 11; ++p) UIObject("P" + std::to_string(p), box->transform());
    MatchOverlay::formationPosition = [](MatchOverlay::MatchPreviewTeam team, int slot) {
        return std::pair<int, int>{team == MatchOverlay::MatchPreviewTeam::Home ? slot % 8 - 1 : 2, slot};
    };
    overlay->InitLineUpsPos();
    auto* box = overlay->formationBoxHome->GetComponent<ui::RectTransform>();
    EXPECT_FLOAT_EQ(box->sizeDelta().x, 260.0f);
    EXPECT_FLOAT_EQ(box->sizeDelta().y, 65.0f);
    const float W = 260.0f, H = 65.0f;
    auto target = [&](int column, int row) { return Vector3(W / 7 + W / 7 * column, H / 9 + H / 9 * row, 0); };
    Frames(0.5);
    Transform* slot3 = overlay->formationBoxHome->transform()->GetChild(3);  // posX 2: column 4
    EXPECT_GT(slot3->localPosition().x, 0.0f);
    EXPECT_LT(slot3->localPosition().x, target(4, 3).x - 0.01f);
    Frames(9.6);
    for (int p = 0; p < 11; ++p) {
        const Vector3 home = overlay->formationBoxHome->transform()->GetChild(p)->localPosition();
        const Vector3 want = target(MatchOverlay::SwitchPosXFormationData(p % 8 - 1), p);
        EXPECT_NEAR(home.x, want.x, 1e-3) << p;
        EXPECT_NEAR(home.y, want.y, 1e-3) << p;
        EXPECT_NEAR(overlay->formationBoxAway->transform()->GetChild(p)->localPosition().x, target(4, p).x, 1e-3);
    }
    MatchOverlay::formationPosition = nullptr;
}

// The continue button, armed any number of times, leaves once and disables
// itself; the overview button toggles its object by the flag of each draw.
TEST_F(OverlayRoot, TheContinueButtonLeavesOnceAndTheOverviewButtonToggles) {
    GameObject* root = UIObject("MatchOverlay_GVX(Clone)", canvas->transform());
    auto* overlay = root->AddComponent<MatchOverlay>();
    auto* button = UIObject("EndContinueButton", root->transform())->AddComponent<ui::Button>();
    int left = 0;
    MatchOverlay::backToMenu = [&] { ++left; };
    overlay->OverlayOutroDone();
    overlay->OverlayOutroDone();
    button->onClick.Invoke();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(button->IsInteractable());
    MatchOverlay::backToMenu = nullptr;

    overlay->DrawOverlay();  // no button: nothing
    EXPECT_FALSE(overlay->overviewOn);
    overlay->overview2Dbtn = UIObject("Overview2D", root->transform());
    auto* toggle = overlay->overview2Dbtn->AddComponent<ui::Button>();
    overlay->overviewUI = UIObject("OverviewUI", root->transform());
    overlay->DrawOverlay();
    toggle->onClick.Invoke();
    EXPECT_TRUE(overlay->overviewUI->activeSelf());
    overlay->DrawOverlay();
    toggle->onClick.Invoke();
    EXPECT_FALSE(overlay->overviewUI->activeSelf());
}

// The loader's view of the real overlay: the clock text reaches the live
// clock, parts below the match canvas are shown and hidden by their paths.
TEST_F(OverlayRoot, TheLoadersClockTextAndPartsReachTheOverlay) {
    GameObject* root = UIObject("MatchOverlay_GVX(Clone)", canvas->transform());
    GameObject* top = Path(root->transform(), "MatchDayTopPanel/ScorePanel/Time");
    auto* clock = top->AddComponent<MatchScoreTimeUI>();
    clock->timeDisplay = top->AddComponent<ui::Text>();
    root->AddComponent<MatchOverlay>();
    Frame();
    // The one clock found listens to the shared action; so does this test.
    EXPECT_EQ(MatchScoreTimeUI::SetMatchTime.listenerCount(), 1u);
    std::string heard;
    MatchScoreTimeUI::SetMatchTime.AddListener([&](const std::string& text) { heard = text; });
    OverlayLoaderView view;
    view.SetMatchTime("12:00");
    EXPECT_EQ(heard, "12:00");
    EXPECT_EQ(view.matchTime, "12:00");
    view.SetActive(ME::OverlayPart::ClockText, false);
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(view.IsActive(ME::OverlayPart::ClockText));
    view.SetActive(ME::OverlayPart::ClockText, true);
    EXPECT_TRUE(view.IsActive(ME::OverlayPart::ClockText));
    Object::Destroy(root);
}

namespace {

struct OverlayInTheScene : testsupport::ControllerScene {
    GameObject* canvas = nullptr;
    OverviewParent* panel = nullptr;
    OverviewTabSelection* tabs = nullptr;
    GameObject* tacticsScreen = nullptr;
    Overlay3D* wipe = nullptr;
    OverlayLoaderView loaderView;
    // The app loader's part: every change of what the match presents asks
    // whether the overview panel comes back.
    void OnReenableCheck(const ME::MatchdayEvent::OverviewReenableCheck&) { loaderView.CheckOverviewForReenable(); }
    MatchMinimap* minimap = nullptr;
    ui::Text* homeScore = nullptr;

    void SetUp() override {
        ui::Canvas::SetScreenSize({1280, 720});
        canvas = UIObject("OverlayCanvasMatch", nullptr);
        canvas->AddComponent<ui::Canvas>();
        GameObject* overview = UIObject("OverviewScreen", canvas->transform());
        overview->AddComponent<ui::CanvasGroup>()->alpha = 0.0f;
        panel = overview->AddComponent<OverviewParent>();
        tabs = overview->AddComponent<OverviewTabSelection>();
        context.events.AddListener(this, &OverlayInTheScene::OnReenableCheck);
        // The loader's tactics screen and overview background, and the screen wipe.
        tacticsScreen = UIObject("TacticsScreen", UIObject("TacticsParent", canvas->transform())->transform());
        tacticsScreen->SetActive(false);
        UIObject("BackgroundElements", canvas->transform())->SetActive(false);
        wipe = testsupport::MakeScreenWipe();
        GameObject* root = UIObject("MatchOverlay_GVX(Clone)", canvas->transform());
        GameObject* score = Path(root->transform(), "MatchDayTopPanel/ScorePanel");
        auto* scoreUI = score->AddComponent<MatchdayScoreUI>();
        scoreUI->HomeScore = homeScore = stats::MakeText(score->transform(), "Home", "", 12);
        scoreUI->AwayScore = stats::MakeText(score->transform(), "Away", "", 12);
        GameObject* map = UIObject("Minimap", root->transform());
        map->AddComponent<ui::CanvasGroup>();
        UIObject("PlayerArea", map->transform());
        GameObject* marker = GameObject::CreateTemplate("Circle", false);
        marker->AddComponent<ui::RectTransform>();
        marker->AddComponent<ui::Image>();
        minimap = map->AddComponent<MatchMinimap>();
        minimap->minimapPlayerCircle = marker;
        root->AddComponent<MatchOverlay>();
        // The overlay adds the minimap's events itself.
        MatchdayFeatures::Instance().AddFeatures({MatchdayFeature::Minimap, MatchdayFeature::PausingMatch});
    }
    void TearDown() override {
        context.events.RemoveListener(this, &OverlayInTheScene::OnReenableCheck);
        MatchMinimap::coversBall = nullptr;
    }
};

}  // namespace

// A whole match with the overlay set up in its scene: the controller asks
// the real panels, the overview panel opens with the viewer's pauses and
// closes as play goes on, each break's stop runs its wipe, half-time scene
// and tactics screen, the
// score follows the match, the minimap's markers are made at kick-off (only
// the players on the pitch shown) and move with the play, it fades while it
// covers the ball, and the match is the runner's to the last byte.
TEST_F(OverlayInTheScene, AWholeMatchRunsWithTheOverlaySetUp) {
    const testsupport::RunnerMatch match = startMatchWithAGoal();
    ASSERT_NE(match.seed, 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<OverlayPanels>(controller->overlayPanels));
    bool covering = true;
    MatchMinimap::coversBall = [&] { return covering; };
    int opened = 0, closed = 0;
    bool wasShown = panel->isOpen();
    Vector3 firstBall;
    bool ballMoved = false;
    int held = 0, pauses = 0, pausedAt = -1, breaks = 0, wipeStarts = 0;
    bool wiping = false;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        // A break's stop: the wipe and the half-time scene at once, the
        // tactics screen after 2 s; held 3 s, then confirmed; the screen
        // goes with the next frame.
        if (controller->tacticsOpen()) {
            MatchHalfTimeController* halfTime = MatchHalfTimeController::Instance();
            if (held == 0 && halfTime->waitingForKickOff) {
                ++breaks;
                EXPECT_FALSE(tacticsScreen->activeSelf());
            }
            if (halfTime->waitingForKickOff && held == 75) {
                EXPECT_TRUE(tacticsScreen->activeInHierarchy());
            }
            if (++held > 90) {
                held = 0;
                const bool wasBreak = halfTime->waitingForKickOff;
                controller->ConfirmTacticChanges();
                if (wasBreak) {
                    EXPECT_FALSE(halfTime->waitingForKickOff);
                    frame();
                    EXPECT_FALSE(tacticsScreen->activeSelf());
                }
            }
        } else {
            held = 0;
        }
        const bool nowWiping = wipe->WaitingForSwipeToStart() || wipe->IsSwipeVisible();
        wipeStarts += nowWiping && !wiping;
        wiping = nowWiping;
        // The viewer pauses with the play button a few times and plays on
        // after a second; the panel comes up with the pause and goes with it.
        if (n % 900 == 450 && pauses < 3 && !controller->tacticsOpen() && !controller->matchPaused()) {
            tabs->PlayPauseClick();
            pausedAt = n;
        }
        if (pausedAt >= 0 && n == pausedAt + 30) {
            if (controller->matchPaused()) {
                ++pauses;
                EXPECT_TRUE(panel->isOpen());
                EXPECT_TRUE(tabs->playPulsing);
                tabs->PlayPauseClick();
                EXPECT_FALSE(panel->isOpen());
            }
            pausedAt = -1;
        }
        frame();
        if (panel->isOpen() != wasShown) (wasShown = !wasShown) ? ++opened : ++closed;
        if (minimap->ball.second) {
            const ui::Vec2 at = minimap->ball.second->anchoredPosition();
            if (n == 200) firstBall = Vector3(at.x, at.y, 0);
            if (n > 200 && (at.x != firstBall.x || at.y != firstBall.y)) ballMoved = true;
        }
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), match.hash);
    EXPECT_EQ(homeScore->text, std::to_string(match.score("home")));
    const auto& asked = controller->overlayPanels->asked();
    const int shows = static_cast<int>(std::count(asked.begin(), asked.end(), "show overview"));
    EXPECT_GT(pauses, 0);
    EXPECT_GT(breaks, 0);
    const auto& scenes = controller->cutScenes->asked();
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "half time"), breaks);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "stop"), breaks);
    EXPECT_GE(wipeStarts, 2 * breaks);
    // The closing wipe, once.
    for (int n = 0; n < 5; ++n) frame();
    EXPECT_TRUE(MatchHalfTimeController::Instance()->displayedEndSwipe);
    EXPECT_GE(shows, pauses);
    EXPECT_GT(opened, 0);
    EXPECT_GT(closed, 0);

    ASSERT_EQ(minimap->homeCount, static_cast<int>(overlay::ShownMatch()->team(TeamID::HOME)->playerCache.size()));
    int shownHome = 0, keepers = 0;
    for (int i = 0; i < minimap->homeCount; ++i) {
        const auto& e = minimap->homePlayers[static_cast<std::size_t>(i)];
        ASSERT_NE(e.circle, nullptr);
        EXPECT_EQ(e.circle->gameObject()->activeSelf(), e.active);
        // Named and tinted by the team position at kick-off: the keeper alone in his colour.
        const std::string name = e.circle->gameObject()->name;
        EXPECT_EQ(name.rfind("HOME-", 0), 0u) << name;
        const Color tint = e.circle->gameObject()->GetComponent<ui::Image>()->color;
        const Color keeper = MatchOverlay::Instance()->fixtureKitHelper.homeKeeperColour;
        EXPECT_EQ(ME::FixtureKitHelper::SameColour(tint, keeper), name == "HOME-1") << name;
        keepers += name == "HOME-1";
        shownHome += e.active;
    }
    EXPECT_EQ(shownHome, 11);
    EXPECT_EQ(keepers, 1);
    EXPECT_TRUE(ballMoved);
    EXPECT_FLOAT_EQ(minimap->cg->alpha, 0.4f);
    covering = false;
    frame();
    EXPECT_FLOAT_EQ(minimap->cg->alpha, 1.0f);
}
