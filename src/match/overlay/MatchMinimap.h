#pragma once
// The overlay's minimap: a small 2D pitch with a marker per player, tinted
// in his side's colour (keepers in their keeper colour), and one for the
// ball, placed every live frame from where the match shows them. Markers
// are made once at kick-off and never destroyed; substituted and sent-off
// players only have theirs hidden. The whole map fades to 0.4 while it
// covers the ball on screen. One per scene: a second destroys its object.
#include "me/geometry/meConst.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <functional>
#include <utility>

class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
namespace ME {
class cPlayer;
class cBall;
namespace MatchdayEvent {
class LiveUpdateTime;
class TacticsImplemented;
}  // namespace MatchdayEvent
}  // namespace ME

namespace overlay {

class MatchMinimap : public Component {
public:
    struct MinimapPlayer {
        ME::cPlayer* player = nullptr;
        ui::RectTransform* circle = nullptr;
        bool active = true;
    };
    static constexpr int kCapacity = 20;

    GameObject* minimapPlayerCircle = nullptr;  // the marker template
    Transform* playerArea = nullptr;            // child "PlayerArea"
    std::array<MinimapPlayer, kCapacity> homePlayers{}, awayPlayers{};
    int homeCount = 0, awayCount = 0;
    std::pair<ME::cBall*, ui::RectTransform*> ball{nullptr, nullptr};
    float scaleX = 4.4f, scaleY = 3.2f;
    ui::CanvasGroup* cg = nullptr;
    bool matchQuitting = false;

    // Whether the minimap's screen area lies between the match camera and
    // the ball (the 3D scene installs the test); none: it never does.
    static std::function<bool()> coversBall;

    static MatchMinimap* instance();

    void LoadMinimap();
    void SetupMinimapBall(ME::cBall* cball);
    void OnLiveUpdate(const ME::MatchdayEvent::LiveUpdateTime& e);
    void UpdateMinimap(float liveTime);
    void OnTacticsImplemented(const ME::MatchdayEvent::TacticsImplemented& e);
    void CheckPlayersAreActive();
    void SetPlayerUIVisible(bool val);
    void SetPlayerActive(const ME::cPlayer* currPlayer, bool active);
    void DrawDebugPoint(Vector3 pointPos);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    ui::RectTransform* makeMarker(const std::string& name, Color colour);
};

}  // namespace overlay
