#pragma once
// The quick-match view's simpler event list: events wait until the live
// match time passes their minute, then get a row per player and kind in
// their side's column (an icon and the player's text, no minute).
#include "match/overlay/UIMatchEvent.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace overlay {

class QuickMatchEventsParent : public Component {
public:
    std::vector<UIMatchEvent> allMatchEvents;
    Transform* homeEventParent = nullptr;
    Transform* awayEventParent = nullptr;
    GameObject* homeEventPrefab = nullptr;
    GameObject* awayEventPrefab = nullptr;
    std::string goalIcon, yellowCardIcon, redCardIcon;  // sprite keys
    std::map<std::string, GameObject*> goalObjects, ownGoalObjects, yellowCardObjects, redCardObjects;

    // Found on first use, which runs Init.
    static QuickMatchEventsParent* Instance();
    void Init();
    void AddMatchEvent(TeamID team, const std::string& player, int time, bool isGoal, bool isRedCard, bool isOwnGoal);
    GameObject* GetUIForEvent(const UIMatchEvent& ev);
    void RenderEvent(const UIMatchEvent& ev);
    const std::string& GetIcon(UIMatchEventType ev) const;

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace overlay
