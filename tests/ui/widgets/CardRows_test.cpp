// The card rows: a statistics row's bars end at each value's share (a zero
// side empties, two zeros empty both, and no bar is left moving), the card
// progress bar's colours and fills, the star fill, and the season-pass
// level bar.
#include "WidgetScene.h"

#include "app/core/GVXController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CardProgressBar.h"
#include "ui/widgets/LevelBar.h"
#include "ui/widgets/StarFillController.h"
#include "ui/widgets/StatisticsRowTemplate.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

using namespace GVX;
using widgets::Place;

namespace {

// Builds each row or bar with the widget helpers on the scene's canvas, gives it one set of
// values, and reads the result back from its images and texts. Moving bars are checked by stepping
// frames, 60 to the second, so a wait must outlast the fill it looks at. The star and level bar
// tests build the whole object tree before they ask the widget for anything, since it works on
// those child objects. The level bar also reads shared static data and the document's season-pass
// values, which must be set before each draw.
struct CardRows : widgettest::WidgetScene {};

}  // namespace

TEST_F(CardRows, StatisticsBarsEndAtTheirSharesAndZeroShowsEmpty) {
    struct Case {
        float one, two;
        float shareOne, shareTwo;
    };
    // A share is the value over the sum of its pair: 3 against 1 gives 3 / 4 and 1 / 4. The pair 0
    // and 0 has no sum to divide by and shows two empty bars, not two halves.
    const Case cases[] = {
        {3, 1, 0.75f, 0.25f}, {1, 3, 0.25f, 0.75f}, {2, 2, 0.5f, 0.5f},
        {0, 5, 0.0f, 1.0f},   {4, 0, 1.0f, 0.0f},   {0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        StatisticsRow* row = BuildStatisticsRow(canvas->transform());
        row->InitStatBar(c.one, c.two, "Passing");
        EXPECT_NEAR(row->player1Img->fillAmount(), 0.5f, 0.02f);  // from half on
        frames(150);  // 2.5 s: longer than any bar needs
        // These readings are kept so that the checks after the next 30 frames can ask for exact
        // equality. A bar still creeping inside the 0.02 tolerance would pass the nearness checks
        // but fail those.
        const float one = row->player1Img->fillAmount(), two = row->player2Img->fillAmount();
        EXPECT_NEAR(one, c.shareOne, 0.02f) << c.one << " vs " << c.two;
        EXPECT_NEAR(two, c.shareTwo, 0.02f) << c.one << " vs " << c.two;
        // Ended: more frames move nothing.
        frames(30);
        EXPECT_EQ(row->player1Img->fillAmount(), one);
        EXPECT_EQ(row->player2Img->fillAmount(), two);
        EXPECT_EQ(row->statNameText->text, "Passing");
    }
}

TEST_F(CardRows, StatisticsRowsWriteTheirValuesPlainly) {
    for (auto [value, text] : {std::pair{3.0f, "3"}, {72.5f, "72.5"}, {0.0f, "0"}, {100.0f, "100"}})
        EXPECT_EQ(StatisticsRow::ValueText(value), text);
    // Dividing 0 by 0 in floats would give NaN, and that would end up as a fill amount, so a pair
    // of zeros has to yield a plain 0.
    EXPECT_EQ(StatisticsRow::Share(0, 0), 0.0f);
    EXPECT_EQ(StatisticsRow::Share(3, 1), 0.75f);
}

TEST_F(CardRows, AGrowingShareTakesAboutASecondOverHalf) {
    StatisticsRow* row = BuildStatisticsRow(canvas->transform());
    row->InitStatBar(3, 1, "Pace");
    // A growing bar gains its own share each second, so 20 frames add 0.25 and bring this one just
    // to its end value.
    frames(20);  // a third of a second: 0.5 + 0.75 / 3
    EXPECT_NEAR(row->player1Img->fillAmount(), 0.75f, 0.02f);
    // The shrinking bar is the slower one: after the same 20 frames it is still above its share of
    // 0.25.
    EXPECT_GT(row->player2Img->fillAmount(), 0.25f);
    // A new value pair replaces the running bars.
    row->InitBarValue(0, 1);
    // Long enough for the first bar to fall all the way to 0. Were the routines of the pair 3 and
    // 1 still running, they would keep pulling the bars towards 0.75 and 0.25.
    frames(150);
    EXPECT_NEAR(row->player1Img->fillAmount(), 0.0f, 0.02f);
    EXPECT_NEAR(row->player2Img->fillAmount(), 1.0f, 0.02f);
}

namespace {

// Makes a filled image with its arrow child first and adds the component last, so both are in
// place when the component looks for its bar and arrow. No test assigns those two fields itself.
CardProgressBar* ProgressBar(Transform* parent) {
    ui::Image* bar = widgets::MakeImage(parent, "Progress", Place::At({0.5f, 0.5f}, {200, 20}), {1, 1, 1, 1});
    bar->type = ui::Image::Type::Filled;
    widgets::MakeImage(bar->transform(), "ArrowUp", Place::At({1, 0.5f}, {16, 16}), {1, 1, 1, 1});
    return bar->gameObject()->AddComponent<CardProgressBar>();
}

}  // namespace

TEST_F(CardRows, TheCardProgressBarIsBlueGreenOrGreyByItsState) {
    using CardSize = CardConstants::CardSize;
    struct Case {
        float max, current;
        CardSize size;
        bool atMax;
        Color colour;
        bool arrow;
        float fill;  // at once
    };
    // The ratio decides between the first two colours, 4 / 10 still levelling and 10 / 10 ready,
    // while the atMax flag overrides a full ratio and drops the arrow. The tactics size takes the
    // same colour and arrow as the small card but has no fill straight after the call.
    const Case cases[] = {
        {10, 4, CardSize::Small, false, CardProgressBar::Levelling, true, 0.4f},
        {10, 10, CardSize::Small, false, CardProgressBar::ReadyToLevel, true, 1.0f},
        {10, 10, CardSize::Small, true, CardProgressBar::MaxLevel, false, 1.0f},
        {10, 4, CardSize::SmallTactics, false, CardProgressBar::Levelling, true, 0.0f},
    };
    for (const Case& c : cases) {
        CardProgressBar* bar = ProgressBar(canvas->transform());
        bar->InitProgressBar(c.max, c.current, c.size, c.atMax);
        EXPECT_EQ(bar->progressBar->color, c.colour);
        EXPECT_EQ(bar->levelArrow->enabled(), c.arrow);
        // The arrow's colour matters only while it is enabled, so the max-level case leaves it
        // unchecked.
        if (c.arrow) {
            EXPECT_EQ(bar->levelArrow->color, c.colour);
        }
        EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), c.fill);
    }
}

TEST_F(CardRows, TheLargeCardsBarFillsToItsShareInAboutASecond) {
    CardProgressBar* bar = ProgressBar(canvas->transform());
    // Without the app controller the fill is reported and does not start.
    bar->InitProgressBar(10, 10, CardConstants::CardSize::Large, true);
    EXPECT_EQ(bar->progressBar->color, CardProgressBar::MaxLevel);
    EXPECT_FALSE(bar->levelArrow->enabled());
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.0f);
    // The fill routine itself, as the app controller runs it.
    bar->StartCoroutine(bar->FillProgress());
    // Half a second of a fill towards 10 / 10 gives about 0.5.
    frames(30);
    EXPECT_NEAR(bar->progressBar->fillAmount(), 0.5f, 0.05f);
    // That makes 70 frames, more than the second the fill takes, so the end value can be compared
    // without a tolerance.
    frames(40);
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 1.0f);
    bar->ResetFillAmount();
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.0f);
}

TEST_F(CardRows, StarsFillInFifths) {
    GameObject* holder = widgets::MakeRect(canvas->transform(), "Stars", Place::At({0.5f, 0.5f}, {200, 40}));
    // The holder stays inactive until the stars and the controller are in place, so the controller
    // first becomes active with all five fills to collect.
    holder->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        GameObject* star = widgets::MakeRect(holder->transform(), "Star" + std::to_string(i), Place::Fill());
        widgets::MakeImage(star->transform(), "Fill", Place::Fill(), {1, 1, 0, 1})->type = ui::Image::Type::Filled;
    }
    auto* stars = holder->AddComponent<StarFillController>();
    holder->SetActive(true);
    ASSERT_EQ(stars->fillStars.size(), 5u);
    struct Case {
        float p;
        std::array<float, 5> fills;
    };
    // The fraction is spread over five stars: 0.5 x 5 = 2.5 fills two stars and half of the third,
    // and 0.3 x 5 = 1.5 fills one and a half. The same controller runs through all the cases, so
    // going from 1 to 0 also shows that stars filled earlier are emptied.
    const Case cases[] = {{0.5f, {1, 1, 0.5f, 0, 0}}, {1.0f, {1, 1, 1, 1, 1}}, {0.0f, {0, 0, 0, 0, 0}},
                          {0.3f, {1, 0.5f, 0, 0, 0}}};
    for (const Case& c : cases) {
        stars->FillStars(c.p);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(stars->fillStars[i]->fillAmount(), c.fills[i], 1e-5f) << c.p;
    }
}

TEST_F(CardRows, TheLevelBarShowsTheXpWithinTheLevelOrAFullGreyBarAtTheTop) {
    // With 60 entries there is still a next level after 50, so the top-level display checked below
    // does not come from the table running out.
    StaticData::BattlePassData = std::vector<BattlePassLevel>(60);
    (*StaticData::BattlePassData)[3].XPAccumlated = 900;
    (*StaticData::BattlePassData)[4].XPRequired = 400;
    GameObject* go = widgets::MakeRect(canvas->transform(), "LevelBar", Place::At({0.5f, 0.5f}, {300, 40}));
    GameObject* image = widgets::MakeRect(go->transform(), "XPBarImage", Place::Fill());
    widgets::MakeText(image->transform(), "Level", Place::Fill(), "", 12, {1, 1, 1, 1});
    GameObject* prog = widgets::MakeRect(go->transform(), "x_LevelProg", Place::Fill());
    widgets::MakeText(prog->transform(), "XPAmount", Place::Fill(), "", 12, {1, 1, 1, 1});
    GameObject* bar = widgets::MakeRect(prog->transform(), "ProgBar", Place::Fill());
    widgets::MakeImage(bar->transform(), "Fill", Place::Fill(), {1, 1, 1, 1})->type = ui::Image::Type::Filled;
    auto* level = go->AddComponent<LevelBar>();
    auto* fill = widgets::Part<ui::Image>(*level, "x_LevelProg/ProgBar/Fill");

    doc().GVX_BattlePass.Level = 3;
    // XP is a running total. Level 3 starts at 900, so 1020 - 900 = 120 is the progress, measured
    // against the 400 that entry 4 requires: 120 / 400 = 0.3.
    doc().GVX_BattlePass.XP = 1020;
    level->SetSeasonPassValues();
    EXPECT_EQ(widgets::Part<ui::Text>(*level, "XPBarImage/Level")->text, "3");
    EXPECT_EQ(widgets::Part<ui::Text>(*level, "x_LevelProg/XPAmount")->text, "120/400");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
    EXPECT_EQ(fill->color, LevelBar::FillColour);

    // XP keeps its old value here, so the level alone brings on the full bar, the other colour and
    // the hidden amount.
    doc().GVX_BattlePass.Level = 50;
    level->SetSeasonPassValues();
    EXPECT_FALSE(widgets::PartObject(*level, "x_LevelProg/XPAmount")->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(fill->color, LevelBar::TopLevelColour);
}
