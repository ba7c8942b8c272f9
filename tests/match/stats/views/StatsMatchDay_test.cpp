/*
 * Checks how match-day events start and end a statistics record, then how the pitch scaler and the
 * heatmap load icon behave. The event test emits the controller events by hand on the context's
 * two buses, using a controller whose engine appears only on request, and watches the attached
 * match and the event list. The scaler and icon tests build small UI objects and step frames on
 * the manual clock.
 */
#include "match/day/MatchController.h"
#include "match/day/MatchdayContext.h"
#include "match/stats/StatsKitColours.h"
#include "match/stats/StatsPostMatchDataStore.h"
#include "match/stats/positions/TouchesMoniter.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/HeatmapRenderer.h"
#include "match/stats/views/PitchUIScaler.h"
#include "match/stats/views/StatsMatchDay.h"
#include "me/flow/cSoccerEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "support/StatsViewScene.h"
#include "support/TestEngines.h"

using namespace statsview;
namespace E = ME::MatchdayEvent;

namespace {
// A controller whose engine exists once it has been set up.
class StandInController : public ME::MatchController {
public:
    // Null until StartSeController runs, which lets a test send the ready event too early. The
    // controller owns the engine and with it the match, so a pointer to that match is good only
    // while the controller lives.
    std::unique_ptr<ME::cSoccerEngine> engine;
    void StartSeController() override { engine = enginetest::makeServer(5); }
    ME::cSoccerEngine* SoccerEngine() override { return engine.get(); }
};

struct StatsMatchDayTest : StatsViewScene {
    // Listening stops first, so that a later event cannot install the hooks and the touch flag
    // again once they are cleared. The base scene is taken down last.
    void TearDown() override {
        StatsMatchDay::StopListening();
        MatchEventManager::Hooks() = {};
        TouchesMoniter::CanRecordTouches = false;
        StatsViewScene::TearDown();
    }
};
}  // namespace

TEST_F(StatsMatchDayTest, TheControllersEventsStartAFreshRecordOfItsMatch) {
    StatsMatchDay::Listen();
    StatsMatchDay::Listen();  // once per thread
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    // A record left from an earlier match.
    ME::cState blank;
    Add(std::make_shared<ArialChallengeEvent>(blank, 7, TeamID::HOME, StatsVector{0, 0, 0}, true), 5.0f,
        TeamID::HOME, 7, {0, 0, 0});
    // Gives the later checks a starting value: the count must stay at 1 after the early ready
    // event and fall to 0 after the one that finds an engine.
    ASSERT_EQ(MatchEventManager::Instance().AllEvents().size(), 1u);

    StandInController controller;
    context.events.Emit(E::ControllerInitialised(&controller));
    // Before the engine exists nothing starts.
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    EXPECT_EQ(MatchEventManager::Instance().AllEvents().size(), 1u);
    EXPECT_EQ(StatsMatch::Match(), nullptr);

    controller.StartSeController();
    // A planted value that would show up if old colours were kept: the home colour checked below
    // must equal that of a new StatsKitColours.
    StatsKitColours::Current().homeColour1 = {0, 1, 0, 1};  // taken again from the match day
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    EXPECT_EQ(StatsMatch::Match(), controller.engine->match.get());
    EXPECT_TRUE(MatchEventManager::Instance().AllEvents().empty());
    EXPECT_TRUE(TouchesMoniter::CanRecordTouches);  // the components are installed
    EXPECT_TRUE(static_cast<bool>(MatchEventManager::Hooks().onMatchStart));
    // No fixture: the default kit colours, which the thirds bars take.
    EXPECT_EQ(StatsPostMatchDataStore::HomeColor, StatsKitColours{}.homeColour1);
    EXPECT_EQ(StatsPostMatchDataStore::AwayColor, StatsKitColours{}.awayColour1);

    // The next controller's announcement lets the old match go.
    StandInController next;
    // The new controller has no engine yet, so the null match below comes from the announcement
    // alone and not from a second match taking over.
    context.events.Emit(E::ControllerInitialised(&next));
    EXPECT_EQ(StatsMatch::Match(), nullptr);
    // One stop is enough although Listen was called twice above.
    StatsMatchDay::StopListening();
    EXPECT_FALSE(StatsMatchDay::Listening());
    next.StartSeController();
    // The engine now exists, and this same event attached the first match, so a null match here
    // shows that the listener is really gone.
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    EXPECT_EQ(StatsMatch::Match(), nullptr);
}

// The cases treat the full pitch as 104 by 78 and scale each axis by itself: 16.5 / 104 * 1040 =
// 165 and 40.3 / 78 * 780 = 403. A feature of no size stays at zero.
TEST(PitchUIScaler, AFeatureTakesItsShareOfTheDrawnPitch) {
    struct Case {
        ui::Vec2 real, pitch, size;
    } cases[] = {
        {{104, 78}, {520, 390}, {520, 390}},
        {{16.5f, 40.3f}, {1040, 780}, {165, 403}},
        {{0, 0}, {520, 390}, {0, 0}},
    };
    for (const Case& c : cases) {
        const ui::Vec2 s = PitchUIScaler::SizeOnPitch(c.real, c.pitch);
        EXPECT_FLOAT_EQ(s.x, c.size.x) << c.real.x;
        EXPECT_FLOAT_EQ(s.y, c.size.y) << c.real.y;
    }
}

TEST_F(StatsMatchDayTest, TheScalerSizesItsRectangleFromTheArrowLayerOnStart) {
    ArrowRenderer* arrows = ArrowRenderer::Instance();
    ASSERT_NE(arrows, nullptr);
    const ui::Vec2 pitch = arrows->GetSizeOfPitch();
    // With a pitch of zero width the width comparison below would pass as 0 against 0.
    ASSERT_GT(pitch.x, 0.0f);
    GameObject* box = GameObject::Create("Box", arrows->transform());
    auto* rt = box->AddComponent<ui::RectTransform>();
    // 52 by 39 is half of 104 by 78, hence the halves expected below. The dimensions are set
    // before the frame in which the component starts.
    box->AddComponent<PitchUIScaler>()->IRLDimensions = {52, 39};
    FrameLoop::Instance().RunFrame();
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, pitch.x / 2);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, pitch.y / 2);
}

TEST_F(StatsMatchDayTest, TheLoadIconShowsInFrontThenRunsTheCallbackAndHides) {
    GameObject* parent = GameObject::Create("Overlay", canvas->transform());
    parent->AddComponent<ui::RectTransform>();
    GameObject* iconObject = GameObject::Create("Load Icon", parent->transform());
    iconObject->AddComponent<ui::RectTransform>();
    GameObject::Create("Later Sibling", parent->transform())->AddComponent<ui::RectTransform>();
    auto* icon = iconObject->AddComponent<HeatmapLoadIcon>();
    icon->cg = iconObject->AddComponent<ui::CanvasGroup>();
    icon->HideIcon();
    int calls = 0;
    // The parent's later sibling means the icon does not begin as the last child, so the check on
    // child order proves that this call moved it.
    icon->SetHeatmapsRendering([&calls] { ++calls; });
    EXPECT_TRUE(icon->shown());
    EXPECT_EQ(parent->transform()->GetChild(parent->transform()->childCount() - 1), iconObject->transform());
    auto frame = [](double seconds) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    };
    frame(0.05);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(icon->shown());
    // The clock reaches 0.11 s here and 0.12 s in the next frame. The count is read after both, so
    // it also shows that the callback does not run a second time.
    frame(0.06);
    frame(0.01);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(icon->shown());
}
