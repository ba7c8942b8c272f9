#pragma once
// The quick-match overview block: the score, badge, scorer and statistics
// objects the overview panel takes over in quick-match mode, and its own
// event list, switched on only in that mode.
#include "platform/scene/Component.h"

class GameObject;

namespace overlay {

class QuickMatchEventsParent;

class QuickMatchOverviewParent : public Component {
public:
    GameObject* homeTeamScore = nullptr;
    GameObject* awayTeamScore = nullptr;
    GameObject* homeTeamIcon = nullptr;
    GameObject* awayTeamIcon = nullptr;
    GameObject* goalScorersHome = nullptr;
    GameObject* goalScorersAway = nullptr;
    GameObject* matchStatsPanel = nullptr;
    QuickMatchEventsParent* quickEventsParent = nullptr;

    static QuickMatchOverviewParent* Instance();
    void DisableBlockRaycast();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
