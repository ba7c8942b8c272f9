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
// `Frame` gives the render scenes the window draws behind the screen
// showing, under every canvas: first the room the models stand in (the
// menus' plain backdrop colour, which the screens leave clear while the
// scene is loaded), then the models' scenes, each clearing only the depth.
// On the captain choice: the dressed captain options idling in the
// screen's margins either side of its two selectors, the left one left,
// facing the user, each with its spotlight (a light on its own side's
// model alone) on while its "SpotLight" is on. On the club creation: the
// picked captain in the club's chosen kit, idling and facing the user in
// the place the screen keeps for him, lit by his "Directional Light" while
// it is on.
#include "match/art/FigureClips.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderScene.h"

#include <vector>

class GameObject;

namespace GVX {

class OnboardingModelScene {
public:
    // Where the captain options stand (scene metres): either side of the
    // middle, seen from the camera in front of them.
    static constexpr float OptionX = 2.45f;
    // The cameras' vertical field of view (degrees), and the height the
    // club model is framed by (metres, his head's top over his feet).
    static constexpr float FieldOfView = 30.0f;
    static constexpr float FigureHeight = 1.85f;
    // The room's colour: the menus' plain backdrop, so that the screens look
    // the same with the models behind them as without.
    static constexpr Color Room{0x14 / 255.0f, 0x26 / 255.0f, 0x1C / 255.0f, 1.0f};

    // Registers the scene's builder under its name.
    static void Register();
    // Where on the picture the club model stands, in pixels from its top
    // left: his feet on the bottom edge, his head at the top one, in the
    // middle across.
    struct Place {
        float x, y, width, height;
    };

    // The pictures behind the screen, posed for `dt` seconds on, at the
    // picture's size, drawn in turn: the room, then the loaded scene's
    // dressed models of the screen it shows: for the captain selection one
    // render scene a side (its model, the key light and its spotlight); for
    // the club creation the club model's, standing at `club`; the room
    // alone while there is no model.
    static const std::vector<render::RenderScene*>& Frame(int width, int height, float dt, const Place& club = Place{});

private:
    struct Side {
        render::RenderScene scene;
        render::Camera camera;
        render::Light key, spot;
        std::vector<render::Renderer*> shown;
    };
    OnboardingModelScene();
    static OnboardingModelScene& stage();

    // Poses the dressed model at `person` into `side`: false when there is
    // none to draw.
    bool pose(GameObject* person, Side& side);

    Side sides_[2];
    Side club_;
    render::RenderScene room_;
    render::Camera roomCamera_;
    std::vector<render::RenderScene*> drawn_;
    float phase_ = 0.0f;
    art::FigurePose idle_;
};

}  // namespace GVX
