// The ratings tab as rows of the UI toolkit: what the ratings table holds
// shows in the row of each line-up number, with its markers and colours.
#include "match/day/MatchdayColours.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/views/ProgressBar.h"
#include "match/stats/views/RatingsParent.h"
#include "match/stats/views/RatingsTableElement.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using ME::TeamID;
using stats::RatingsParent;
using stats::RatingsTableElement;

// Builds a ratings tab on a canvas, with a row for each line-up number of a fixture match. Time
// stands still unless a test calls frame, so delays can be checked exactly.
struct RatingsParentTest : ::testing::Test {
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ui::Canvas::SetScreenSize({1280, 720});
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        fixture = std::make_unique<statstest::StatsMatchFixture>();
        GameObject* tab = GameObject::Create("Ratings", canvas->transform());
        auto* rt = tab->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({600, 300});
        ratings = tab->AddComponent<RatingsParent>();
        // Player stats are indexed by line-up number and index 0 is no player, so there is one row
        // fewer than entries. The home count serves both sides.
        const int rows = static_cast<int>(fixture->match().matchStats->team(TeamID::HOME).playerStats.size()) - 1;
        ratings->Build(rows, rows);
        // The scroll test needs real sizes for the list and its viewport, which the layout pass
        // works out.
        ui::Canvas::UpdateAllLayouts();
    }
    void TearDown() override {
        Object::Destroy(canvas);
        // The canvas is really destroyed in this frame, while the match and the frame loop it may
        // use still exist.
        FrameLoop::Instance().RunFrame();
        fixture.reset();
        FrameLoop::Instance().Reset();
    }
    // The clock moves first, so the frame sees the whole step as elapsed time.
    void frame(double seconds) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }

    GameObject* canvas = nullptr;
    std::unique_ptr<statstest::StatsMatchFixture> fixture;
    RatingsParent* ratings = nullptr;
};

bool shown(const Component* marker) { return RatingsTableElement::MarkerShown(marker); }

TEST_F(RatingsParentTest, EachRowShowsItsPlayersRatingFitnessMinutesAndMarkers) {
    ASSERT_EQ(RatingsParent::Instance(), ratings);
    EXPECT_EQ(stats::RatingsTable::Instance(), &ratings->table);  // the recorders' queue is the tab's
    // Before the tab first opens the rows read as loaded.
    EXPECT_EQ(ratings->Row(TeamID::HOME, 4)->ratingStarText->text, "6");
    EXPECT_EQ(ratings->Row(TeamID::AWAY, 15)->ratingStarText->text, "-");
    EXPECT_EQ(ratings->Row(TeamID::HOME, 0), nullptr);  // child 0 is the template

    ME::cMatch& m = fixture->match();
    stats::ScopedStatsMatch presenter(&m, [] { return 1e6f; });  // the viewer has seen everything
    // This opening does the one-time set-up. The changes made below show up at the next call.
    ratings->UpdatePlayerStats();  // the first opening
    ME::cTeamStats& home = m.matchStats->team(TeamID::HOME);
    home.playerStats[4]->performance = 7.4f;
    home.playerStats[4]->fitness = 82.5f;
    // Number 14 comes on for number 4 at 3930 s, which is 65.5 minutes and shows as 66.
    home.sub.emplace_back(3930.0f, 14, 4);
    home.playerStats[6]->yellowCards = 2;
    home.playerStats[6]->redCards = 1;
    home.playerStats[8]->yellowCards = 1;
    // The queue gets a single yellow card for number 6; that it was his second is known only from
    // the totals set above.
    ratings->table.eventsMan.AddEvent({6, TeamID::HOME, 1.0f, stats::RatingsEventType::YellowCard});
    ratings->table.eventsMan.AddEvent({8, TeamID::HOME, 1.0f, stats::RatingsEventType::YellowCard});
    // Number 9's goal is put in the queue and not in his totals, so the marker and its count of 1
    // come from the queue.
    ratings->table.eventsMan.AddEvent({9, TeamID::HOME, 1.0f, stats::RatingsEventType::Goal});
    ratings->UpdatePlayerStats();
    EXPECT_TRUE(ratings->HasRatingsBeenSetUp());

    RatingsTableElement* four = ratings->Row(TeamID::HOME, 4);
    EXPECT_EQ(four->ratingStarText->text, "7.4");
    EXPECT_EQ(four->ratingStarText->color, ME::MatchdayColours::getColourForText(7.4f));
    // The text drops the half of 82.5, while the bar keeps it: 82.5 of 100 is 0.825.
    EXPECT_EQ(four->condition->text, "82%");
    EXPECT_FLOAT_EQ(four->fitnessBar->TargetShare(), 0.825f);
    EXPECT_EQ(four->fitnessBar->fills[0]->color, ME::MatchdayColours::getColourForFitnessText(82.5f));
    EXPECT_TRUE(shown(four->subTimeOff));
    EXPECT_EQ(four->subTimeOff->text, "66");
    EXPECT_FALSE(shown(four->subTimeOn));
    RatingsTableElement* fourteen = ratings->Row(TeamID::HOME, 14);
    EXPECT_TRUE(shown(fourteen->subTimeOn));
    EXPECT_EQ(fourteen->subTimeOn->text, "66");
    // A starter whose rating has not moved keeps the text and colour the row was loaded with.
    EXPECT_EQ(ratings->Row(TeamID::HOME, 5)->ratingStarText->text, "6");
    EXPECT_EQ(ratings->Row(TeamID::HOME, 5)->ratingStarText->color, (Color{1, 1, 1, 1}));
    RatingsTableElement* bench = ratings->Row(TeamID::HOME, 15);
    EXPECT_EQ(bench->ratingStarText->text, "-");
    EXPECT_EQ(bench->ratingStarText->color, (Color{1, 1, 1, 1}));

    // Cards: the second yellow shows its own picture, not the red card.
    struct CardCase {
        int number;
        bool yellowShown, redShown;
        std::string sprite;
        Color name;
    } cards[] = {
        {6, true, false, ratings->secondYellow, {1, 0, 0, 1}},
        {8, true, false, ratings->yellowCard, {1, 0.9216f, 0.0157f, 1}},
        {5, false, false, "", {1, 1, 1, 1}},
    };
    for (const CardCase& c : cards) {
        RatingsTableElement* row = ratings->Row(TeamID::HOME, c.number);
        EXPECT_EQ(shown(row->yellowCard), c.yellowShown) << c.number;
        EXPECT_EQ(shown(row->redCard), c.redShown) << c.number;
        // A hidden card's picture is not compared, so the row without a card can leave its sprite
        // blank.
        if (c.yellowShown) {
            EXPECT_EQ(row->yellowCard->sprite, c.sprite) << c.number;
        }
        EXPECT_EQ(row->playerName->color, c.name) << c.number;
    }
    RatingsTableElement* nine = ratings->Row(TeamID::HOME, 9);
    EXPECT_TRUE(shown(nine->goals));
    EXPECT_EQ(nine->goals->text, "1");
    EXPECT_FALSE(shown(nine->assists));
    EXPECT_FALSE(shown(nine->injuryIcon));

    // An injured player on the pitch shows the marker at the next opening.
    ME::cPlayer* injured = m.team(TeamID::HOME)->players.get(3);
    ASSERT_TRUE(injured && injured->attributes);
    injured->attributes->injType = 2;
    // Injuries are read from the player's attributes, not from the event queue, so another opening
    // is enough to show one.
    ratings->UpdatePlayerStats();
    EXPECT_TRUE(shown(ratings->Row(TeamID::HOME, 3)->injuryIcon));
    injured->attributes->injType = 0;
}

TEST_F(RatingsParentTest, TheIdListsComeFromTheCallerOrTheSquadsOnFirstOpening) {
    ratings->SetIdLists({101, 102}, {201});
    EXPECT_EQ(ratings->homePlayerIds, (std::vector<int>{101, 102}));
    EXPECT_EQ(ratings->awayPlayerIds, (std::vector<int>{201}));
    // Empty lists leave the first opening to fill them from the squads.
    ratings->SetIdLists({}, {});
    stats::ScopedStatsMatch presenter(&fixture->match());
    ratings->UpdatePlayerStats();
    ME::cTeam* away = fixture->match().team(TeamID::AWAY);
    // Index 1 of the table's rows is the away side, and there has to be one id for each of its
    // rows.
    ASSERT_EQ(ratings->awayPlayerIds.size(), ratings->table.rows[1].size());
    // The id list starts at 0 and line-up numbers at 1, so entry 0 belongs to number 1.
    EXPECT_EQ(ratings->awayPlayerIds[0], away->playerCache.get(1)->attributes->id);
    const std::size_t before = ratings->homePlayerIds.size();
    ratings->UpdatePlayerStats();  // only the first opening adds them
    EXPECT_EQ(ratings->homePlayerIds.size(), before);
}

TEST_F(RatingsParentTest, TheListGoesBackToTheTopATenthOfASecondLater) {
    ui::ScrollRect* scroll = ratings->playerScroll;
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Position 0 is the bottom and 1 the top. If the list fitted its viewport it could not leave
    // the top, and the test would prove nothing.
    ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    ratings->ForceScrollToTop();
    frame(0.05);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    // 0.05 + 0.06 s passes the tenth of a second, and the short frame after it gives the scroll
    // time to take effect.
    frame(0.06);
    frame(0.01);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST(ProgressBar, EasesTowardsItsShareOfTheMaximum) {
    // This test has no fixture, so it sets up the frame loop itself and has to reset it at the
    // end.
    FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
    GameObject* go = GameObject::Create("Bar");
    auto* bar = go->AddComponent<stats::ProgressBar>();
    auto* fill = go->AddComponent<ui::Image>();
    fill->SetFillAmount(0.0f);
    bar->fills.push_back(fill);
    struct Case {
        float target, max, share;
    } cases[] = {{50, 100, 0.5f}, {150, 100, 1.0f}, {-5, 100, 0.0f}, {3, 0, 0.0f}};
    for (const Case& c : cases) {
        bar->targetAmount = c.target;
        bar->maxAmount = c.max;
        EXPECT_FLOAT_EQ(bar->TargetShare(), c.share) << c.target << "/" << c.max;
    }
    bar->targetAmount = 80;
    bar->maxAmount = 100;
    FrameLoop::Instance().manualClock()->Advance(1 / 60.0);
    FrameLoop::Instance().RunFrame();
    // One frame covers part of the way: the fill has left 0 but not yet reached 80 of 100.
    EXPECT_GT(fill->fillAmount(), 0.0f);
    EXPECT_LT(fill->fillAmount(), 0.8f);
    // Two more seconds of frames bring it to within a thousandth of 0.8.
    for (int i = 0; i < 120; ++i) {
        FrameLoop::Instance().manualClock()->Advance(1 / 60.0);
        FrameLoop::Instance().RunFrame();
    }
    EXPECT_NEAR(fill->fillAmount(), 0.8f, 1e-3f);
    Object::Destroy(go);
    FrameLoop::Instance().RunFrame();
    FrameLoop::Instance().Reset();
}

}  // namespace
