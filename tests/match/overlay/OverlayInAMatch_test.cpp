#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchStateUIEvents.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayUIController_MatchEvents.h"
#include "match/stats/views/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/cMatchStats.h"
#include "support/ControllerScene.h"

#include <cmath>
#include <string>

using namespace overlay;

namespace {

// The possession spells of the UI bus, summed.
struct Spells {
    float total = 0.0f;
    int count = 0;
    void On(const ME::MatchdayPossessionEvent& e) {
        total += e.StateLength;
        ++count;
    }
};

GameObject* UIObject(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ui::RectTransform>();
    return go;
}

// The match's event list with a plain row for either side.
MatchEventParent* EventList() {
    GameObject* listObject = UIObject("MatchEvents");
    auto* list = listObject->AddComponent<MatchEventParent>();
    list->homeEventParent = UIObject("Home", listObject->transform())->transform();
    list->awayEventParent = UIObject("Away", listObject->transform())->transform();
    GameObject* row = GameObject::CreateTemplate("Row", false);
    row->AddComponent<ui::RectTransform>();
    stats::MakeImage(row->transform(), "Icon", {0, 0}, {0, 0}, {10, 10}, {1, 1, 1, 1});
    stats::MakeText(row->transform(), "Text", "", 12);
    list->homeEventPrefab = list->awayEventPrefab = row;
    return list;
}

}  // namespace

using OverlayInAMatch = testsupport::ControllerScene;

// A whole match seen by the overlay: the score widget ends on the runner's
// score, the event list holds its goals at the runner's clock, and the
// possession spells add up to the match's time, not to a multiple of it.
TEST_F(OverlayInAMatch, ScoreEventListAndSpellsFollowTheMatch) {
    MatchStateUIEvents::Install();
    GameObject* go = UIObject("Score");
    auto* score = go->AddComponent<MatchdayScoreUI>();
    score->HomeScore = stats::MakeText(go->transform(), "Home", "", 12);
    score->AwayScore = stats::MakeText(go->transform(), "Away", "", 12);
    MatchEventParent* list = EventList();
    Spells spells;
    context.uiEvents.AddListener(&spells, &Spells::On);

    const testsupport::RunnerMatch match = startMatchWithAGoal();
    ASSERT_NE(match.seed, 0);
    score->InitListener();
    list->InitListener();
    ASSERT_TRUE(playToEnd(1.0 / 30.0, 500'000));

    EXPECT_EQ(score->HomeScore->text, std::to_string(match.score("home")));
    EXPECT_EQ(score->AwayScore->text, std::to_string(match.score("away")));
    const auto& goals = match.result.at("goals");
    const std::vector<UIMatchEvent>& listed = *list->GetEventsHistory();
    ASSERT_EQ(listed.size(), goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const bool home = goals[i].at("side").get<std::string>() == "home";
        const bool ownGoal = goals[i].at("ownGoal").get<bool>();
        // The side the goal counts for (an own goal's scorer plays for the other).
        EXPECT_EQ(listed[i].team == ME::TeamID::HOME, home != ownGoal) << i;
        // The runner times a goal by the whole simulation second before it.
        EXPECT_NEAR(listed[i].time, goals[i].at("clock").get<float>(), 31.0f) << i;
    }
    EXPECT_TRUE(list->allMatchEvents.empty());  // all shown by the end
    EXPECT_GT(spells.count, 100);
    EXPECT_GT(spells.total, 5400.0f);
    EXPECT_LT(spells.total, 2 * 5400.0f);
    context.uiEvents.RemoveListener(&spells, &Spells::On);
    MatchEventParent::eventsController.reset();
    MatchStateUIEvents::Uninstall();
}

// The score widgets of the overview and of a break's tactics screen show a
// goal as the display reaches it: the match statistics, and the UI bus's
// goal that the engine's live update sends with them, take it in only once
// generation has gone a minute past it. When the bus's goal does arrive it
// is not counted again, and a widget that was hidden shows the display's
// score the frame it is shown.
TEST_F(OverlayInAMatch, ScoreWidgetsShowAGoalAsTheDisplayReachesIt) {
    MatchStateUIEvents::Install();
    auto widget = [](const std::string& name) {
        GameObject* go = UIObject(name);
        auto* score = go->AddComponent<MatchdayScoreUI>();
        score->HomeScore = stats::MakeText(go->transform(), "Home", "", 12);
        score->AwayScore = stats::MakeText(go->transform(), "Away", "", 12);
        return score;
    };
    // Made after the scene, as the overlay's are.
    const testsupport::RunnerMatch match = startMatchWithAGoal();
    ASSERT_NE(match.seed, 0);
    MatchdayScoreUI* overview = widget("OverviewScore");
    MatchdayScoreUI* tactics = widget("TacticsScreenScore");
    tactics->gameObject()->SetActive(false);
    overview->InitListener();
    tactics->InitListener();
    const ME::cTeamStats& home = controller->SoccerEngine()->matchStats->team(TeamID::HOME);
    const ME::cTeamStats& away = controller->SoccerEngine()->matchStats->team(TeamID::AWAY);
    auto shownText = [&] {
        return std::to_string(controller->shownScore().home()) + "-" + std::to_string(controller->shownScore().away());
    };
    auto widgetText = [](const MatchdayScoreUI* w) { return w->HomeScore->text + "-" + w->AwayScore->text; };

    // Up to the first goal the display reaches.
    float reachedAt = -1.0f;
    for (int n = 0; n < 200'000 && reachedAt < 0.0f && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (controller->shownScore().home() + controller->shownScore().away() > 0) reachedAt = controller->MatchTime();
    }
    ASSERT_GE(reachedAt, 0.0f) << "seed " << match.seed;
    // The statistics are behind the picture.
    EXPECT_EQ(home.score + away.score, 0) << "seed " << match.seed;
    // The overview's widget shows the goal in the frame the display reaches it.
    EXPECT_EQ(widgetText(overview), shownText()) << "seed " << match.seed << " at " << reachedAt;
    const std::string withGoal = shownText();
    // The hidden widget, shown (as a break's tactics screen is), has it at once.
    tactics->gameObject()->SetActive(true);
    EXPECT_EQ(widgetText(tactics), withGoal);

    // On until the statistics have the goal too: the bus's late goal adds nothing.
    for (int n = 0; n < 200'000 && home.score + away.score == 0 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
    }
    ASSERT_GT(home.score + away.score, 0);
    frame();
    EXPECT_EQ(widgetText(overview), shownText());
    EXPECT_EQ(widgetText(tactics), shownText());
    MatchStateUIEvents::Uninstall();
}

// The event list's goal line comes in the frame the display reaches the
// goal, with the scorer the engine's live update later records, while the
// statistics (and the UI bus's goal sent with them) are still a minute of
// generation behind; when the bus's goal does come, it adds nothing.
TEST_F(OverlayInAMatch, TheEventListShowsAGoalAsTheDisplayReachesIt) {
    MatchStateUIEvents::Install();
    // Made after the scene, as the overlay's are.
    const testsupport::RunnerMatch match = startMatchWithAGoal();
    ASSERT_NE(match.seed, 0);
    MatchEventParent* list = EventList();
    list->InitListener();
    const ME::cTeamStats& home = controller->SoccerEngine()->matchStats->team(TeamID::HOME);
    const ME::cTeamStats& away = controller->SoccerEngine()->matchStats->team(TeamID::AWAY);
    auto goalRows = [&] { return list->goalObjects.size() + list->ownGoalObjects.size(); };

    // Up to the first goal the display reaches: its line shows that frame,
    // before the engine has taken the goal in (it came with the live
    // update's goal: here nine frames later, in the goal's replay; at speed
    // level 1 some 16 s of display later).
    float reachedAt = -1.0f;
    for (int n = 0; n < 200'000 && reachedAt < 0.0f && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (!controller->shownScore().reached().empty()) reachedAt = controller->MatchTime();
    }
    ASSERT_GE(reachedAt, 0.0f) << "seed " << match.seed;
    ASSERT_EQ(goalRows(), 1u) << "seed " << match.seed << ": the goal reached at " << reachedAt << " is not listed";
    EXPECT_EQ(home.score + away.score, 0) << "seed " << match.seed;
    const ME::ShownGoal shown = controller->shownScore().reached().front();
    ASSERT_EQ(list->GetEventsHistory()->size(), 1u);
    const UIMatchEvent listed = list->GetEventsHistory()->front();

    // On until the statistics have the goal: the live update's scorer is the
    // listed one, and the bus's late goal lists nothing more.
    for (int n = 0; n < 200'000 && home.score + away.score == 0 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
    }
    ASSERT_GT(home.score + away.score, 0);
    frame();
    const ME::cTeamStats& credited = shown.goal.credited == TeamID::HOME ? home : away;
    ASSERT_EQ(credited.score, 1);
    ASSERT_EQ(credited.scorerIDs.size(), 1u);
    const bool ownGoal = credited.scorerInfo[static_cast<std::size_t>(credited.scorerIDs.front())]->front().goalType == 4;
    EXPECT_EQ(ownGoal, shown.goal.ownGoal());
    EXPECT_EQ(credited.scorerIDs.front(), shown.goal.scorer.playerNum);
    EXPECT_EQ(listed.team, shown.goal.credited);
    EXPECT_EQ(listed.myType, ownGoal ? UIMatchEventType::OwnGoal : UIMatchEventType::Goal);
    EXPECT_EQ(list->GetEventsHistory()->size(), 1u);
    EXPECT_EQ(goalRows(), 1u);
    MatchEventParent::eventsController.reset();
    MatchStateUIEvents::Uninstall();
}
