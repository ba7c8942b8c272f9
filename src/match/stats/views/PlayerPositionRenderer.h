#pragma once
// The player markers of the statistics pitch: a numbered marker in the
// player's kit colour at every player's recorded position at the time of the
// event being shown, and the plain side colours some event drawers use.
#include "match/stats/MatchEvent.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class GameObject;
class Transform;

namespace stats {

class PlayerPositionRenderer : public Component {
public:
    // The renderer of the loaded scene (inactive objects included).
    static PlayerPositionRenderer* Instance();

    void RenderPlayers(const MatchEvent* me);
    bool ShouldRenderPlayer(const MatchEvent& rendering, TeamID team, int playerNum) const;
    void DrawPlayerIcon(const StatsVector& position, int number, TeamID team);
    void ClearPlayers();
    // Opaque red for HOME, opaque blue for every other side.
    static Color GetColorForTeam(TeamID team);
    const std::vector<GameObject*>& playersOnField() const { return playersOnField_; }

    bool shouldRenderPlayers = true;
    GameObject* PlayerPositionIcon = nullptr;  // template holding a MatchEventMarker
    Transform* pitchParent = nullptr;

protected:
    void OnDestroy() override;

private:
    std::vector<GameObject*> playersOnField_;
};

}  // namespace stats
