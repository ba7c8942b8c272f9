#pragma once
// The picture of the menu cut-scenes' people (the division changes and the
// level-up) for the window: the dressed people standing at the cut-scene
// asset's model roots, posed by the clip of what the timeline plays, lit
// by a key light, seen through the asset's camera (its "CutsceneCamera"
// object) or, without one, the camera the host gives. The picture clears
// to the colour of the scene's overlay canvas ("OverlayCutsceneCanvas"),
// whose own backdrop is see-through: the host draws it after the
// interface's canvases below that canvas and before that canvas and those
// above it, so that the people stand over the menus and behind the crests,
// the player's card and the skip button.
//
// What each timeline plays on its people: the level-up's unmuted
// celebration track ("DolpinDive" the dive; "Jump&Punch", "BackFlip" and
// "RoundOff", which have no clip of their own, a bounce on the spot), the
// promotion's and the title's people bounce, the relegation's stand idle.
#include "match/art/FigureClips.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderScene.h"

#include <string>
#include <vector>

class Transform;
namespace ui {
class Canvas;
}

namespace GVX {

class MenuCutSceneStage {
public:
    // The field of view of the asset's camera (vertical, degrees).
    static constexpr float FieldOfView = 30.0f;
    // The name of the asset's camera object under the cut-scene object.
    static inline const std::string CameraObject = "CutsceneCamera";

    struct Picture {
        // Null while no menu cut-scene shows.
        render::RenderScene* scene = nullptr;
        // The scene's overlay canvas: the picture goes between the canvases
        // drawn before it and the rest.
        const ui::Canvas* canvas = nullptr;
    };
    // The picture of the cut-scene playing, for a surface of that size;
    // `fallback` is the camera to look through when the asset gives none.
    static Picture Frame(int width, int height, const render::Camera& fallback);

    // The clip the timeline's celebration track plays (a track of no clip
    // of the runtime's gives the bounce).
    static art::FigureClip CelebrationClip(const std::string& track);

private:
    MenuCutSceneStage();
    static MenuCutSceneStage& stage();
    void pose(const std::vector<Transform*>& roots, art::FigureClip clip, float time);

    render::RenderScene scene_;
    render::Camera camera_;
    render::Light key_, fill_;
    std::vector<render::Renderer*> shown_;
};

}  // namespace GVX
