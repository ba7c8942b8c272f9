// The statistics views drawn for real: the overview and a mini view laid
// out on a 1280 x 720 screen, drawn by the renderer in a window of a virtual
// X server and read back as pixels: the pitch, a shot's arrow where the
// view put it, the ball heatmap's heat over the recorded spot (mirrored as
// the views draw), a mini view's pass arrow, and the ratings tab's fitness
// bar and injury marker.
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/day/MatchdayColours.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/ProgressBar.h"
#include "match/stats/views/RatingsParent.h"
#include "match/stats/views/RatingsTableElement.h"
#include "match/stats/views/StatsColourStore.h"
#include "match/stats/views/StatsTextures.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiDrawBuilder.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "support/MesaLeakSuppressions.h"
#include "support/PitchPixels.h"
#include "support/StatsViewScene.h"
#include "support/TestEngines.h"
#include "support/XvfbDisplay.h"

#include <cmath>
#include <filesystem>

using namespace statsview;

namespace {
constexpr int W = 1280, H = 720;

bool near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

struct StatsViewScreenshot : StatsViewScene {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"stats", W, H, true};
    gl::GlRenderer renderer;
    render::RenderTarget target{W, H};

    void TearDown() override {
        renderer.ReleaseTarget(&target);
        stats::HeatmapController::Cleanup();
        StatsViewScene::TearDown();
    }
    // Draws the UI as the match window does and reads the frame back.
    const render::Texture& Draw() {
        if (ArrowRenderer* a = ArrowRenderer::Instance()) a->Paint();
        for (MiniStatsView* m : Object::FindObjectsOfType<MiniStatsView>()) m->Paint();
        target.colour().Fill({0, 0, 0, 1});
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        overlay.textureLookup = [](const std::string& key) { return StatsTextures::Find(key); };
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        return target.colour();
    }
    // The screen pixel of a point in the pitch area's local units.
    ui::Vec2 OnScreen(ui::Vec2 local) const {
        const auto* rt = view->pitchArea->gameObject()->GetComponent<ui::RectTransform>();
        return rt->LocalToCanvas(local);
    }
    // Where the frames are written for a look (the system's temporary folder).
    static std::string Frames(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "stats-view-frames";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    Color At(const render::Texture& f, ui::Vec2 p) const {
        return f.GetPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
};
}  // namespace

TEST_F(StatsViewScreenshot, OverviewDrawsShotsAndTheBallHeatmapOnThePitch) {
    Players(TeamID::HOME, {9});
    Shot(30, TeamID::HOME, 9, true, {-30, 10, 0}, {-52, 0, 0});
    view->optionsSelectDropdown->SetValue(3);
    ASSERT_EQ(ArrowRenderer::Instance()->ArrowsInUse().size(), 1u);
    const ArrowMark& shot = *ArrowRenderer::Instance()->ArrowsInUse()[0];
    const render::Texture& frame = Draw();
    frame.WritePNG(Frames("overview-shots.png"));
    // Grass between the penalty box and the halfway line, away from the arrow.
    EXPECT_TRUE(testsupport::Grass(At(frame, OnScreen({-130, -120})))) << "no pitch";
    // The arrow: its middle, in the on-target colour (shots are drawn with x negated: towards +x).
    EXPECT_GT(shot.end.x, shot.start.x);
    const ui::Vec2 mid{(shot.start.x + shot.end.x) * 0.5f, (shot.start.y + shot.end.y) * 0.5f};
    EXPECT_TRUE(near(At(frame, OnScreen(mid)), StatsColourStore::Instance().onTargetShot));
    // The panel behind the pitch is dark.
    const auto* panel = view->gameObject()->GetComponent<ui::RectTransform>();
    const ui::Rect r = panel->canvasRect();
    EXPECT_LT(At(frame, {r.x + 5, r.y + r.height * 0.5f}).g, 0.2f);

    // The ball heatmap: heat at the recorded spot (drawn at -x), grass on the far side.
    for (int i = 0; i < 12; ++i) stats::HeatmapController::Instance().AddBallPositionToHeatmap(ME::v3d(20, 10, 0));
    view->optionsSelectDropdown->SetValue(5);
    const render::Texture& heat = Draw();
    heat.WritePNG(Frames("overview-ball.png"));
    const Color spot = At(heat, OnScreen({-20 * 5, 10 * 5}));
    EXPECT_FALSE(testsupport::Grass(spot)) << spot.r << " " << spot.g << " " << spot.b;
    EXPECT_GT(spot.r, 0.6f);
    EXPECT_TRUE(testsupport::Grass(At(heat, OnScreen({20 * 5, 10 * 5}))));
}

TEST_F(StatsViewScreenshot, MiniViewDrawsAPlayersPassInItsWindow) {
    GameObject* go = GameObject::Create("Mini", canvas->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({20, 20});
    rt->SetSizeDelta({208, 156});
    Pass(5, TeamID::HOME, 7, PassType::Long, {20, -30, 0}, {-20, 30, 0});
    auto* mini = go->AddComponent<MiniStatsView>();
    mini->Init({0, 0}, {1, 1}, 7, TeamID::HOME, 100, MiniStatsType::Pass, true, 0);
    ASSERT_EQ(mini->arrows().size(), 1u);
    ui::Canvas::UpdateAllLayouts();
    const render::Texture& frame = Draw();
    frame.WritePNG(Frames("mini-pass.png"));
    const ArrowMark& a = *mini->arrows()[0];
    const auto* surface = mini->pitchParent->gameObject()->GetComponent<ui::RectTransform>();
    const ui::Vec2 mid = surface->LocalToCanvas({(a.start.x + a.end.x) * 0.25f + a.start.x * 0.5f,
                                            (a.start.y + a.end.y) * 0.25f + a.start.y * 0.5f});
    EXPECT_TRUE(near(At(frame, mid), StatsColourStore::Instance().longPass));
    EXPECT_TRUE(testsupport::Grass(At(frame, surface->LocalToCanvas({a.start.x + 20, a.start.y}))));
}

TEST_F(StatsViewScreenshot, RatingsTabDrawsAFitnessBarToItsShareAndTheInjuryMarker) {
    auto engine = enginetest::makeServer(5);
    ME::cMatch& m = *engine->match;
    ScopedStatsMatch presenter(&m, [] { return 1e6f; });
    view->gameObject()->SetActive(false);
    GameObject* go = GameObject::Create("Ratings", canvas->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({20, -20});
    rt->SetSizeDelta({600, 400});
    auto* ratings = go->AddComponent<RatingsParent>();
    const int rows = static_cast<int>(m.matchStats->team(TeamID::HOME).playerStats.size()) - 1;
    ratings->Build(rows, rows);
    ratings->UpdatePlayerStats();
    m.matchStats->team(TeamID::HOME).playerStats[2]->fitness = 50.0f;
    ME::cPlayer* hurt = m.team(TeamID::HOME)->players.get(3);
    ASSERT_TRUE(hurt && hurt->attributes);
    hurt->attributes->injType = 1;
    ratings->UpdatePlayerStats();
    hurt->attributes->injType = 0;
    RatingsTableElement* two = ratings->Row(TeamID::HOME, 2);
    two->fitnessBar->Snap();
    ui::Canvas::UpdateAllLayouts();
    const render::Texture& frame = Draw();
    frame.WritePNG(Frames("ratings.png"));

    // The bar: its fitness colour over its left half, the track beyond.
    const ui::Rect bar = two->fitnessBar->gameObject()->GetComponent<ui::RectTransform>()->canvasRect();
    const float y = bar.y + bar.height * 0.5f;
    EXPECT_TRUE(near(At(frame, {bar.x + bar.width * 0.25f, y}), ME::MatchdayColours::getColourForFitnessText(50.0f)));
    EXPECT_TRUE(near(At(frame, {bar.x + bar.width * 0.75f, y}), {0.25f, 0.25f, 0.28f, 1}));
    // The injury marker shows on row 3 only.
    auto markerAt = [&](int number) {
        const ui::Rect r =
            ratings->Row(TeamID::HOME, number)->injuryIcon->gameObject()->GetComponent<ui::RectTransform>()->canvasRect();
        return At(frame, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    };
    EXPECT_TRUE(near(markerAt(3), {0.9f, 0.1f, 0.1f, 1}));
    EXPECT_FALSE(near(markerAt(4), {0.9f, 0.1f, 0.1f, 1}));
}
