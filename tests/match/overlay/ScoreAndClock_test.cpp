/*
 * Tests the score widgets and the clocks of the overlay. Goals, time updates and tactics closings
 * are emitted on the UI bus, and clock texts arrive through static events that outlive any one
 * widget. Score widgets count the bus's goals until the display has a score of its own, which they
 * then follow frame by frame. One clock judges each text by the state on display, while the other
 * shows every text it is given. Widgets must drop their listeners when destroyed, because the
 * buses live on.
 */
#include "app/core/Translation.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/MatchdayOverviewScoreUI.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayTimeUI.h"
#include "me/flow/engineStates.h"
#include "support/OverlayScene.h"

using namespace overlay;
using namespace overlaytest;
using S = ME::engineStates;
namespace E = ME::MatchdayEvent;

using ScoreAndClock = OverlayScene;

// The fields are assigned before InitListener, which fills in names and colours and starts
// listening for goals. The first argument of a score event names the side, so two true events and
// one false one give 2 and 1.
TEST_F(ScoreAndClock, ScoreWidgetCountsGoalsBySideAndShowsTheFixturesTeams) {
    auto* score = Object("Score")->AddComponent<MatchdayScoreUI>();
    score->HomeScore = Text("Home");
    score->AwayScore = Text("Away");
    score->HomeAbvrText = Text("HomeName");
    score->AwayAbrvText = Text("AwayName");
    score->HomeColour = Image("HomeColour");
    score->AwayColour = Image("AwayColour");
    score->InitListener();
    EXPECT_EQ(score->HomeAbvrText->text, "Redford Rovers");
    EXPECT_EQ(score->AwayAbrvText->text, "Bluebury");
    EXPECT_NEAR(score->HomeColour->color.r, 0.8f, 1e-6);
    EXPECT_EQ(score->HomeColour->color.b, 0.0f);
    EXPECT_NEAR(score->AwayColour->color.b, 0.8f, 1e-6);
    // An own goal arrives credited to the side it benefits: WasHome decides.
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 600));
    ui.Emit(ME::MatchdayScoreEvent(false, 9, 900));
    ui.Emit(ME::MatchdayScoreEvent(true, 4, 1200));
    EXPECT_EQ(score->HomeScore->text, "2");
    EXPECT_EQ(score->AwayScore->text, "1");
}

// The name texts and colour images stay null here, and InitListener has to pass over them. The
// score texts are still set, to "0" at first, and the counting works as usual.
TEST_F(ScoreAndClock, ScoreWidgetWithoutNamesOrColoursStillCountsAndStopsWhenDestroyed) {
    GameObject* go = Object("Score");
    auto* score = go->AddComponent<MatchdayScoreUI>();
    score->HomeScore = Text("Home", go->transform());
    score->AwayScore = Text("Away", go->transform());
    score->InitListener();
    ui.Emit(ME::MatchdayScoreEvent(false, 3, 100));
    EXPECT_EQ(score->HomeScore->text, "0");
    EXPECT_EQ(score->AwayScore->text, "1");
    // The listener goes when the object is really destroyed, which takes the following frame. A
    // count of 0 then shows that the bus holds no pointer to the dead widget.
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(ui.ListenerCount<ME::MatchdayScoreEvent>(), 0u);
    ui.Emit(ME::MatchdayScoreEvent(false, 3, 200));  // nobody left to call
}

// This widget is given no InitListener call and begins to listen during its first frame. The goal
// sent before that is not caught up, so the home side shows 1 although two home goals were
// emitted.
TEST_F(ScoreAndClock, OverviewScoreCountsFromItsStart) {
    ui.Emit(ME::MatchdayScoreEvent(true, 3, 100));  // before it listens
    GameObject* go = Object("OverviewScore");
    auto* score = go->AddComponent<MatchdayOverviewScoreUI>();
    score->HomeScore = Text("Home", go->transform());
    score->AwayScore = Text("Away", go->transform());
    Frame();
    ui.Emit(ME::MatchdayScoreEvent(true, 3, 200));
    ui.Emit(ME::MatchdayScoreEvent(false, 5, 300));
    EXPECT_EQ(score->HomeScore->text, "1");
    EXPECT_EQ(score->AwayScore->text, "1");
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(ui.ListenerCount<ME::MatchdayScoreEvent>(), 0u);
}

// Where the display has a score, every score widget shows it each frame,
// hidden ones as they are shown, and the UI bus's goals (the engine's live
// update's, later than the picture) count nothing.
TEST_F(ScoreAndClock, ScoreWidgetsFollowTheDisplaysScoreWhereThereIsOne) {
    // Three widgets cover the cases: one that listens from InitListener, one that starts with the
    // frame, and one that is initialised and then switched off.
    GameObject* widgetObject = Object("Score");
    auto* widget = widgetObject->AddComponent<MatchdayScoreUI>();
    widget->HomeScore = Text("Home", widgetObject->transform());
    widget->AwayScore = Text("Away", widgetObject->transform());
    widget->InitListener();
    GameObject* overviewObject = Object("OverviewScore");
    auto* overview = overviewObject->AddComponent<MatchdayOverviewScoreUI>();
    overview->HomeScore = Text("Home", overviewObject->transform());
    overview->AwayScore = Text("Away", overviewObject->transform());
    GameObject* hiddenObject = Object("TacticsScreenScore");
    auto* hidden = hiddenObject->AddComponent<MatchdayScoreUI>();
    hidden->HomeScore = Text("Home", hiddenObject->transform());
    hidden->AwayScore = Text("Away", hiddenObject->transform());
    hidden->InitListener();
    hiddenObject->SetActive(false);
    Frame();
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 100));  // no display score yet: counted
    auto shows = [](const ui::Text* home, const ui::Text* away) { return home->text + "-" + away->text; };
    EXPECT_EQ(shows(widget->HomeScore, widget->AwayScore), "1-0");
    EXPECT_EQ(shows(overview->HomeScore, overview->AwayScore), "1-0");

    // One frame of the match: the score on display, whether a goal also comes over the bus, and
    // the text both visible widgets must show.
    struct Step {
        std::pair<int, int> displayed;
        bool busGoal;  // the live update's goal arrives this frame
        const char* shown;
    };
    // The second and third steps show the point: the display goes to 1-0 first and the bus reports
    // that goal a frame later. Counting it again would give 2-0, so the text has to stay 1-0. In
    // the last step both come in the same frame and still count once.
    const Step steps[] = {{{0, 0}, false, "0-0"}, {{1, 0}, false, "1-0"}, {{1, 0}, true, "1-0"},
                          {{1, 1}, false, "1-1"}, {{1, 1}, true, "1-1"}, {{2, 1}, true, "2-1"}};
    for (const Step& step : steps) {
        display->shownGoals = step.displayed;
        if (step.busGoal) ui.Emit(ME::MatchdayScoreEvent(true, 9, 200));
        Frame();
        EXPECT_EQ(shows(widget->HomeScore, widget->AwayScore), step.shown);
        EXPECT_EQ(shows(overview->HomeScore, overview->AwayScore), step.shown);
    }
    // Switching the object on brings its text up to date at once. No frame runs before the check,
    // so the player does not see an old score first.
    hiddenObject->SetActive(true);
    EXPECT_EQ(shows(hidden->HomeScore, hidden->AwayScore), "2-1");
}

// The clock sits on the same object as its text and is given no other reference. How it treats a
// new text depends on the present state and on the next one.
TEST_F(ScoreAndClock, LiveClockHoldsBlanksOrShowsTheTextByTheStateOnDisplay) {
    ui::Text* clock = Text("Time");
    auto* live = clock->gameObject()->AddComponent<MatchScoreTimeUI>();
    // The event is static and could still hold listeners from elsewhere, so it is emptied before
    // this clock registers.
    MatchScoreTimeUI::SetMatchTime.RemoveAllListeners();
    live->InitListener();
    MatchScoreTimeUI::SetMatchTime.Invoke("12:00");
    EXPECT_EQ(clock->text, "12:00");  // nothing on display yet
    // A pair of states with the type of the next one, and the outcome: "12:34" means the new text
    // was shown, "kept" that the old one was held, and an empty text that the clock was blanked.
    struct Case {
        int state, next;
        const char* nextType;
        const char* shows;  // after "12:34" was handed over
    } cases[] = {
        {S::PLAYER_IN_CONTROL, S::PLAYER_IN_CONTROL, "", "12:34"},
        {S::PLAYER_IN_CONTROL, S::FOUL, "foul", "kept"},
        {S::OUT_OF_PLAY, S::THROW_IN_PREPARE, "", "kept"},
        {S::PLAYER_IN_CONTROL, S::OUT_OF_PLAY, "", "kept"},
        {S::GOAL_KICK_PREPARE, S::GOAL_KICK, "", "kept"},
        {S::FREE_KICK_PREPARE, S::FREE_KICK, "", "kept"},
        {S::KEEPER_KICK_PREPARE, S::KEEPER_KICK, "", "kept"},
        {S::GOAL, S::GOAL_CELEBRATION, "", ""},
        {S::PLAYER_IN_CONTROL, S::HALF_TIME, "", ""},
        {S::PLAYER_IN_CONTROL, S::FIRST_HALF_END, "", ""},
        {S::PLAYER_IN_CONTROL, S::MATCH_END, "", ""},
        {S::KICKOFF_RETURN, S::KICK_OFF_PREPARE, "", ""},
        {S::KICK_OFF_PREPARE, S::KICK_OFF, "", ""},
        {S::KICK_OFF_PREPARE, S::KICK_OFF_DECISION, "", ""},
        {S::GOAL_CELEBRATION, S::KICKOFF_RETURN, "", ""},
    };
    for (const Case& c : cases) {
        // A fresh marker for each case keeps the three outcomes apart. The state has to be on
        // display before the text is handed over, because the clock decides at that moment.
        clock->text = "kept";
        display->Show(c.state, c.next, c.nextType);
        MatchScoreTimeUI::SetMatchTime.Invoke("12:34");
        EXPECT_EQ(clock->text, c.shows) << S::GetConstantName(c.state) << " then " << S::GetConstantName(c.next);
    }
    // A skippable stretch blanks the text.
    display->Show(S::PLAYER_IN_CONTROL, S::PLAYER_IN_CONTROL);
    // The states on display are the pair that let "12:34" through in the first case, so the blank
    // text can come only from the skippable period.
    display->skip = ME::MatchSkipPeriods::Period{0, 10.0f, 20.0f, false};
    MatchScoreTimeUI::SetMatchTime.Invoke("50:00");
    EXPECT_EQ(clock->text, "");
}

// The last flag of the time update marks the final whistle: without it the clock stays, with it
// the clock hides. A tactics closing with no flag set leaves it hidden, and one with the second
// flag set brings it back.
TEST_F(ScoreAndClock, LiveClockHidesAtTheFinalWhistleAndShowsAfterABreaksStop) {
    ui::Text* clock = Text("Time");
    auto* live = clock->gameObject()->AddComponent<MatchScoreTimeUI>();
    live->InitListener();
    ui.Emit(E::LiveUpdateTime(100, true, false));
    EXPECT_TRUE(clock->gameObject()->activeSelf());
    ui.Emit(E::LiveUpdateTime(200, true, true));
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    ui.Emit(E::TacticsClose(false, false, false));
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    ui.Emit(E::TacticsClose(false, true, false));
    EXPECT_TRUE(clock->gameObject()->activeSelf());
}

// The clock listens in two places, the static text event and the UI bus, and has to leave both.
// The last count covers the bus's listeners for all kinds of event, not just the two sent here.
TEST_F(ScoreAndClock, DestroyedLiveClockHearsNothingMore) {
    ui::Text* clock = Text("Time");
    auto* live = clock->gameObject()->AddComponent<MatchScoreTimeUI>();
    live->InitListener();
    Object::Destroy(clock->gameObject());
    Frame();
    EXPECT_EQ(MatchScoreTimeUI::SetMatchTime.listenerCount(), 0u);
    // The bus outlives the clock; what it sends must not reach it.
    ui.Emit(E::LiveUpdateTime(200, true, true));
    ui.Emit(E::TacticsClose(true, false, false));
    EXPECT_EQ(ui.DelegateLookupCount(), 0u);
}

// Follows one clock through the breaks. Each flag of the tactics closing takes away its own label:
// the first the half-time one, the second the extra-time one, the third the half-time one of extra
// time.
TEST_F(ScoreAndClock, LabelledClockSwapsItsLabelsAtBreaksAndFullTime) {
    GameObject* go = Object("Clock");
    auto* clock = go->AddComponent<MatchdayTimeUI>();
    clock->timeDisplay = Text("Time", go->transform());
    clock->halfTime = Text("HT", go->transform());
    clock->fullTime = Text("FT", go->transform());
    clock->extraTime = Text("ET", go->transform());
    clock->extraHalfTime = Text("EHT", go->transform());
    // Hidden beforehand, so that its appearance at the end is the work of the final whistle.
    clock->fullTime->gameObject()->SetActive(false);
    clock->InitListener();
    // InitListener writes the captions. Both half-time labels use the same translation key, so
    // they read alike and differ only in when they go.
    EXPECT_EQ(clock->halfTime->text, Translation::GetText("mrbar-ht"));
    EXPECT_EQ(clock->fullTime->text, Translation::GetText("mrbar-ft"));
    EXPECT_EQ(clock->extraTime->text, Translation::GetText("et"));
    EXPECT_EQ(clock->extraHalfTime->text, Translation::GetText("mrbar-ht"));
    // It shows every text as it comes, also while play is stopped.
    display->Show(S::OUT_OF_PLAY, S::THROW_IN_PREPARE);
    MatchdayTimeUI::SetTime.Invoke("44:10");
    EXPECT_EQ(clock->timeDisplay->text, "44:10");

    // Hidden by hand to show that play resuming after the first break brings the running time
    // back.
    clock->timeDisplay->gameObject()->SetActive(false);
    ui.Emit(E::TacticsClose(true, false, false));
    EXPECT_TRUE(clock->timeDisplay->gameObject()->activeSelf());
    EXPECT_FALSE(clock->halfTime->gameObject()->activeSelf());
    EXPECT_TRUE(clock->extraTime->gameObject()->activeSelf());
    ui.Emit(E::TacticsClose(false, true, false));
    EXPECT_FALSE(clock->extraTime->gameObject()->activeSelf());
    ui.Emit(E::TacticsClose(false, false, true));
    EXPECT_FALSE(clock->extraHalfTime->gameObject()->activeSelf());

    // With the last flag set the running time and the full-time label change places, so the two
    // are not shown together.
    ui.Emit(E::LiveUpdateTime(5400, true, true));
    EXPECT_FALSE(clock->timeDisplay->gameObject()->activeSelf());
    EXPECT_TRUE(clock->fullTime->gameObject()->activeSelf());
}
