// The charts' drawing layer and scale: a value axis whose top is rounded up
// to its step (so the bar chart's top never falls below its highest bar),
// line series placed by weeks or months with their legend, pie slices,
// radar series, and the labels that rewrite dates and money.
#include "WidgetScene.h"

#include "app/core/MonetaryHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BarChart.h"
#include "ui/widgets/ChartScale.h"
#include "ui/widgets/GraphLabel.h"
#include "ui/widgets/GraphPreset.h"
#include "ui/widgets/Graphs.h"
#include "ui/widgets/LineChart.h"
#include "ui/widgets/PieChart.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

using widgets::Place;

namespace {

// Draws series through the Graphs functions and checks what they leave on the chart component:
// categories, materials, axis sizes and labels. Make puts a colour preset and one kind of chart on
// an object, and Legend adds a template as that object's sibling under the shared panel, where the
// drawing code looks for it. The legend has to exist before the draw call that fills it. The scale
// rule is tested on its own first, because the bar and line charts take their axis tops from it.
// Labels are separate components that rewrite their text when they start.
struct Charts : widgettest::WidgetScene {
    // The preset goes on before the chart, and its colours are set before anything is drawn. Two
    // colours per palette are enough to tell series 0 from series 1.
    template <class Chart>
    Chart* Make(const char* name = "Chart") {
        GameObject* go = widgets::MakeRect(panel(), name, Place::At({0.5f, 0.5f}, {400, 200}));
        auto* preset = go->AddComponent<GraphPreset>();
        preset->lineGraphColours = {{{1, 0, 0, 1}}, {{0, 0, 1, 1}}};
        preset->BarChartColours = {{{0, 1, 0, 1}}, {{1, 1, 0, 1}}};
        preset->PieChartColours = preset->BarChartColours;
        preset->RadarChartColours = preset->lineGraphColours;
        return go->AddComponent<Chart>();
    }
    // Made on first use because the canvas comes from the scene, and then kept, so that charts and
    // legends of one test share a parent.
    Transform* panel() {
        if (!panel_) panel_ = widgets::MakeRect(canvas->transform(), "Panel", Place::Fill())->transform();
        return panel_;
    }
    // A legend template "<folder>/<item>" beside the chart, with a button and a text.
    GameObject* Legend(const char* folder, const char* item) {
        // The holder takes the folder name and the template the item name. Both must match what
        // the chart type expects: the line chart uses "GraphLegend" with "Item", the pie chart
        // "LegendPanel" with a lower-case "item".
        GameObject* holder = widgets::MakeRect(panel(), folder, Place::At({0.1f, 0.9f}, {100, 100}));
        GameObject* entry = widgets::MakeImage(holder->transform(), item, Place::At({0.5f, 0.5f}, {80, 16}), {1, 1, 1, 1})
                                ->gameObject();
        // The button lets a test tap the legend entries that are copied from this template.
        entry->AddComponent<ui::Button>();
        widgets::MakeText(entry->transform(), "Text", Place::Fill(), "", 10, {1, 1, 1, 1});
        return holder;
    }
    Transform* panel_ = nullptr;
};

}  // namespace

TEST(ChartScale, TheTopIsRoundedUpToAStepOfItsDigits) {
    struct Case {
        double size;
        std::int64_t step, top;
    };
    // The size is first rounded to a whole number, and its digit count picks the step: 5 up to two
    // digits, 50 for three, 500 for four. So 99.4 becomes 99 and goes up to 100 in steps of 5,
    // while 140 goes up to 150 in steps of 50. A multiple of the step stays as it is, as 10 does.
    const Case cases[] = {
        {0, 5, 0},        {7, 5, 10},        {10, 5, 10},       {99.4, 5, 100},   {140, 50, 150},
        {115.5, 50, 150},  // 116: the nearest step would be 100
        {1400, 500, 1500}, {1001, 500, 1500}, {2.5, 5, 5},       {31.5, 5, 35},
    };
    for (const Case& c : cases) {
        // StepFor takes a whole number, so the size is rounded here before the step is asked for.
        const auto rounded = static_cast<std::int64_t>(MonetaryHelpers::ToNearest(c.size, 1));
        EXPECT_EQ(ChartScale::StepFor(rounded), c.step) << c.size;
        EXPECT_EQ(ChartScale::NiceSize(c.size), c.top) << c.size;
        // The top is held against the rounded size, not the raw one, because rounding may first
        // take off up to a half.
        EXPECT_GE(static_cast<double>(ChartScale::NiceSize(c.size)), static_cast<double>(rounded));
    }
}

TEST_F(Charts, TheBarChartsTopHoldsItsHighestBar) {
    // The five per cent of headroom can change the step: 97 x 1.05 = 101.85 rounds to 102, which
    // has three digits, so the top is 150. For 3 it is 3.15, then 3, then 5.
    for (double highest : {110.0, 97.0, 3.0, 1990.0, 48.0}) {
        auto* chart = Make<chart::BarChart>();
        Graphs::DrawBarChart(chart->gameObject(), {{"Wins", highest}, {"Draws", highest / 2}});
        EXPECT_GE(chart->maximum, highest) << highest;
        EXPECT_EQ(chart->maximum, static_cast<double>(ChartScale::NiceSize(1.05 * highest)));
    }
    auto* chart = Make<chart::BarChart>();
    // The highest bar comes second this time, so the top cannot have been taken from the first
    // entry alone.
    Graphs::DrawBarChart(chart->gameObject(), {{"Draws", 40}, {"Wins", 110}});
    ASSERT_EQ(chart->categories.size(), 2u);
    EXPECT_EQ(chart->maximum, 150);  // 115.5 rounds to 116, up to 150 (not down to 100)
    EXPECT_EQ(chart->categories[0].name, "Draws");
    EXPECT_EQ(chart->categories[0].materialName, "BarMaterial0");
    EXPECT_EQ(chart->categories[1].material->shader(), Graphs::SeriesShader);
    EXPECT_EQ(chart->categories[1].material->color(), (Color{1, 1, 0, 1}));
    // Rectangles are only up to date after a layout pass, and both the chart's and the bar's are
    // read below.
    ui::Canvas::UpdateAllLayouts();
    const ui::Rect chartRect = chart->rectTransform()->canvasRect();
    // Bar 1 is "Wins", whose 110 of 150 takes about 73 per cent of the chart's height.
    EXPECT_NEAR(chart->BarRect(1).height, chartRect.height * 110 / 150, 0.01f);
    EXPECT_LT(chart->BarRect(1).height, chartRect.height);
}

TEST_F(Charts, LineSeriesStepByMonthsOrWeeksAndTheAxisStartsAtAnEmptyZero) {
    auto* chart = Make<chart::LineChart>();
    Legend("GraphLegend", "Item");
    const DateTime start(2024, 1, 1), end(2024, 4, 1);
    Graphs::DrawLineGraph(chart->gameObject(), {{"Goals", {10, 20, 30}}, {"Shots", {5, 40}}}, start, end, true, true);
    ASSERT_EQ(chart->categories.size(), 2u);
    const chart::ChartCategory& goals = chart->categories[0];
    EXPECT_EQ(goals.materialName, "GraphLine0");
    EXPECT_EQ(goals.material->color(), (Color{1, 0, 0, 1}));
    // Monthly points follow the calendar and not a fixed length: January has 31 days and February
    // 2024 has 29, so the third point lies at day 60.
    EXPECT_EQ(goals.xs, (std::vector<double>{Graphs::Days(start), Graphs::Days(start) + 31, Graphs::Days(start) + 60}));
    EXPECT_EQ(chart->horizontalOrigin, Graphs::Days(start));
    // The axis spans the whole period from January to April, 31 + 29 + 31 days, although the last
    // point is at day 60.
    EXPECT_EQ(chart->horizontalSize, 91);
    EXPECT_EQ(chart->verticalOrigin, 0);
    // The 40 belongs to the second series, so the vertical size covers the highest value of all
    // series.
    EXPECT_EQ(chart->verticalSize, 45);  // 1.05 x 40 = 42, up to 45
    EXPECT_EQ(chart->VerticalLabelText(0), "");
    // Label 0 sits at the origin and label 4 at the top of the axis.
    EXPECT_EQ(widgets::Part<ui::Text>(*chart, "VerticalLabel4")->text, "45");
    EXPECT_EQ(widgets::Part<ui::Text>(*chart, "VerticalLabel0")->text, "");

    // The legend: one item per series beside the hidden template; a tap switches its series off.
    GameObject* legend = widgets::PartObject(panel(), "GraphLegend");
    EXPECT_FALSE(widgets::PartObject(legend->transform(), "Item")->activeSelf());
    GameObject* shots = widgets::PartObject(legend->transform(), "Shots");
    ASSERT_NE(shots, nullptr);
    EXPECT_EQ(widgets::Part<ui::Text>(shots->transform(), "Text")->text, "Shots");
    // A legend entry takes the line colour of its series, here the preset's second one.
    EXPECT_EQ(shots->GetComponent<ui::Image>()->color, (Color{0, 0, 1, 1}));
    shots->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(chart->Find("Shots")->visible);
    EXPECT_TRUE(chart->Find("Goals")->visible);

    // Weekly, with a negative value: the origin is below it and labelled.
    Graphs::DrawLineGraph(chart->gameObject(), {{"Form", {-10, 20}}}, start, end, false, false);
    // The new draw has replaced the series, so index 0 is now "Form" and the goals reference taken
    // earlier is no longer used.
    EXPECT_EQ(chart->categories[0].xs[1], Graphs::Days(start) + 7);
    EXPECT_DOUBLE_EQ(chart->verticalOrigin, -9.5);
    EXPECT_EQ(chart->verticalSize, 30);  // 21 + 9.5 = 30.5, to the even 30, a step already
    EXPECT_EQ(chart->VerticalLabelText(-9.5), "-10");
}

TEST_F(Charts, PieSlicesShareTheTurnAndTheirLegendIsOnlyALegend) {
    auto* chart = Make<chart::PieChart>();
    Legend("LegendPanel", "item");
    Graphs::DrawPieChart(chart->gameObject(), {{"Lost", 1}, {"Won", 3}}, true);
    // The values sum to 4, so "Lost" covers 1 / 4 of the turn and "Won" goes on from there to the
    // end. Quarters are exact in binary, which is why the pairs can be compared directly.
    EXPECT_EQ(chart->SliceSpan(0), (std::pair{0.0, 0.25}));
    EXPECT_EQ(chart->SliceSpan(1), (std::pair{0.25, 1.0}));
    EXPECT_EQ(chart->categories[1].materialName, "PieMaterial1");
    GameObject* won = widgets::PartObject(panel(), "LegendPanel/Won");
    ASSERT_NE(won, nullptr);
    // Unlike in the line chart, an entry here cannot be tapped to switch its slice off.
    EXPECT_FALSE(won->GetComponent<ui::Button>()->interactable());
    EXPECT_FALSE(widgets::PartObject(panel(), "LegendPanel/item")->activeSelf());
}

TEST_F(Charts, RadarSeriesZeroIsAnAreaAndTheOthersLines) {
    auto* chart = Make<chart::RadarChart>();
    // Each series carries one value per group, in the order of the group names.
    Graphs::DrawRadarChart(chart->gameObject(), {{"Club", {60, 70, 80}}, {"League", {50, 50, 90}}},
                           {"Attack", "Midfield", "Defence"});
    ASSERT_EQ(chart->groups, (std::vector<std::string>{"Attack", "Midfield", "Defence"}));
    const chart::ChartCategory& club = chart->categories[0];
    EXPECT_TRUE(club.filled);
    EXPECT_EQ(club.lineThickness, 0);
    EXPECT_EQ(club.pointSize, 0);
    EXPECT_EQ(club.renderQueue, 3000);
    EXPECT_EQ(club.values, (std::vector<double>{60, 70, 80}));
    EXPECT_FALSE(chart->categories[1].filled);
    EXPECT_EQ(chart->categories[1].materialName, "ChartLine1");
    // The scale is the highest value over both series, taken as it is. The bar chart's rule would
    // give 1.05 x 90 = 94.5 and a top of 95.
    EXPECT_EQ(chart->Scale(), 90);
}

TEST_F(Charts, AnObjectWithoutTheChartIsLeftAlone) {
    // Each Graphs function needs its own chart type on the object. This one has only a bar chart,
    // so the line, pie and radar calls must add nothing to it.
    auto* bars = Make<chart::BarChart>();
    Graphs::DrawLineGraph(bars->gameObject(), {{"A", {1}}}, DateTime(2024, 1, 1), DateTime(2024, 2, 1), true, false);
    Graphs::DrawPieChart(bars->gameObject(), {{"A", 1}}, false);
    Graphs::DrawRadarChart(bars->gameObject(), {{"A", {1}}}, {"x"});
    EXPECT_TRUE(bars->categories.empty());
    // A null object must be accepted too; getting past this call is the whole check.
    Graphs::DrawBarChart(nullptr, {{"A", 1}});
}

TEST_F(Charts, LabelsRewriteDatesAndMoneyOrStayAsTheyAre) {
    struct Case {
        GraphLabel::Format format;
        std::string text, shown;
        GraphLabel::Format after;
    };
    using F = GraphLabel::Format;
    // Slashed dates are read day first, so 05/11/2023 is in November. A text that is no date stays
    // as it is and turns the label's format to Number, whereas an unreadable amount keeps
    // Currency. In "Value: 1500000" only the number is rewritten and the words before it stay.
    const Case cases[] = {
        {F::Date, "2024-03-05", "Mar 2024", F::Date},
        {F::Date, "05/11/2023", "Nov 2023", F::Date},
        {F::Date, "Week 3", "Week 3", F::Number},
        {F::Currency, "Value: 1500000", "Value: " + MonetaryHelpers::GetValueText(1500000, true, "£"), F::Currency},
        {F::Currency, "12.5k", "12.5k", F::Currency},
        {F::Currency, "none", "none", F::Currency},
        {F::Number, "2024-03-05", "2024-03-05", F::Number},
    };
    for (const Case& c : cases) {
        ui::Text* text = widgets::MakeText(canvas->transform(), "Label", Place::At({0.5f, 0.5f}, {100, 20}), c.text, 12,
                                           {1, 1, 1, 1});
        auto* label = text->gameObject()->AddComponent<GraphLabel>();
        // The format must be set before the first frame, since that is when the label reads it and
        // rewrites the text.
        label->format = c.format;
        frame();  // the label starts
        EXPECT_EQ(text->text, c.shown) << c.text;
        EXPECT_EQ(label->format, c.after) << c.text;
    }
}
