/*
 * Queues match events, releases them against the displayed clock and writes them into rows.
 * AddMatchEvent puts a new event in both the queue and the history. Update takes the front of the
 * queue once its time has come and hands it to RenderEvent, which finds or makes the row, adds the
 * minute and reorders both sides. RenderEventsHistory sends the history through the same
 * RenderEvent without waiting. Instance runs Init when it first finds the list, so queue, history
 * and rows start empty.
 */
#include "match/overlay/MatchEventParent.h"

#include "app/core/Translation.h"
#include "match/overlay/MatchdayUIController_MatchEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/stats/views/FoundInScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace overlay {

std::unique_ptr<MatchdayUIController_MatchEvents> MatchEventParent::eventsController;

namespace {
Handle<MatchEventParent> instance;

const char* TeamEnumName(TeamID team) { return team == TeamID::HOME ? "HOME" : team == TeamID::AWAY ? "AWAY" : "UNDEFINED"; }
const char* BoolText(bool b) { return b ? "True" : "False"; }

ui::Image* IconOf(GameObject* row) {
    Transform* child = row->transform()->GetChild(0);
    return child ? child->gameObject()->GetComponent<ui::Image>() : nullptr;
}
ui::Text* TextOf(GameObject* row) {
    Transform* child = row->transform()->GetChild(1);
    return child ? child->gameObject()->GetComponent<ui::Text>() : nullptr;
}
}  // namespace

MatchEventParent* MatchEventParent::Instance() {
    return stats::FoundInScene(instance, true, [](MatchEventParent& list) { list.Init(); });
}

// Asks for the instance so that the list is initialised even if nothing has looked for it yet.
void MatchEventParent::Start() { Instance(); }

void MatchEventParent::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MatchEventParent::Init() {
    goalObjects.clear();
    ownGoalObjects.clear();
    yellowCardObjects.clear();
    redCardObjects.clear();
    allMatchEvents.clear();
    // A new vector, not a cleared one, so whoever shares the old history keeps its contents.
    allMatchEventsHistory = std::make_shared<std::vector<UIMatchEvent>>();
}

void MatchEventParent::InitListener() {
    // Destroys the old listener before the new one is built; assignment alone would have both
    // alive for a moment.
    eventsController.reset();
    eventsController = std::make_unique<MatchdayUIController_MatchEvents>();
}

void MatchEventParent::AddMatchEvent(TeamID team, const std::string& player, std::int32_t time, bool isGoal,
                                     bool isRedCard, bool isOwnGoal) {
    const std::string key = std::string(TeamEnumName(team)) + " " + player + " " + std::to_string(time) + " " +
                            BoolText(isGoal) + " " + BoolText(isRedCard) + " " + BoolText(isOwnGoal);
    // The key joins all six values, so the same event reported twice is queued once, while the
    // same player's goal a second later counts as new. Init leaves this set alone.
    if (!existingEvents.insert(key).second) return;
    UIMatchEvent ev(team, player, time, isGoal, isRedCard, isOwnGoal);
    allMatchEvents.push_back(ev);
    allMatchEventsHistory->push_back(ev);
}

void MatchEventParent::SetEventsHistory(const History& events) {
    if (allMatchEventsHistory) allMatchEventsHistory->clear();
    // A null argument becomes an empty list, because AddMatchEvent and RenderEventsHistory use the
    // pointer without a test.
    allMatchEventsHistory = events ? events : std::make_shared<std::vector<UIMatchEvent>>();
}

void MatchEventParent::RenderEventsHistory() {
    const std::vector<UIMatchEvent> events = *allMatchEventsHistory;  // rendering never adds to it
    // Seconds become whole minutes, rounded down but at least 1: 754 s gives 12, and 30 s gives 1
    // instead of 0.
    for (const UIMatchEvent& ev : events)
        RenderEvent(ev, std::max(1, static_cast<int>(std::floor(static_cast<float>(ev.time) / 60.0f))));
}

void MatchEventParent::OnOverviewOpen() {
    if (touchArea) touchArea->raycastTarget = true;
}

void MatchEventParent::OnOverviewClose() {
    if (touchArea) touchArea->raycastTarget = false;
}

// In period 1 an event at 5520 s reads as 5400, so it is due once the display reaches 90:00 and is
// listed as minute 90. In other periods the time passes unchanged.
float MatchEventParent::toClockTime(float time, bool FTclamp) {
    if (FTclamp && MatchOnDisplay::Current().CurrentPeriod() == 1 && time > 5400.0f) return 5400.0f;
    return time;
}

float MatchEventParent::DisplayedMatchTime() { return MatchOnDisplay::Current().DisplayedClock(); }

void MatchEventParent::Update() {
    if (matchQuitting || !MatchOnDisplay::Current().Present()) return;
    // Runs before the empty test, since it may queue a goal the display has just reached, which
    // can then show in this same frame.
    if (eventsController) eventsController->FollowDisplay();
    if (allMatchEvents.empty()) return;
    // A copy, because the erase below would leave a reference to the front dangling. Only the
    // front is tested, so later arrivals wait behind it whatever their time.
    const UIMatchEvent ev = allMatchEvents.front();
    const float clock = toClockTime(static_cast<float>(ev.time), true);
    // Compares whole milliseconds, so tiny float differences don't hold an event back: 754 s is
    // released at a display time of 753.9997, but not yet at 753.999.
    if (std::llround(clock * 1000.0) > std::llround(DisplayedMatchTime() * 1000.0)) return;
    allMatchEvents.erase(allMatchEvents.begin());
    RenderEvent(ev, std::max(1, static_cast<int>(std::floor(clock / 60.0f))));
}

MatchEventParent::Rows& MatchEventParent::RowsOf(UIMatchEventType type) {
    switch (type) {
        case UIMatchEventType::Goal: return goalObjects;
        case UIMatchEventType::OwnGoal: return ownGoalObjects;
        case UIMatchEventType::RedCard: return redCardObjects;
        case UIMatchEventType::YellowCard: break;
    }
    return yellowCardObjects;
}

const MatchEventParent::Rows& MatchEventParent::RowsOf(UIMatchEventType type) const {
    return const_cast<MatchEventParent*>(this)->RowsOf(type);
}

// An own goal filed under HOME goes to the away side. For other kinds, any team but HOME counts as
// away.
bool MatchEventParent::OnHomeSide(const UIMatchEvent& ev) {
    const bool home = ev.team == TeamID::HOME;
    return ev.myType == UIMatchEventType::OwnGoal ? !home : home;
}

bool MatchEventParent::DoesUIAlreadyExist(const UIMatchEvent& ev) const {
    for (const auto& [made, row] : RowsOf(ev.myType))
        if (made.player == ev.player && made.team == ev.team) return true;
    return false;
}

GameObject* MatchEventParent::GetUIForEvent(const UIMatchEvent& ev) {
    Rows& rows = RowsOf(ev.myType);
    for (const auto& [made, row] : rows)
        if (made.player == ev.player && made.team == ev.team) return row;
    const bool home = OnHomeSide(ev);
    GameObject* prefab = home ? homeEventPrefab : awayEventPrefab;
    Transform* parent = home ? homeEventParent : awayEventParent;
    if (!prefab || !parent) return nullptr;
    GameObject* row = Object::Instantiate(prefab, parent);
    // The row is stored with the event that created it; later events of the same player and kind
    // reuse it, so its sorting time stays that of the first.
    rows.emplace_back(ev, row);
    row->SetActive(true);
    return row;
}

const std::string& MatchEventParent::GetIcon(UIMatchEventType ev) const {
    if (ev == UIMatchEventType::YellowCard) return yellowCardIcon;
    if (ev == UIMatchEventType::RedCard) return redCardIcon;
    return goalIcon;
}

void MatchEventParent::RenderEvent(const UIMatchEvent& ev, int timeVal) {
    // Must be asked before GetUIForEvent, which makes the missing row; afterwards the answer would
    // be true for a first yellow card too.
    const bool existed = DoesUIAlreadyExist(ev);
    GameObject* row = GetUIForEvent(ev);
    if (!row) return;
    row->transform()->SetLocalScale(Vector3::one());
    const std::string& icon = GetIcon(ev.myType);
    if (ui::Image* image = IconOf(row); image && !icon.empty())
        image->sprite = ev.myType == UIMatchEventType::YellowCard && existed ? secondYellowCard : icon;
    if (ui::Text* text = TextOf(row)) {
        // The name is written only into an empty text, so the template's text has to be blank.
        // Goals at minutes 12 and 57 then build "Player 12" and "Player 12,57": a space after the
        // bare name, a comma after that.
        if (text->text.empty()) text->text = ev.player;
        if (ev.myType == UIMatchEventType::OwnGoal) text->text += "(" + Translation::GetText("player-own-goals") + ")";
        text->text += (text->text == ev.player ? " " : ",") + std::to_string(timeVal);
    }
    SortEvents();
}

// Numbers home and away rows separately, as they sit under different parents. Kinds keep a fixed
// order and time counts only within one: home goals at 754 s and 3450 s take places 0 and 1, and a
// home yellow card at 300 s takes 2.
void MatchEventParent::SortEvents() {
    int homeIndex = 0, awayIndex = 0;
    for (const Rows* rows : {&goalObjects, &ownGoalObjects, &yellowCardObjects, &redCardObjects}) {
        // Sorts a copy, so the stored rows stay in creation order, which the stable sort also
        // keeps between equal times.
        Rows sorted = *rows;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
        for (const auto& [ev, row] : sorted) {
            if (!row) continue;
            row->transform()->SetSiblingIndex(OnHomeSide(ev) ? homeIndex++ : awayIndex++);
        }
    }
}

}  // namespace overlay
