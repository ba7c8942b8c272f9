#pragma once
// The match event list of the overview panel: one row per player and kind
// of event (goals, own goals, yellow and red cards) listing the minutes of
// that player's events of that kind, home rows on the home side and away
// rows on the away side (an own goal on the other side from the team it is
// filed under). Events arrive ahead of the picture; each waits until the
// match clock on display reaches it, then shows, one per frame. Where the
// display keeps its own goals, each frame first takes in those it reached
// (through the listener), so a goal's row comes as the picture shows it,
// not when the engine's live update sends it on the bus. Rows are
// never removed during a match. The same component renders a finished
// match's list from its kept history (the post-match screen).
//
// Time base: events keep the match clock of their moment (the generator
// converts the engine clock of the UI events), and the release compares it
// with the match clock on display; the history is in the same seconds.
#include "match/overlay/UIMatchEvent.h"
#include "platform/scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class GameObject;
class Transform;
namespace ui {
class Graphic;
}

namespace overlay {

class MatchdayUIController_MatchEvents;

class MatchEventParent : public Component {
public:
    using Rows = std::vector<std::pair<UIMatchEvent, GameObject*>>;
    using History = std::shared_ptr<std::vector<UIMatchEvent>>;

    // The scene's list, found on first use (inactive objects included) and
    // then initialised; none without one.
    static MatchEventParent* Instance();
    // The listener made at match set-up.
    static std::unique_ptr<MatchdayUIController_MatchEvents> eventsController;

    std::vector<UIMatchEvent> allMatchEvents;  // waiting for the clock, in arrival order
    History allMatchEventsHistory = std::make_shared<std::vector<UIMatchEvent>>();
    std::set<std::string> existingEvents;  // never reset
    Rows goalObjects, ownGoalObjects, yellowCardObjects, redCardObjects;  // in creation order
    Transform* homeEventParent = nullptr;
    Transform* awayEventParent = nullptr;
    // Row templates: child 0 the icon image, child 1 the text.
    GameObject* homeEventPrefab = nullptr;
    GameObject* awayEventPrefab = nullptr;
    std::string goalIcon, yellowCardIcon, redCardIcon, secondYellowCard;  // sprite keys
    // The list's touch area, on while the overview tab is open.
    ui::Graphic* touchArea = nullptr;
    bool matchQuitting = false;

    void Init();
    // Makes the event-list listener of the UI bus (once per match set-up).
    void InitListener();
    void AddMatchEvent(TeamID team, const std::string& player, std::int32_t time, bool isGoal, bool isRedCard,
                       bool isOwnGoal);
    // Empties the history held, then holds the given one (so handing back
    // the list already held leaves it empty).
    void SetEventsHistory(const History& events);
    const History& GetEventsHistory() const { return allMatchEventsHistory; }
    void RenderEventsHistory();
    void OnOverviewOpen();
    void OnOverviewClose();

    bool DoesUIAlreadyExist(const UIMatchEvent& ev) const;
    GameObject* GetUIForEvent(const UIMatchEvent& ev);
    void RenderEvent(const UIMatchEvent& ev, int timeVal);
    void SortEvents();
    // The event time as the release test reads it: limited to the 90th
    // minute in the second half when FTclamp.
    static float toClockTime(float time, bool FTclamp);
    static float DisplayedMatchTime();
    const std::string& GetIcon(UIMatchEventType ev) const;
    // Whether the row of this kind sits on the home side.
    static bool OnHomeSide(const UIMatchEvent& ev);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Rows& RowsOf(UIMatchEventType type);
    const Rows& RowsOf(UIMatchEventType type) const;
};

}  // namespace overlay
