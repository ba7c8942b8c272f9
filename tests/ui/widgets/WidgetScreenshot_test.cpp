// The widgets drawn for real: a large player card, a bar and a line chart,
// pie slices and a radar chart, and statistics rows, laid out on a 640 x 400
// screen, drawn by the renderer into a picture in a window of a virtual X
// server and read back as pixels. The frames are written to the system's
// temporary folder for a look ("widget-frames").
#include "WidgetScene.h"

#include "app/data/TrainingDataRecords.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawBuilder.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"
#include "ui/widgets/BarChart.h"
#include "ui/widgets/GraphPreset.h"
#include "ui/widgets/Graphs.h"
#include "ui/widgets/LineChart.h"
#include "ui/widgets/PlayerCardLarge.h"
#include "ui/widgets/PieChart.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/StatisticsRowTemplate.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

#include <cmath>
#include <filesystem>

using namespace GVX;
using widgets::Place;

namespace {

constexpr int W = 640, H = 400;
constexpr Color Background{0.05f, 0.05f, 0.07f, 1};

bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

struct WidgetScreenshot : widgettest::WidgetScene {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"widgets", W, H, true};
    gl::GlRenderer renderer;
    render::RenderTarget target{W, H};

    void SetUp() override {
        WidgetScene::SetUp();
        ui::Canvas::SetScreenSize({W, H});
        // The screen behind the widgets, drawn first.
        widgets::MakeImage(canvas->transform(), "Backdrop", Place::Fill(), Background)->raycastTarget = false;
    }
    void TearDown() override {
        renderer.ReleaseTarget(&target);
        WidgetScene::TearDown();
    }
    const render::Texture& Draw(const std::string& name) {
        target.colour().Fill(Background);
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        const auto dir = std::filesystem::temp_directory_path() / "widget-frames";
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / name).string());
        return target.colour();
    }
    static Color At(const render::Texture& f, float x, float y) {
        return f.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    // Pixels of the rectangle that pass the test.
    template <class Test>
    static int Count(const render::Texture& f, const ui::Rect& r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(f.GetPixel(x, y))) ++n;
        return n;
    }
    static ui::Rect RectOf(const Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>()->canvasRect(); }
    static ui::Rect RectOf(const GameObject* go) { return go->GetComponent<ui::RectTransform>()->canvasRect(); }
};

bool Bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }
bool Green(const Color& c) { return c.g > 0.7f && c.r < 0.4f && c.b < 0.4f; }

}  // namespace

TEST_F(WidgetScreenshot, ALargeCardShowsItsFrameNameBoostedRatingAndMarkers) {
    StaticData::FacilitiesUpgradeData.resize(2);
    PlayerData& record = Footballer(9, 70, 128, CardConstants::PlayerCardType::Silver, true, TrainingDrill{2, 2, 3});
    record.PlayerAttributes.Pace = 91;
    InLineUp(9, 9);
    auto* card = static_cast<PlayerCardLarge*>(BuildPlayerCard(CardConstants::CardSize::Large, canvas->transform()));
    card->InitUsersPlayerCard(doc().GVX_Players.at(9));
    ASSERT_EQ(card->rating->text, "72");
    const render::Texture& frame = Draw("player-card.png");

    const ui::Rect face = RectOf(card);
    EXPECT_NEAR(face.width, 240, 0.5f);
    // The frame colour between the parts, the background outside the card.
    EXPECT_TRUE(Near(At(frame, face.x + 4, face.y + face.height * 0.6f), card->card->color));
    EXPECT_TRUE(Near(At(frame, face.x - 10, face.y + face.height * 0.5f), Background));
    // The boosted rating is drawn in green on its badge; the name in light strokes.
    const ui::Rect badge = RectOf(card->playerRatingContainer);
    EXPECT_GT(Count(frame, badge, Green), 30);
    EXPECT_EQ(Count(frame, badge, Bright), 0);
    EXPECT_GT(Count(frame, RectOf(card->playerName), Bright), 40);
    // The first-eleven and drill markers in their colours.
    const ui::Rect xi = RectOf(card->firstXIIndicator);
    EXPECT_TRUE(Near(At(frame, xi.x + xi.width / 2, xi.y + xi.height / 2), {0.95f, 0.75f, 0.10f, 1}));
    const ui::Rect drill = RectOf(card->trainingDrillIndicator);
    EXPECT_TRUE(Near(At(frame, drill.x + drill.width / 2, drill.y + drill.height / 2), {0.10f, 0.80f, 0.30f, 1}));
    // The pace attribute (fifth container) shows its number in light strokes.
    auto* pace = widgets::Part<ui::Text>(card->attributeContainers[4]->transform(), "RatingHexagon/HexagonOuter/Hexagon/Number");
    EXPECT_EQ(pace->text, "91");
    EXPECT_GT(Count(frame, RectOf(pace), Bright), 15);
}

TEST_F(WidgetScreenshot, TheBarChartsTopBarStaysInsideAndTheLineRunsThroughItsPoints) {
    GameObject* barObject = widgets::MakeRect(canvas->transform(), "Bars", Place{{0, 0}, {0, 0}, {30, 60}, {240, 260}, {0, 0}});
    barObject->AddComponent<GraphPreset>()->BarChartColours = {{{0.2f, 0.8f, 0.3f, 1}}, {{0.9f, 0.3f, 0.2f, 1}}};
    auto* bars = barObject->AddComponent<chart::BarChart>();
    Graphs::DrawBarChart(barObject, {{"Draws", 40}, {"Wins", 110}});

    GameObject* lineObject = widgets::MakeRect(canvas->transform(), "Line", Place{{0, 0}, {0, 0}, {370, 60}, {240, 260}, {0, 0}});
    auto* preset = lineObject->AddComponent<GraphPreset>();
    preset->lineGraphColours = {{{0.3f, 0.6f, 1.0f, 1}}};
    preset->l_lineThickness = 4;
    preset->l_pointSize = 10;
    auto* line = lineObject->AddComponent<chart::LineChart>();
    Graphs::DrawLineGraph(lineObject, {{"Goals", {10, 30, 20}}}, DateTime(2024, 1, 1), DateTime(2024, 3, 1), true, false);
    ui::Canvas::UpdateAllLayouts();
    const render::Texture& frame = Draw("charts.png");

    // The tallest bar ends below the chart's top: its colour just under its
    // top, the background just above, and the chart's top above that.
    const ui::Rect wins = bars->BarRect(1);
    const ui::Rect area = RectOf(bars);
    const float mid = wins.x + wins.width / 2;
    EXPECT_TRUE(Near(At(frame, mid, wins.y + wins.height - 3), {0.9f, 0.3f, 0.2f, 1}));
    EXPECT_TRUE(Near(At(frame, mid, wins.y + wins.height + 3), Background));
    EXPECT_LT(wins.y + wins.height, area.y + area.height - 10);
    const ui::Rect draws = bars->BarRect(0);
    EXPECT_TRUE(Near(At(frame, draws.x + draws.width / 2, draws.y + draws.height - 3), {0.2f, 0.8f, 0.3f, 1}));
    EXPECT_TRUE(Near(At(frame, draws.x + draws.width / 2, draws.y + draws.height + 3), Background));

    // The line: its points and the middle of a segment in the series colour,
    // the space well above the line empty.
    const chart::ChartCategory& goals = line->categories[0];
    const Color blue{0.3f, 0.6f, 1.0f, 1};
    for (std::size_t i = 0; i < goals.xs.size(); ++i) {
        const ui::Vec2 p = line->ToCanvas(goals.xs[i], goals.values[i]);
        EXPECT_TRUE(Near(At(frame, p.x, p.y), blue)) << i;
    }
    const ui::Vec2 a = line->ToCanvas(goals.xs[0], goals.values[0]), b = line->ToCanvas(goals.xs[1], goals.values[1]);
    EXPECT_TRUE(Near(At(frame, (a.x + b.x) / 2, (a.y + b.y) / 2), blue));
    EXPECT_TRUE(Near(At(frame, (a.x + b.x) / 2, (a.y + b.y) / 2 + 40), Background));
    // The axis labels: the top one is written, the zero one is empty.
    EXPECT_GT(Count(frame, RectOf(widgets::PartObject(*line, "VerticalLabel4")), [](const Color& c) { return c.r > 0.5f; }), 10);
    EXPECT_EQ(Count(frame, RectOf(widgets::PartObject(*line, "VerticalLabel0")), [](const Color& c) { return c.r > 0.5f; }), 0);
}

TEST_F(WidgetScreenshot, StatisticsRowsShowTheirSharesAndAZeroSideEmpty) {
    StatisticsRow* row = BuildStatisticsRow(canvas->transform());
    row->gameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 60});
    StatisticsRow* zero = BuildStatisticsRow(canvas->transform());
    zero->gameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -60});
    row->InitStatBar(3, 1, "Shots");
    zero->InitStatBar(0, 4, "Goals");
    frames(150);
    const render::Texture& frame = Draw("statistics-rows.png");
    const Color one{0.0f, 0.92f, 0.72f, 1}, two{0.95f, 0.45f, 0.15f, 1}, track{0.18f, 0.2f, 0.26f, 1};

    auto sample = [&](const StatisticsRow* r, ui::Image* bar, float along) {
        const ui::Rect b = RectOf(bar);
        return At(frame, b.x + b.width * along, b.y + b.height / 2);
    };
    // 3 against 1: the first bar holds three quarters of its half (from the
    // middle out), the second one quarter.
    EXPECT_TRUE(Near(sample(row, row->player1Img, 0.35f), one));
    EXPECT_TRUE(Near(sample(row, row->player1Img, 0.15f), track));
    EXPECT_TRUE(Near(sample(row, row->player2Img, 0.15f), two));
    EXPECT_TRUE(Near(sample(row, row->player2Img, 0.35f), track));
    // 0 against 4: the first side is empty right up to the middle, the second full.
    EXPECT_TRUE(Near(sample(zero, zero->player1Img, 0.97f), track));
    EXPECT_TRUE(Near(sample(zero, zero->player2Img, 0.97f), two));
    // The label and values are written.
    EXPECT_GT(Count(frame, RectOf(row->statNameText), Bright), 20);
    EXPECT_GT(Count(frame, RectOf(zero->statOneText), Bright), 5);
}

TEST_F(WidgetScreenshot, PieSlicesAndARadarAreaFillTheirShapes) {
    const Color green{0.2f, 0.8f, 0.3f, 1}, red{0.9f, 0.3f, 0.2f, 1}, blue{0.3f, 0.6f, 1.0f, 1};
    GameObject* pieObject = widgets::MakeRect(canvas->transform(), "Pie", Place{{0, 0}, {0, 0}, {30, 70}, {260, 260}, {0, 0}});
    pieObject->AddComponent<GraphPreset>()->PieChartColours = {{green}, {red}};
    pieObject->AddComponent<chart::PieChart>();
    Graphs::DrawPieChart(pieObject, {{"Lost", 1}, {"Won", 3}}, false);

    GameObject* radarObject = widgets::MakeRect(canvas->transform(), "Radar", Place{{0, 0}, {0, 0}, {350, 70}, {260, 260}, {0, 0}});
    radarObject->AddComponent<GraphPreset>()->RadarChartColours = {{blue}, {red}};
    auto* radar = radarObject->AddComponent<chart::RadarChart>();
    Graphs::DrawRadarChart(radarObject, {{"Club", {80, 80, 80, 80}}, {"League", {40, 100, 40, 100}}},
                           {"Attack", "Passing", "Defence", "Pace"});
    ui::Canvas::UpdateAllLayouts();
    const render::Texture& frame = Draw("pie-radar.png");

    // "Lost" is the first quarter turn clockwise from the top, "Won" the rest.
    const ui::Rect pie = RectOf(pieObject);
    const float cx = pie.x + pie.width / 2, cy = pie.y + pie.height / 2, r = pie.width / 2;
    EXPECT_TRUE(Near(At(frame, cx + r * 0.5f, cy + r * 0.5f), green));
    EXPECT_TRUE(Near(At(frame, cx - r * 0.5f, cy + r * 0.5f), red));
    EXPECT_TRUE(Near(At(frame, cx - r * 0.5f, cy - r * 0.5f), red));
    EXPECT_TRUE(Near(At(frame, pie.x + 4, pie.y + 4), Background));  // outside the circle

    // The club's area fills the middle up to its corners; past the corner
    // of "Passing" (80) the league's corner (100) is drawn, with the
    // background between them beside the spoke.
    const ui::Vec2 middle = radar->PointAt(0, 0);
    EXPECT_TRUE(Near(At(frame, middle.x + 20, middle.y + 20), blue));
    const ui::Vec2 inside = radar->PointAt(1, 70);
    EXPECT_TRUE(Near(At(frame, inside.x, inside.y + 10), blue));
    const ui::Vec2 beyond = radar->PointAt(1, 92);
    EXPECT_TRUE(Near(At(frame, beyond.x, beyond.y + 10), Background));
    const ui::Vec2 corner = radar->PointAt(1, 100);
    EXPECT_TRUE(Near(At(frame, corner.x, corner.y), red));
    EXPECT_TRUE(Near(At(frame, RectOf(radarObject).x + 4, RectOf(radarObject).y + 4), Background));
}
