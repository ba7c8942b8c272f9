#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchStateUIEvents.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayUIController_MatchEvents.h"
#include "match/stats/views/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ControllerScene.h"

#include <cmath>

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
