/*
 * Checks the two-sided statistics bars, first alone and then fed by their controllers. A bar keeps
 * a home and an away value, and from these it sets the widths of its halves and its texts, as
 * percentages or as plain values. The controllers name and colour the bars they were given, then
 * turn shot, corner, possession and card events from the ui bus into increments. The bars must be
 * assigned before the first frame, as the names and colours are read right after it.
 */
#include "app/core/Translation.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayStatsBar.h"
#include "match/overlay/MatchdayUIController_StatBarCards.h"
#include "match/overlay/MatchdayUIController_StatBarCorners.h"
#include "match/overlay/MatchdayUIController_StatBarPossession.h"
#include "match/overlay/MatchdayUIController_StatBarShots.h"
#include "support/OverlayScene.h"

using namespace overlay;
using namespace overlaytest;
using ME::TeamID;

// Builds complete bars on demand, so a test can have as many as it needs and start each from zero.
struct StatBars : OverlayScene {
    // A bar 200 wide with both halves, texts, name and images.
    MatchdayStatsBar* Bar(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = Object(name, parent ? parent->transform() : nullptr);
        auto* bar = go->AddComponent<MatchdayStatsBar>();
        bar->StatBar = stats::MakeRect(go->transform(), "StatBar", {0, 0}, {0, 0}, {200, 10});
        bar->HomeBar = stats::MakeRect(bar->StatBar->transform(), "Home", {0, 0}, {0, 0}, {1, 10});
        bar->AwayBar = stats::MakeRect(bar->StatBar->transform(), "Away", {1, 0}, {0, 0}, {1, 10});
        bar->HomeBarImage = bar->HomeBar->gameObject()->AddComponent<ui::Image>();
        bar->AwayBarImage = bar->AwayBar->gameObject()->AddComponent<ui::Image>();
        bar->HomeText = Text("HomeText", go->transform());
        bar->AwayText = Text("AwayText", go->transform());
        bar->StatName = Text("Name", go->transform());
        // Lays the rectangles out at once, so the container has its width of 200 before a test
        // feeds in values without running a frame.
        ui::Canvas::UpdateAllLayouts();
        return bar;
    }
};

TEST_F(StatBars, HalvesShareTheContainerAndTextsShowShares) {
    // Each half gets its share of the 200 less 5, and never less than 0. For 1 - 3 that is 50 - 5
    // = 45 and 150 - 5 = 145; for 0 - 3 it is 0 and 195. With no values at all the halves split
    // evenly, 100 - 5 = 95 each, while both texts still read 0%.
    struct Case {
        float home, away;
        float homeWidth, awayWidth;
        const char *homeText, *awayText;
    } cases[] = {
        {0, 0, 95, 95, "0%", "0%"},
        {0, 3, 0, 195, "0%", "100%"},
        {1, 3, 45, 145, "25%", "75%"},
        {2, 1, 128.333f, 61.667f, "67%", "33%"},
    };
    for (const Case& c : cases) {
        // The Inc calls add to what a bar already holds, so each case needs a new one.
        MatchdayStatsBar* bar = Bar("Bar");
        bar->IncHomeValue(c.home);
        bar->IncAwayValue(c.away);
        // The expected widths are rounded to three decimals, as in 128.333 for two thirds, hence
        // the tolerance.
        EXPECT_NEAR(bar->HomeBar->sizeDelta().x, c.homeWidth, 1e-3) << c.home << " - " << c.away;
        EXPECT_NEAR(bar->AwayBar->sizeDelta().x, c.awayWidth, 1e-3);
        EXPECT_EQ(bar->HomeBar->sizeDelta().y, 10.0f);
        EXPECT_EQ(bar->HomeText->text, c.homeText);
        EXPECT_EQ(bar->AwayText->text, c.awayText);
    }
}

TEST_F(StatBars, ABarOfCountsShowsTheValues) {
    MatchdayStatsBar* bar = Bar("Bar");
    bar->IncHomeValue(2);
    bar->IncAwayValue(7);
    // Switching the mode after the values are in must rewrite the texts by itself, as no increment
    // or frame follows before they are read.
    bar->SetPecentage(false);
    EXPECT_EQ(bar->HomeText->text, "2");
    EXPECT_EQ(bar->AwayText->text, "7");
    bar->SetVisuals({1, 0, 0, 1}, {0, 0, 1, 1});
    // The extra parentheses are needed: the preprocessor would otherwise split the braced colour
    // at its commas into several macro arguments.
    EXPECT_EQ(bar->GetHomeColour(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(bar->GetAwayColour(), (Color{0, 0, 1, 1}));
}

TEST_F(StatBars, ControllersNameColourAndFeedTheirBarsFromTheUIBus) {
    GameObject* panel = Object("Stats");
    auto* shots = panel->AddComponent<MatchdayUIController_StatBarShots>();
    shots->TotalBar = Bar("Total", panel);
    shots->OnTargetBar = Bar("OnTarget", panel);
    shots->BlockedBar = Bar("Blocked", panel);
    auto* corners = panel->AddComponent<MatchdayUIController_StatBarCorners>();
    corners->cornersBar = Bar("Corners", panel);
    auto* possession = panel->AddComponent<MatchdayUIController_StatBarPossession>();
    possession->bar = Bar("Possession", panel);
    auto* cards = panel->AddComponent<MatchdayUIController_StatBarCards>();
    cards->YellowCards = Bar("Yellow", panel);
    cards->RedCards = Bar("Red", panel);
    // Gives the controllers a frame to name and colour their bars and to subscribe before the
    // first event.
    Frame();

    EXPECT_EQ(shots->TotalBar->GetName(), Translation::GetText("shots"));
    EXPECT_EQ(shots->OnTargetBar->GetName(), Translation::GetText("shots-on-target"));
    EXPECT_EQ(shots->BlockedBar->GetName(), Translation::GetText("shots-blocked"));
    EXPECT_EQ(corners->cornersBar->GetName(), Translation::GetText("attr-corners"));
    EXPECT_EQ(possession->bar->GetName(), Translation::GetText("possession"));
    EXPECT_EQ(cards->YellowCards->GetName(), Translation::GetText("yellow-cards"));
    EXPECT_EQ(cards->RedCards->GetName(), Translation::GetText("red-cards"));
    EXPECT_EQ(corners->cornersBar->GetHomeColour(), overlay::TeamColour(TeamID::HOME));
    EXPECT_EQ(corners->cornersBar->GetAwayColour(), overlay::TeamColour(TeamID::AWAY));

    // (home, player, time, on target, blocked, leads to goal)
    ui.Emit(ME::MatchdayShotEvent(true, 9, 10, true, false, false));
    ui.Emit(ME::MatchdayShotEvent(true, 9, 20, true, true, false));  // blocked and on target: blocked only
    ui.Emit(ME::MatchdayShotEvent(false, 9, 30, false, false, false));
    // Every shot counts towards the total, whatever its flags.
    EXPECT_EQ(shots->TotalBar->HomeValue(), 2.0f);
    EXPECT_EQ(shots->TotalBar->AwayValue(), 1.0f);
    EXPECT_EQ(shots->OnTargetBar->HomeValue(), 1.0f);
    EXPECT_EQ(shots->BlockedBar->HomeValue(), 1.0f);
    // The away shot was neither on target nor blocked, so it shows in the total alone.
    EXPECT_EQ(shots->OnTargetBar->AwayValue() + shots->BlockedBar->AwayValue(), 0.0f);

    ui.Emit(ME::MatchdayCornerEvent(false, 7, 40));
    EXPECT_EQ(corners->cornersBar->AwayValue(), 1.0f);
    // Each possession event adds its amount to the one side it names. With 2.5 away and 7.5 home,
    // home holds 7.5 of 10, which is the 75% read below.
    ui.Emit(ME::MatchdayPossessionEvent(2.5f, TeamID::AWAY, 4));
    ui.Emit(ME::MatchdayPossessionEvent(7.5f, TeamID::HOME, 4));
    EXPECT_EQ(possession->bar->AwayValue(), 2.5f);
    EXPECT_EQ(possession->bar->HomeValue(), 7.5f);
    EXPECT_EQ(possession->bar->HomeText->text, "75%");
    // The last argument picks the bar: false goes to yellow, true to red.
    ui.Emit(ME::MatchdayCardEvent(true, 4, 50, false));
    ui.Emit(ME::MatchdayCardEvent(false, 5, 60, true));
    EXPECT_EQ(cards->YellowCards->HomeValue(), 1.0f);
    EXPECT_EQ(cards->RedCards->AwayValue(), 1.0f);
    // Neither card may leak into the other bar.
    EXPECT_EQ(cards->RedCards->HomeValue() + cards->YellowCards->AwayValue(), 0.0f);

    // One Destroy removes all four controllers, so a single subscription left behind by any of
    // them would show in the count.
    Object::Destroy(panel);
    Frame();
    EXPECT_EQ(ui.DelegateLookupCount(), 0u);
}
