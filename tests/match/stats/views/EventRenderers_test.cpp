/*
 * Checks the renderers that draw recorded passes, shots, incidents and tackles as arrows and
 * crosses, in the full view and in mini views. The full view's renderers walk the event list,
 * apply the player toggles, the kind switches and the viewer's time, and take their marks from
 * shared pools. A mini view keeps its own marks and fits them to a window on the pitch. Marks stay
 * in use until a clean-up, so tests that draw more than once clean up in between.
 */
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/IncidentRenderer.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/PassRenderer.h"
#include "match/stats/views/ShotRenderer.h"
#include "match/stats/views/StatsColourStore.h"
#include "match/stats/views/TackleRenderer.h"
#include "platform/ui/Image.h"
#include "support/StatsViewScene.h"

using namespace statsview;

namespace {
struct EventRenderers : StatsViewScene {
    void SetUp() override {
        StatsViewScene::SetUp();
        // A player without a toggle is not drawn, so the events below use home players from this
        // list.
        Players(TeamID::HOME, {2, 3, 4, 5, 6, 7, 8});
        arrows = ArrowRenderer::Instance();
        crosses = CrossRenderer::Instance();
        ASSERT_NE(arrows, nullptr);
        ASSERT_NE(crosses, nullptr);
    }
    // Keeps the order in which the arrows are in use, so a test can compare colours with the order
    // of the events.
    std::vector<Color> arrowColours() const {
        std::vector<Color> out;
        for (const ArrowMark* a : arrows->ArrowsInUse()) out.push_back(a->colour);
        return out;
    }
    // bl and tr are the window's corners as fractions of the pitch, so the defaults show all of
    // it. At 208 x 156 the whole pitch is drawn at 2 units a metre.
    MiniStatsView* Mini(MiniStatsType type, int player, float end, ui::Vec2 bl = {0, 0}, ui::Vec2 tr = {1, 1}) {
        GameObject* go = GameObject::Create("Mini", canvas->transform());
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->SetSizeDelta({208, 156});
        auto* mini = go->AddComponent<MiniStatsView>();
        mini->Init(bl, tr, player, TeamID::HOME, end, type, true, 0);
        // The view's rectangle has to be laid out before arrows and crosses are fitted to it.
        ui::Canvas::UpdateAllLayouts();
        return mini;
    }
    ArrowRenderer* arrows = nullptr;
    CrossRenderer* crosses = nullptr;
};
const Color cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1};
}  // namespace

TEST_F(EventRenderers, PassKindsPickTheirColoursAndSwitchesOnlyInTheFullView) {
    const StatsColourStore& c = StatsColourStore::Instance();
    Pass(1, TeamID::HOME, 2, PassType::Headed, {0, 0, 0}, {5, 0, 0});
    Pass(2, TeamID::HOME, 3, PassType::Lobbed, {0, 0, 0}, {5, 0, 0});
    Pass(3, TeamID::HOME, 4, PassType::Short, {0, 0, 0}, {5, 0, 0});
    Pass(4, TeamID::HOME, 5, PassType::Through, {0, 0, 0}, {5, 0, 0});
    // The switch is static and outlives the test, so it is turned on again at the end. The checks
    // in between are not fatal, so that line is reached even if one fails.
    PassRenderer::shouldDrawShort = false;
    PassRenderer::DrawPasses();
    EXPECT_EQ(arrowColours(), (std::vector<Color>{cyan, magenta, c.throughPass}));
    // The pass is drawn from the passer to the ball, x negated as the views draw.
    const ArrowMark& first = *arrows->ArrowsInUse().front();
    EXPECT_NEAR(first.start.x, 0.0f, 0.5f);
    EXPECT_NEAR(first.end.x, -25.0f, 0.5f);  // -5 m on a 520-unit, 104 m pitch
    // The arrow points along negative x, which is 270 degrees here.
    EXPECT_NEAR(first.angle, 270.0f, 0.01f);
    // The name carries a tenth of the arrow's 25-unit length.
    EXPECT_EQ(first.name, "Arrow DIST 2.5");
    MiniStatsView* mini = Mini(MiniStatsType::Pass, 4, 100);
    EXPECT_EQ(mini->arrows().size(), 1u);  // the short pass shows in the mini view
    PassRenderer::shouldDrawShort = true;
}

TEST_F(EventRenderers, TheFullViewStopsAtTheViewersTime) {
    float shown = 20.0f;
    // The viewer's time is read through a reference to a local variable, so the match has to be
    // detached before this test returns.
    StatsMatch::Attach(nullptr, [&] { return shown; });
    Shot(10, TeamID::HOME, 2, true, {30, 0, 0}, {52, 1, 0});
    Shot(20, TeamID::HOME, 3, false, {30, 0, 0}, {52, 9, 0});
    // An event at exactly 20 s is still shown, while this one is just past it and ends the walk.
    Shot(20.01f, TeamID::HOME, 4, false, {30, 0, 0}, {52, 9, 0});
    Shot(15, TeamID::HOME, 5, false, {30, 0, 0}, {52, 9, 0});  // listed after a later one: the walk has stopped
    ShotRenderer::DrawShots();
    EXPECT_EQ(arrows->ArrowsInUse().size(), 2u);
    // Frees the first two arrows, so the second count holds the second drawing alone.
    ShotRenderer::Cleanup();
    StatsMatch::Detach();  // after the match every recorded event is drawn
    ShotRenderer::DrawShots();
    EXPECT_EQ(arrows->ArrowsInUse().size(), 4u);
}

TEST_F(EventRenderers, IncidentsAndTacklesAreMarkedByKind) {
    const StatsColourStore& c = StatsColourStore::Instance();
    struct Case {
        IncidentType type;
        bool drawn;
        Color colour;
    } cases[] = {{IncidentType::Warning, true, c.foul},
                 {IncidentType::YellowCard, true, c.yellowCard},
                 {IncidentType::SecondYellowCard, true, c.yellowCard},
                 {IncidentType::RedCard, true, c.redCard},
                 {IncidentType::None, false, {}}};
    for (const Case& k : cases) {
        auto e = std::make_shared<IncidentEvent>(blank);
        e->myIncidentType = k.type;
        // The player in the wrong, home 6, has a toggle from the fixture, while away 9, who owns
        // the event, is given none there.
        e->playerInWrong = 6;
        Add(e, 1, TeamID::AWAY, 9, {0, 0, 0});  // fouled by a home player
        crosses->CleanupCrosses();
        IncidentRenderer::DrawIncidents();
        // The list is emptied again so the next case draws its own event alone; the marks already
        // drawn stay for the checks below.
        MatchEventManager::Instance().RemoveEvent(0);
        const auto marks = crosses->MarksInUse();
        // Fatal, because marks[0] is read next.
        ASSERT_EQ(marks.size(), k.drawn ? 1u : 0u) << static_cast<int>(k.type);
        if (k.drawn) {
            EXPECT_EQ(marks[0]->color, k.colour);
        }
    }
    auto aerial = std::make_shared<ArialChallengeEvent>(blank, 7, TeamID::HOME, StatsVector{0, 0, 0}, true);
    Add(aerial, 1, TeamID::HOME, 7, {0, 0, 0});
    crosses->CleanupCrosses();
    TackleRenderer::DrawTackles();
    EXPECT_TRUE(crosses->MarksInUse().empty());  // aerial challenges are off by default
    MiniStatsView* mini = Mini(MiniStatsType::Tackle, 7, 100);
    EXPECT_TRUE(mini->crosses().empty());
}

TEST_F(EventRenderers, ArrowPoolGrowsPastFiftyAndIsReusedAfterACleanup) {
    for (int i = 0; i < 60; ++i) arrows->RenderArrow({0, 0}, {static_cast<float>(i), 0});
    EXPECT_EQ(arrows->pool().size(), 60u);
    // The first arrow starts and ends at the same point, so it has no direction; its angle must
    // still come out as 0.
    const ArrowMark& zero = arrows->pool()[0];
    EXPECT_EQ(zero.length, 0.0f);
    EXPECT_EQ(zero.angle, 0.0f);
    // A clean-up frees the arrows but keeps them in the pool: the next one takes entry 0 and the
    // size stays at 60.
    arrows->CleanupArrows();
    arrows->RenderArrow({0, 0}, {0, 10});
    EXPECT_EQ(arrows->pool().size(), 60u);
    EXPECT_TRUE(arrows->pool()[0].inUse);
    EXPECT_FALSE(arrows->pool()[1].inUse);
}

TEST_F(EventRenderers, MiniViewWindowsClipCrossesAndPullArrowEndsToTheEdge) {
    // The attacking half only: fractions 0.5 to 1 along the pitch.
    MiniStatsView* mini = Mini(MiniStatsType::None, 2, 100, {0.5f, 0}, {1, 1});
    mini->TryToRenderCross({-100, 0}, {1, 1, 1, 1});  // in the other half
    EXPECT_TRUE(mini->crosses().empty());
    // 260 is the very edge of the pitch, and a cross on the edge still counts as inside.
    mini->TryToRenderCross({260, 0}, {1, 1, 1, 1});
    EXPECT_EQ(mini->crosses().size(), 1u);
    // The window covers x from 0 to 260, so -300 is pulled to 0 and 520 to 260, and y = 390 is
    // pulled to 195. On a 208 x 156 view centred at 0 these are -104, 104 and 78.
    mini->TryToRenderArrow({-300, 0}, {520, 390}, {1, 1, 1, 1});
    ASSERT_EQ(mini->arrows().size(), 1u);
    const ArrowMark& a = *mini->arrows()[0];
    EXPECT_FLOAT_EQ(a.start.x, -104.0f);  // the window's left edge
    EXPECT_FLOAT_EQ(a.end.x, 104.0f);
    EXPECT_FLOAT_EQ(a.end.y, 78.0f);
    // A second player's arrows join the first's.
    mini->Init({0, 0}, {1, 1}, 2, TeamID::HOME, 100, MiniStatsType::Pass, false, 0);
    Pass(1, TeamID::HOME, 2, PassType::Normal, {0, 0, 0}, {5, 0, 0});
    Pass(2, TeamID::HOME, 3, PassType::Long, {0, 0, 0}, {5, 9, 0});
    mini->RenderEvents();
    EXPECT_EQ(mini->arrows().size(), 1u);
    mini->RenderAdditionalPlayer(3);
    EXPECT_EQ(mini->arrows().size(), 2u);
}
