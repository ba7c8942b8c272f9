/*
 * Holds match events in a queue and turns them into rows as the live clock passes them.
 * AddMatchEvent appends, and Update takes from the front, at most one event a frame. RenderEvent
 * asks GetUIForEvent for the row, which is reused for the same player and kind, and fills in its
 * icon and text.
 */
#include "match/overlay/QuickMatchEventsParent.h"

#include "app/core/Translation.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace overlay {

namespace {
Handle<QuickMatchEventsParent> cached;
}

QuickMatchEventsParent* QuickMatchEventsParent::Instance() {
    // Taken before the lookup fills the handle, so that Init runs once for a newly found component
    // and before the caller can add events.
    const bool firstLook = !cached.get();
    QuickMatchEventsParent* p = SceneInstance(cached);
    if (p && firstLook) p->Init();
    return p;
}

void QuickMatchEventsParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

// Calling this later also drops the events still waiting to be drawn.
void QuickMatchEventsParent::Init() {
    goalObjects.clear();
    ownGoalObjects.clear();
    yellowCardObjects.clear();
    redCardObjects.clear();
    allMatchEvents.clear();
}

// Add events in time order: Update looks at the front alone, so an earlier event queued behind a
// later one waits for it.
void QuickMatchEventsParent::AddMatchEvent(TeamID team, const std::string& player, int time, bool isGoal,
                                           bool isRedCard, bool isOwnGoal) {
    allMatchEvents.emplace_back(team, player, time, isGoal, isRedCard, isOwnGoal);
}

// Own goals share the goal icon and are told apart by the text RenderEvent adds.
const std::string& QuickMatchEventsParent::GetIcon(UIMatchEventType ev) const {
    if (ev == UIMatchEventType::YellowCard) return yellowCardIcon;
    if (ev == UIMatchEventType::RedCard) return redCardIcon;
    return goalIcon;
}

GameObject* QuickMatchEventsParent::GetUIForEvent(const UIMatchEvent& ev) {
    auto& rows = ev.myType == UIMatchEventType::Goal      ? goalObjects
                 : ev.myType == UIMatchEventType::OwnGoal ? ownGoalObjects
                 : ev.myType == UIMatchEventType::RedCard ? redCardObjects
                                                          : yellowCardObjects;
    // A player's second goal finds the first one's row here, so no further row is made. An entry
    // holding null is replaced by a new row.
    if (auto at = rows.find(ev.player); at != rows.end() && at->second) return at->second;
    const bool home = ev.team == TeamID::HOME;
    GameObject* prefab = home ? homeEventPrefab : awayEventPrefab;
    if (!prefab) return nullptr;
    GameObject* row = Object::Instantiate(prefab, home ? homeEventParent : awayEventParent);
    row->SetActive(true);
    rows[ev.player] = row;
    return row;
}

void QuickMatchEventsParent::RenderEvent(const UIMatchEvent& ev) {
    GameObject* row = GetUIForEvent(ev);
    if (!row) return;
    row->transform()->SetLocalScale(Vector3(1, 1, 1));
    // The row prefabs must keep the icon as first child and the label as second, since both are
    // found by position.
    if (Transform* icon = row->transform()->GetChild(0))
        if (auto* image = icon->gameObject()->GetComponent<ui::Image>()) image->sprite = GetIcon(ev.myType);
    if (Transform* label = row->transform()->GetChild(1))
        if (auto* text = label->gameObject()->GetComponent<ui::Text>()) {
            // Assigned afresh each time, so a reused row does not collect a second own-goal
            // suffix.
            text->text = ev.player;
            if (ev.myType == UIMatchEventType::OwnGoal) text->text += "(" + Translation::GetText("player-own-goals") + ")";
        }
}

void QuickMatchEventsParent::Update() {
    if (allMatchEvents.empty()) return;
    const float t = MatchOnDisplay::Current().LiveMatchTime();
    // Whole minutes played: at 754 seconds the remainder is 34, and 720 / 60 gives 12. The
    // comparison below is strict, so an event of minute 11 is drawn then and one of minute 12
    // waits until 780 seconds.
    const float minutes = std::floor((t - std::fmod(t, 60.0f)) / 60.0f);
    // The event's time is taken as minutes here; one row a frame.
    if (static_cast<float>(allMatchEvents.front().time) < minutes) {
        // Drawn before the erase, which ends the life of the front element. The event leaves the
        // queue even when no row could be made.
        RenderEvent(allMatchEvents.front());
        allMatchEvents.erase(allMatchEvents.begin());
    }
}

}  // namespace overlay
