#pragma once
// The player level-up cut-scene: the asset's component shows one of the
// user's owned players as a modular model in outfield kit with number 2,
// his large card playing its level-up animation, and one of four
// celebrations drawn at random; it plays its timeline with the app's input
// blocked and, when the timeline stops (at its end or because the user
// pressed skip), gives the input and the camera back, unloads its scene and
// brings the main screen and top bar back. No launch-flow step waits on it.
#include "app/players/Player.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class PlayableDirector;
class Transform;
namespace ui {
class Button;
}

namespace GVX {

class PlayerLevelUpScene : public Component {
public:
    static inline const std::string SceneName = "PlayerLevelUpScene";
    static constexpr int ShirtNumber = 2;
    static inline const std::string CardAnimation = "CardLevelUpCutscene";

    std::vector<Transform*> playerSceneModels;
    Handle<ui::Button> skipAnimationBtn;
    Handle<::PlayableDirector> director;
    Handle<GameObject> playerCardCanvas;
    Handle<GameObject> playerCard;
    std::optional<Player> showcasePlayer;
    render::TexturePtr badgeTexture;

    // Dresses and plays for the owned player; false (logged, nothing
    // started) when the user owns no player of that ID or the asset has no
    // timeline director.
    bool InitialiseScene(ui::Button* skipAnimation, std::int32_t playerID);
    void OnAnimationPlay();
    void OnAnimationEnd();
    // The skip button's click: stops the timeline (the end handling follows).
    void SkipAmimation();
    // Whether the timeline has played and not yet ended.
    bool playing() const { return playing_; }

private:
    void CreateCard();
    void AwaitBadge();
    bool playing_ = false;
};

}  // namespace GVX
