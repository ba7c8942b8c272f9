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
    GameObject* listObject = UIObject("MatchEvents");
    auto* list = listObject->AddComponent<MatchEventParent>();
    list->homeEventParent = UIObject("Home", listObject->transform())->transform();
    list->awayEventParent = UIObject("Away", listObject->transform())->transform();
    GameObject* row = GameObject::CreateTemplate("Row", false);
    row->AddComponent<ui::RectTransform>();
    stats::MakeImage(row->transform(), "Icon", {0, 0}, {0, 0}, {10, 10}, {1, 1, 1, 1});
    stats::MakeText(row->transform(), "Text", "", 12);
    list->homeEventPrefab = list->awayEventPrefab = row;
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
