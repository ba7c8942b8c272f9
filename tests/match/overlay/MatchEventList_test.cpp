/*
 * Follows match events from engine states to the rows of the on-screen event list.
 * MatchStateUIEvents turns a state into typed events on the ui bus, and the list's listener turns
 * goals and cards from that bus into queued entries. MatchEventParent then releases the queued
 * entries as the displayed clock reaches them, merging them into rows per player and kind. The
 * UIEvents tests check the first half by recording the bus, and the EventList tests check the
 * second with hand-made entries, bus events or the display's own goals. The list's listener is
 * held in a static member, so it has to be reset between tests.
 */
#include "app/core/Translation.h"
#include "match/MatchStateUIEventGenerator.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchEventsGenerator.h"
#include "match/overlay/MatchStateUIEvents.h"
#include "match/overlay/MatchdayUIController_MatchEvents.h"
#include "match/stats/MatchEventManager.h"
#include "me/flow/engineStates.h"
#include "me/setup/cTimescale.h"
#include "support/OverlayScene.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace overlay;
using namespace overlaytest;
using ME::TeamID;
using S = ME::engineStates;

namespace {

// Every UI event of the bus, as its ToString.
struct Heard {
    // In the order of arrival, which the tests rely on when they compare whole sequences.
    std::vector<std::string> events;
    void Score(const ME::MatchdayScoreEvent& e) { events.push_back(e.ToString()); }
    void Shot(const ME::MatchdayShotEvent& e) { events.push_back(e.ToString()); }
    void Corner(const ME::MatchdayCornerEvent& e) { events.push_back(e.ToString()); }
    void Card(const ME::MatchdayCardEvent& e) { events.push_back(e.ToString()); }
    void Tactics(const ME::MatchdayEvent::TacticsImplemented&) { events.push_back("TacticsImplemented"); }
    void Possession(const ME::MatchdayPossessionEvent& e) { events.push_back(e.ToString()); }
    // Keeps the part before the first dot, which is the event's type name. The tactics entry has
    // no dot; find then returns npos and substr keeps the whole string.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const std::string& e : events) out.push_back(e.substr(0, e.find('.')));
        return out;
    }
};

// Makes a state that began at the given clock and has lasted one second: time is clock + 1 and
// prevStateTime is clock. That second is the possession time expected later. The info starts
// empty, so a test adds just the values its case needs.
ME::Ref<ME::cState> State(int engineState, TeamID team, int player, float clock) {
    auto s = ME::makeRef<ME::cState>();
    s->engineState = engineState;
    s->teamInPlay = team;
    s->playerOnBall = player;
    s->clockTime = clock;
    s->time = clock + 1.0f;
    s->prevStateTime = clock;
    s->engineStateInfo = ME::makeRef<ME::cStateInfo>();
    return s;
}

}  // namespace

struct UIEvents : OverlayScene {
    Heard heard;
    // One listener object takes all six event types, so their relative order ends up in a single
    // list.
    void SetUp() override {
        OverlayScene::SetUp();
        ui.AddListener(&heard, &Heard::Score);
        ui.AddListener(&heard, &Heard::Shot);
        ui.AddListener(&heard, &Heard::Corner);
        ui.AddListener(&heard, &Heard::Card);
        ui.AddListener(&heard, &Heard::Tactics);
        ui.AddListener(&heard, &Heard::Possession);
    }
};

TEST_F(UIEvents, EachStateGivesItsEventsInOrder) {
    // The bus carries scaled times, so expected values multiply the state's clock by this: a goal
    // at clock 10 is expected at 10 * scale.
    const float scale = ME::cTimescale::TIMER_SCALE();
    struct Case {
        const char* what;
        ME::Ref<ME::cState> state;
        std::vector<std::string> kinds;
    };
    // The team in play is HOME whoever scores, so a test can tell the scorer's side from the side
    // in possession. The first entry of the players list is the scorer; number 4 after him must
    // not be picked.
    auto goal = [&](TeamID scorerTeam, int goalType, bool afterShot) {
        auto s = State(S::GOAL, TeamID::HOME, 9, 10);
        s->engineStateInfo->set("players", std::vector<ME::cPlayerID>{{9, scorerTeam}, {4, scorerTeam}});
        s->engineStateInfo->set("goalType", goalType);
        if (afterShot) s->prevAction = ME::actions::SHOOT;
        return s;
    };
    // The next state is set to a goal, so that the event can report that the shot led to one.
    auto shot = [&](int engineState, bool blocked, bool onTarget) {
        auto s = State(engineState, TeamID::AWAY, 7, 20);
        s->prevAction = ME::actions::SHOOT;
        s->engineStateInfo->set("shotBlocked", blocked);
        s->engineStateInfo->set("shotOnTarget", onTarget);
        s->nextEngineState = S::GOAL;
        return s;
    };
    // The booked player is the state's own, whichever side is in play.
    auto card = [&](int engineState, int side, int number) {
        auto s = State(engineState, TeamID::HOME, 9, 50);
        s->engineStateInfo->set("team", side);
        s->engineStateInfo->set("playerNum", number);
        return s;
    };
    // The sequences are compared in order. Possession closes each of them, a corner after a shot
    // gives the shot before the corner, and a goal after a shot gives the score but no separate
    // shot event. A card state without its player yields possession alone.
    const std::vector<Case> cases = {
        {"goal after a shot", goal(TeamID::HOME, 0, true), {"MatchdayScoreEvent", "MatchdayPossessionEvent"}},
        {"shot", shot(S::PLAYER_IN_CONTROL, false, true), {"MatchdayShotEvent", "MatchdayPossessionEvent"}},
        {"corner after a shot", shot(S::CORNER, true, false),
         {"MatchdayShotEvent", "MatchdayCornerEvent", "MatchdayPossessionEvent"}},
        {"substitution done", State(S::SUB_END, TeamID::HOME, 1, 30), {"TacticsImplemented", "MatchdayPossessionEvent"}},
        {"tactics done", State(S::TACTICS_END, TeamID::HOME, 1, 30), {"TacticsImplemented", "MatchdayPossessionEvent"}},
        {"play", State(S::PLAYER_IN_CONTROL, TeamID::HOME, 1, 30), {"MatchdayPossessionEvent"}},
        {"booking", card(S::YELLOW_CARD, 1, 6), {"MatchdayCardEvent", "MatchdayPossessionEvent"}},
        {"card without its player", State(S::RED_CARD, TeamID::HOME, 1, 30), {"MatchdayPossessionEvent"}},
    };
    for (const Case& c : cases) {
        // Each case must see its own events only, as the recorder is shared.
        heard.events.clear();
        MatchStateUIEvents::Generate(*c.state);
        EXPECT_EQ(heard.kinds(), c.kinds) << c.what;
    }
    // The fields: an own goal by an away player counts for the home side.
    heard.events.clear();
    MatchStateUIEvents::Generate(*goal(TeamID::AWAY, 4, false));
    EXPECT_EQ(heard.events[0], ME::MatchdayScoreEvent(true, 9, 10 * scale, 4).ToString());
    // Possession still belongs to the home side's number 9, the state's own player, even though
    // the goal was scored by the other team.
    EXPECT_EQ(heard.events[1], ME::MatchdayPossessionEvent(1.0f * scale, TeamID::HOME, 9).ToString());
    heard.events.clear();
    MatchStateUIEvents::Generate(*shot(S::PLAYER_IN_CONTROL, true, true));
    // A blocked shot is never on target; it led to the goal that follows.
    EXPECT_EQ(heard.events[0], ME::MatchdayShotEvent(false, 7, 20 * scale, false, true, true).ToString());
    // A booking is yellow; a second booking and a sending-off are red.
    for (const auto& [engineState, red] : {std::pair{S::YELLOW_CARD, false}, std::pair{S::SECOND_YELLOW_CARD, true},
                                           std::pair{S::RED_CARD, true}}) {
        heard.events.clear();
        MatchStateUIEvents::Generate(*card(engineState, 1, 6));
        EXPECT_EQ(heard.events[0], ME::MatchdayCardEvent(false, 6, 50 * scale, red).ToString()) << engineState;
    }
}

// The state's info holds no players, so there is nobody to credit. The score event is dropped, but
// the possession event must still be sent.
TEST_F(UIEvents, AGoalStateWithoutItsScorerIsLoggedAndGivesNoScore) {
    auto s = State(S::GOAL, TeamID::HOME, 9, 10);
    MatchStateUIEvents::Generate(*s);
    EXPECT_EQ(heard.kinds(), std::vector<std::string>{"MatchdayPossessionEvent"});
}

// The same state, with stateCount 12, is handed to the generator twice and the second call must
// add nothing. BeginMatch comes first so that counts seen in an earlier match cannot suppress this
// one.
TEST_F(UIEvents, InstalledAsTheGeneratorsListenerEachStateCountsOnce) {
    MatchStateUIEvents::Install();
    MatchStateUIEventGenerator::BeginMatch();
    auto s = State(S::CORNER, TeamID::HOME, 5, 40);
    s->stateCount = 12;
    MatchStateUIEventGenerator::GenerateUIEvents(s.get());
    MatchStateUIEventGenerator::GenerateUIEvents(s.get());
    MatchStateUIEvents::Uninstall();
    EXPECT_EQ(heard.kinds(), (std::vector<std::string>{"MatchdayCornerEvent", "MatchdayPossessionEvent"}));
}

// An event list with a parent object for each side. Tests add entries, move the display's clock,
// run frames and read back the rows that have appeared.
struct EventList : OverlayScene {
    MatchEventParent* list = nullptr;
    GameObject* homeSide = nullptr;
    GameObject* awaySide = nullptr;

    // The icon names are plain markers: the tests compare them to see which kind a row has been
    // given.
    void SetUp() override {
        OverlayScene::SetUp();
        stats::MatchEventManager::OnMatchStart();
        GameObject* go = Object("MatchEvents");
        list = go->AddComponent<MatchEventParent>();
        homeSide = Object("Home", go->transform());
        awaySide = Object("Away", go->transform());
        list->homeEventParent = homeSide->transform();
        list->awayEventParent = awaySide->transform();
        list->homeEventPrefab = RowTemplate("HomeRow");
        list->awayEventPrefab = RowTemplate("AwayRow");
        list->goalIcon = "icons/goal";
        list->yellowCardIcon = "icons/yellow";
        list->redCardIcon = "icons/red";
        list->secondYellowCard = "icons/second-yellow";
        // Some code under test reaches the list through Instance and not through a pointer, so the
        // tests would be pointless if another list were registered.
        ASSERT_EQ(MatchEventParent::Instance(), list);
        display->finished = 0;
    }
    void TearDown() override {
        // The controller is static and would outlive the scene, staying subscribed to the bus, so
        // it is released before the rest is torn down.
        MatchEventParent::eventsController.reset();
        stats::MatchEventManager::ForceCleanup();
        OverlayScene::TearDown();
    }
    // The order of the children is part of the contract: Rows reads the icon as child 0 and the
    // text as child 1.
    static GameObject* RowTemplate(const std::string& name) {
        GameObject* t = GameObject::CreateTemplate(name, false);
        t->AddComponent<ui::RectTransform>();
        stats::MakeImage(t->transform(), "Icon", {0, 0}, {0, 0}, {10, 10}, {1, 1, 1, 1});
        stats::MakeText(t->transform(), "Text", "", 12);
        return t;
    }
    // The rows of a side, in sibling order: (icon, text).
    static std::vector<std::pair<std::string, std::string>> Rows(GameObject* side) {
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < side->transform()->childCount(); ++i) {
            GameObject* row = side->transform()->GetChild(i)->gameObject();
            out.emplace_back(row->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>()->sprite,
                             row->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text);
        }
        return out;
    }
    using RowList = std::vector<std::pair<std::string, std::string>>;
};

// An entry is held back while the clock is short of its time, as at 39 s for the one at 40 s. At
// 800 s both are due, yet each frame releases one. Minutes are whole minutes with 1 as the least:
// 779 s is 12, not 13.
TEST_F(EventList, EventsWaitForTheClockOnDisplayAndShowOnePerFrame) {
    list->AddMatchEvent(TeamID::HOME, "Smith", 40, true, false, false);
    list->AddMatchEvent(TeamID::HOME, "Smith", 779, true, false, false);
    display->displayedClock = 39.0f;
    Frame();
    EXPECT_TRUE(Rows(homeSide).empty());
    display->displayedClock = 800.0f;
    Frame();
    EXPECT_EQ(Rows(homeSide), (RowList{{"icons/goal", "Smith 1"}}));  // 40 s is minute 1
    Frame();
    EXPECT_EQ(Rows(homeSide), (RowList{{"icons/goal", "Smith 1,12"}}));
    // Released entries leave the queue but stay in the history.
    EXPECT_TRUE(list->allMatchEvents.empty());
    EXPECT_EQ(list->GetEventsHistory()->size(), 2u);
}

// 5500 s would be minute 91, but in period 1 it is held to 90. The limit applies to the release as
// well: the clock stands at 5401 s, short of 5500, and the row still appears in this frame.
TEST_F(EventList, InTheSecondHalfLateEventsCountAsTheNinetiethMinute) {
    list->AddMatchEvent(TeamID::AWAY, "Jones", 5500, false, false, false);
    display->period = 1;
    display->displayedClock = 5401.0f;
    Frame();
    EXPECT_EQ(Rows(awaySide), (RowList{{"icons/yellow", "Jones 90"}}));
}

// The clock is far past the event's time, so the absent match is the one thing that can be holding
// it back. The entry must stay queued, not be lost.
TEST_F(EventList, WithoutAMatchOnDisplayNothingIsReleased) {
    list->AddMatchEvent(TeamID::HOME, "Smith", 40, true, false, false);
    display->present = false;
    display->displayedClock = 1000.0f;
    Frame();
    EXPECT_TRUE(Rows(homeSide).empty());
    EXPECT_EQ(list->allMatchEvents.size(), 1u);
}

TEST_F(EventList, RowsCollectMinutesPerPlayerAndKindAndGoalsSortAboveCards) {
    // Past all the times below, so the release is limited just by the one entry per frame.
    display->displayedClock = 10000.0f;
    list->AddMatchEvent(TeamID::HOME, "Brown", 300, false, false, false);   // yellow, earliest
    list->AddMatchEvent(TeamID::HOME, "Smith", 720, true, false, false);    // goal, minute 12
    list->AddMatchEvent(TeamID::HOME, "Smith", 720, true, false, false);    // the same again: ignored
    list->AddMatchEvent(TeamID::HOME, "Brown", 2000, false, false, false);  // second yellow
    list->AddMatchEvent(TeamID::HOME, "Smith", 3600, true, false, false);   // minute 60
    list->AddMatchEvent(TeamID::HOME, "Green", 4000, false, true, false);   // red
    list->AddMatchEvent(TeamID::HOME, "Adams", 5000, false, false, true);   // own goal: the away side
    Frames(0.5);
    // The goal row stands first although Brown's yellow at 300 s was earlier. His second yellow
    // does not open a new row: it changes the icon of the first and adds its minute, 2000 s being
    // 33. Smith's repeated goal at 720 s leaves a single 12.
    EXPECT_EQ(Rows(homeSide), (RowList{{"icons/goal", "Smith 12,60"},
                                       {"icons/second-yellow", "Brown 5,33"},
                                       {"icons/red", "Green 66"}}));
    // The own-goal mark goes between the name and the minutes, and the row appears on the side
    // opposite to the team passed in.
    const std::string ownGoal = "Adams(" + Translation::GetText("player-own-goals") + "),83";
    EXPECT_EQ(Rows(awaySide), (RowList{{"icons/goal", ownGoal}}));
    // Seven calls were made, and the exact repeat is not kept in the history either.
    EXPECT_EQ(list->GetEventsHistory()->size(), 6u);
}

// Entries are in the history as soon as they are added, before any release. With no match present,
// rendering from the history is the only way the rows can appear.
TEST_F(EventList, HistoryRendersTheFinishedMatchAndHandingBackTheSameListEmptiesIt) {
    display->present = false;
    list->AddMatchEvent(TeamID::AWAY, "Jones", 30, true, false, false);
    list->AddMatchEvent(TeamID::AWAY, "Jones", 130, true, false, false);
    MatchEventParent::History kept = list->GetEventsHistory();
    // Starts the list afresh. The history taken before must keep its contents through this, since
    // it is copied from on the next line.
    list->Init();
    // Hands over a copy, because giving the list the very object it already holds empties it, as
    // the last two lines of the test show.
    list->SetEventsHistory(std::make_shared<std::vector<UIMatchEvent>>(*kept));
    list->RenderEventsHistory();
    EXPECT_EQ(Rows(awaySide), (RowList{{"icons/goal", "Jones 1,2"}}));
    list->SetEventsHistory(list->GetEventsHistory());
    EXPECT_TRUE(list->GetEventsHistory()->empty());
}

// The time is rounded to whole seconds, 600.4 becoming 600, and a second goal at the same time is
// dropped even though it names another player on the other side. Hence two entries after three
// events.
TEST_F(EventList, TheListenerTurnsGoalsAndCardsIntoEventsOncePerTime) {
    list->InitListener();
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 600.4f));
    ui.Emit(ME::MatchdayScoreEvent(false, 7, 600.4f));  // the same time: no row
    ui.Emit(ME::MatchdayCardEvent(false, 5, 900.0f, true));
    ASSERT_EQ(list->allMatchEvents.size(), 2u);
    const UIMatchEvent& goal = list->allMatchEvents[0];
    EXPECT_EQ(goal.team, TeamID::HOME);
    EXPECT_EQ(goal.time, 600);
    EXPECT_EQ(goal.myType, UIMatchEventType::Goal);
    EXPECT_EQ(goal.player, stats::MatchEventManager::Instance().GetSurname(TeamID::HOME, 9));
    EXPECT_EQ(list->allMatchEvents[1].myType, UIMatchEventType::RedCard);
    EXPECT_EQ(list->allMatchEvents[1].team, TeamID::AWAY);
    // An own goal by away number 4, counted for the home side: an own-goal
    // row under the home team naming the away player.
    ui.Emit(ME::MatchdayScoreEvent(true, 4, 1200.0f, 4));
    ASSERT_EQ(list->allMatchEvents.size(), 3u);
    EXPECT_EQ(list->allMatchEvents[2].myType, UIMatchEventType::OwnGoal);
    EXPECT_EQ(list->allMatchEvents[2].team, TeamID::HOME);
    EXPECT_EQ(list->allMatchEvents[2].player, stats::MatchEventManager::Instance().GetSurname(TeamID::AWAY, 4));
    // Dropping the controller must also take its subscription off the bus; otherwise later events
    // would reach a destroyed listener.
    MatchEventParent::eventsController.reset();
    EXPECT_EQ(ui.ListenerCount<ME::MatchdayScoreEvent>(), 0u);
}

// Where the display keeps its own goals, the listener takes those it has
// reached, each once, as rows of the side they count for (an own goal
// naming its scorer of the other side), timed as the bus times a state;
// the bus's goals, which the engine's live update sends much later, add
// nothing; its cards still do.
TEST_F(EventList, WhereTheDisplayKeepsItsGoalsTheListTakesThoseItReachedAndNotTheBuses) {
    list->InitListener();
    display->displayedClock = 100000.0f;
    // An empty list is not the same as no list: once it exists, the display is the source of
    // goals, and those from the bus are ignored even before the first one is shown.
    display->shownGoalList.emplace();
    // Adds a goal that the display has reached. The credited side and the scorer are given
    // separately, since they differ for an own goal.
    auto reached = [&](float clockTime, TeamID credited, ME::cPlayerID scorer, int goalType) {
        ME::ShownGoal g;
        g.time = g.clockTime = clockTime;
        g.goal.credited = credited;
        g.goal.scorer = scorer;
        g.goal.goalType = goalType;
        display->shownGoalList->push_back(g);
    };
    const float scale = ME::cTimescale::TIMER_SCALE();
    Frame();
    // The goal arrives on the bus before the display has reached it, so nothing may be listed yet.
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 20.0f * scale));
    EXPECT_TRUE(list->GetEventsHistory()->empty());
    reached(20.0f, TeamID::HOME, {9, TeamID::HOME}, 0);
    Frame();
    reached(40.0f, TeamID::AWAY, {5, TeamID::HOME}, 4);
    // Two frames after the second goal show that a goal already taken is not taken again on the
    // next one.
    Frame();
    Frame();
    // The bus now repeats the own goal and brings a card. Only the card may be added, which makes
    // three entries in all.
    ui.Emit(ME::MatchdayScoreEvent(false, 5, 40.0f * scale, 4));
    ui.Emit(ME::MatchdayCardEvent(false, 3, 50.0f * scale, false));
    Frames(0.2);
    const std::vector<UIMatchEvent>& listed = *list->GetEventsHistory();
    ASSERT_EQ(listed.size(), 3u);
    const stats::MatchEventManager& names = stats::MatchEventManager::Instance();
    EXPECT_EQ(listed[0], UIMatchEvent(TeamID::HOME, names.GetSurname(TeamID::HOME, 9),
                                      static_cast<std::int32_t>(std::nearbyint(20.0f * scale)), true, false, false));
    // The entry stands under the credited away side but takes its name from the home team's number
    // 5, and it is marked as an own goal and not as a goal.
    EXPECT_EQ(listed[1], UIMatchEvent(TeamID::AWAY, names.GetSurname(TeamID::HOME, 5),
                                      static_cast<std::int32_t>(std::nearbyint(40.0f * scale)), false, false, true));
    EXPECT_EQ(listed[2].myType, UIMatchEventType::YellowCard);
    EXPECT_TRUE(list->allMatchEvents.empty());
}

// Checks the direct route, which adds to the list without the bus. The goal type decides the kind:
// 4 gives an own goal with the name looked up in the other team, while 1 stays an ordinary goal.
TEST_F(EventList, AnOwnGoalNamesAPlayerOfTheOtherTeamAndShowsOnTheOtherSide) {
    MatchEventsGenerator::CreateMatchEventUI(TeamID::HOME, 4, S::GOAL, 1500.5f, 4);
    MatchEventsGenerator::CreateMatchEventUI(TeamID::HOME, 6, S::GOAL, 1600.5f, 1);  // a penalty is a goal
    MatchEventsGenerator::CreateMatchEventUI(TeamID::AWAY, 2, S::YELLOW_CARD, 1700.0f, 0);
    ASSERT_EQ(list->allMatchEvents.size(), 3u);
    const UIMatchEvent& own = list->allMatchEvents[0];
    EXPECT_EQ(own.myType, UIMatchEventType::OwnGoal);
    EXPECT_EQ(own.team, TeamID::HOME);
    EXPECT_EQ(own.time, 1500);  // halves to the even number
    // 1600.5 also goes down, because 1600 is even; rounding halves up would give 1601 here and
    // 1501 above.
    EXPECT_EQ(list->allMatchEvents[1].time, 1600);
    EXPECT_EQ(own.player, stats::MatchEventManager::Instance().GetSurname(TeamID::AWAY, 4));
    EXPECT_FALSE(MatchEventParent::OnHomeSide(own));
    EXPECT_EQ(list->allMatchEvents[1].myType, UIMatchEventType::Goal);
    EXPECT_EQ(list->allMatchEvents[2].myType, UIMatchEventType::YellowCard);
}
