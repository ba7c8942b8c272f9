#pragma once
// The onboarding's player-model scene ("PlayerModelScene") as this project
// makes it in code, and the picture of its captain options. The scene holds
// the club model and the two captain options, each a person with its model
// root "PlayerPivot/PlayerCenter/PlayerModel" (the project's own pitch
// player model, hidden until the onboarding model controller dresses it)
// and its light, and the controller on the scene's root, listening on the
// app bus. While the scene lives, the model builders take their parts from
// the project's own template loader unless the host set one.
//
// `Frame` gives the render scene the window draws over the captain choice
// screen (clearing only the depth): the dressed captain options idling in
// the screen's margins either side of its two selectors, the left one
// left, facing the user, each with its spotlight (a light on its own side's
// model alone) on while its "SpotLight" is on.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderScene.h"

#include <vector>

namespace GVX {

class OnboardingModelScene {
public:
    // Where the captain options stand (scene metres): either side of the
    // middle, seen from the camera in front of them.
    static constexpr float OptionX = 2.45f;

    // Registers the scene's builder under its name.
    static void Register();
    // The pictures of the loaded scene's dressed captain options, posed for
    // `dt` seconds on, at the picture's size: one render scene a side (its
    // model, the key light and its spotlight), drawn in turn; none while
    // there are no options.
    static const std::vector<render::RenderScene*>& Frame(int width, int height, float dt);

private:
    struct Side {
        render::RenderScene scene;
        render::Camera camera;
        render::Light key, spot;
        std::vector<render::Renderer*> shown;
    };
    OnboardingModelScene();
    static OnboardingModelScene& stage();

    Side sides_[2];
    std::vector<render::RenderScene*> drawn_;
    float phase_ = 0.0f;
};

}  // namespace GVX
