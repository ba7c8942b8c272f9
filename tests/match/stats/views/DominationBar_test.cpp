/*
 * Checks two widgets of the stats view: a bar that shows the home share of possession, and a
 * display of how a team's events spread over the thirds of the pitch. The bar is fed possession
 * samples, either directly or through the match day's UI events, and moves its fill once enough
 * have come in. The thirds are read after the view's dropdown handler has run for the selected
 * team.
 */
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/stats/views/DominationBar.h"
#include "match/stats/views/ThirdsDisplay.h"
#include "match/stats/views/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StatsViewScene.h"

using namespace statsview;

using StatsBars = StatsViewScene;

TEST_F(StatsBars, DominationBarMovesOnEverySixthSampleOverTheLastFiveMinutes) {
    struct Case {
        std::vector<Domination> samples;
        // The expected shares leave out the first sample and are rounded to two places. First
        // case: 10 of 50 s is 0.20. Second case: going back from the newest, 180 and 280 s fall
        // short of 300, so the next 100 s counts whole, and 200 of 380 s is 0.526, or 0.53.
        float share;
    } cases[] = {
        {{{TeamID::HOME, 40}, {TeamID::HOME, 10}, {TeamID::AWAY, 10}, {TeamID::AWAY, 10}, {TeamID::AWAY, 10},
          {TeamID::AWAY, 10}},
         0.20f},
        {{{TeamID::HOME, 40}, {TeamID::HOME, 100}, {TeamID::HOME, 100}, {TeamID::AWAY, 60}, {TeamID::AWAY, 60},
          {TeamID::AWAY, 60}},
         0.53f},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Bar", canvas->transform());
        go->AddComponent<ui::RectTransform>();
        auto* bar = go->AddComponent<DominationBar>();
        bar->rtH = MakeImage(go->transform(), "StatBarHome", {0, 0}, {0, 0}, {100, 10}, {1, 0, 0, 1});
        bar->rtH->type = ui::Image::Type::Filled;
        // Neither expected share is 0.5, so a bar still at one half has not moved.
        bar->rtH->SetFillAmount(0.5f);
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            // Checked before the sample is added, so the last pass still sees the bar unmoved
            // after five samples.
            EXPECT_FLOAT_EQ(bar->homeFill(), 0.5f) << "moved before the sixth sample";
            bar->updateDominationBar(c.samples[i]);
        }
        EXPECT_FLOAT_EQ(bar->homeFill(), c.share);
    }
}

TEST_F(StatsBars, DominationBarHearsThePossessionEventsOfTheMatchDay) {
    GameObject* go = GameObject::Create("Bar", canvas->transform());
    go->AddComponent<ui::RectTransform>();
    auto* bar = go->AddComponent<DominationBar>();
    bar->InitListener();
    ME::MatchdayContext::instance().uiEvents.Emit(ME::MatchdayPossessionEvent(2.5f, TeamID::AWAY, 4));
    ASSERT_EQ(bar->dom.size(), 1u);
    EXPECT_EQ(bar->dom[0].homeAway, TeamID::AWAY);
    EXPECT_FLOAT_EQ(bar->dom[0].time, 2.5f);
    Object::Destroy(go);
    // Destruction takes effect when a frame runs, so the bar has to be gone before the second
    // event is sent.
    FrameLoop::Instance().RunFrame();
    ME::MatchdayContext::instance().uiEvents.Emit(ME::MatchdayPossessionEvent(2.5f, TeamID::AWAY, 4));  // no listener left
}

TEST_F(StatsBars, ThirdsDisplayShowsZeroPercentForATeamWithoutEvents) {
    view->OnDropdownValueChange(0);
    ThirdsDisplay* thirds = ThirdsDisplay::Instance();
    ASSERT_NE(thirds, nullptr);
    // With nothing recorded the share would be 0 divided by 0, and the text has to read as zero
    // all the same.
    EXPECT_EQ(thirds->leftThirdTotal->text, "0%");
    EXPECT_EQ(thirds->centerThirdTotal->text, "0%");
}

TEST_F(StatsBars, ThirdsDisplayIsMirroredForTheAwayTeam) {
    MatchEventManager& m = MatchEventManager::Instance();
    // Adds a shot straight to the statistics, with just the side and ball position that the thirds
    // need.
    auto counted = [&](TeamID team, float x) {
        auto e = std::make_shared<ShotEvent>(blank, false, false);
        e->team = team;
        e->SetBallPosition({x, 0, 0});
        m.AddEventStats(*e);
    };
    for (float x : {-40.0f, -40.0f, -40.0f, 40.0f}) counted(TeamID::AWAY, x);
    counted(TeamID::HOME, -40.0f);
    view->SetSelectedTeam(TeamID::AWAY);
    view->OnDropdownValueChange(0);
    ThirdsDisplay* thirds = ThirdsDisplay::Instance();
    // For the away team x = -40 falls in the right third: three of four events there give 75%, and
    // the one at 40 gives 25% on the left. The home event at -40 stays on the left.
    EXPECT_EQ(thirds->leftThirdTotal->text, "25%");
    EXPECT_EQ(thirds->centerThirdTotal->text, "0%");
    EXPECT_EQ(thirds->rightThirdTotal->text, "75%");
    view->SetSelectedTeam(TeamID::HOME);
    view->OnDropdownValueChange(0);
    EXPECT_EQ(thirds->leftThirdTotal->text, "100%");
    EXPECT_EQ(thirds->rightThirdTotal->text, "0%");
}
