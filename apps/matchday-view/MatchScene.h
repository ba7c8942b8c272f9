#pragma once
// The picture of a match, the one the window and the game's match draw: the
// 3D stadium's pitch floor and stands (the placeholder ones where the scene
// has no stadium), the goals, the 3D scene's model of each of the 22 players on
// the pitch in their side's kit with their number, of the referee and of the
// two linesmen (a placeholder figure for a person whose model was not built),
// and the ball, placed every frame where the scene controller's visuals
// stand at the display time, with the ball's path line and the name labels
// they show. It is seen through the match cameras' live camera (the camera
// controller's current camera, once the 3D scene is installed); while the
// swipe input of a pause runs, through its interaction camera, the one its
// rays are cast through, with the zone (its filled mesh and outline) and the
// swipe's trail. It only reads the match; of the models it moves only
// their bones, playing the figure clips by each person's speed. Without a controller (a match played by the runner alone) the
// persons stand where the engine's runs put them, seen from the main stand.
#include "match/art/FigureClips.h"
#include "me/geometry/meConst.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace ME {
class cMatch;
class cPerson;
class MatchSceneVisuals;
}  // namespace ME

class MatchTouchScene;
class SkinnedMesh;
class GameObject;

namespace matchview {

// What stands where in the last frame shown (scene metres): for the
// frame files and the tests that look for them in the picture.
struct Placed {
    std::string kind;  // "player", "referee", "linesman", "ball"
    bool model = false;  // drawn as the 3D scene's model (else a placeholder figure)
    ME::TeamID side = ME::TeamID::UNDEFINED;
    int number = 0;
    bool keeper = false;
    Vector3 position;  // the figure's feet, or the ball's centre
};

// A name label the visuals show: over the player's head (scene metres).
struct NameLabel {
    ME::TeamID side = ME::TeamID::UNDEFINED;
    int number = 0;
    std::string text;
    Vector3 head;
};

class MatchScene {
public:
    MatchScene();
    ~MatchScene();
    MatchScene(const MatchScene&) = delete;
    MatchScene& operator=(const MatchScene&) = delete;

    // Places everything at simulation time t, seen from the main stand; dt
    // is the time since the last frame.
    void Show(const ME::cMatch& match, float t, float dt);
    // Places everything where the scene controller's visuals stand (the
    // players it shows, the officials and the ball at its display time),
    // seen through the live match camera; with the objects of the user's
    // pauses, through the interaction camera while the swipe input runs,
    // with its trail and zone. The picture is `width` x `height` pixels.
    void Show(const ME::cMatch& match, const ME::MatchSceneVisuals& visuals, float dt,
              const MatchTouchScene* touch = nullptr, int width = 1280, int height = 720);
    // Takes the swipe input's trail and zone out of the scene (they are the
    // input's: call it before the objects of the pauses go).
    void ReleaseTouchLines();
    // The swipe zone's film over the grass.
    static constexpr Color ZONE_COLOUR{1.0f, 1.0f, 1.0f, 0.35f};
    // The camera the picture is seen through, as last shown:
    // "live" (the match cameras'), "interaction", "cutscene" or "stand".
    const char* seenThrough() const { return seenThrough_; }
    // Whether the last frame showed the 3D stadium (else the placeholder's).
    bool stadiumShown() const { return stadiumShown_; }

    render::RenderScene& scene() { return scene_; }
    render::Camera& camera() { return camera_; }
    const std::vector<Placed>& placed() const { return placed_; }
    // The name labels shown in the last frame (with the visuals only).
    const std::vector<NameLabel>& labels() const { return labels_; }
    // The ball's path line as last drawn (scene points; empty: not shown).
    const render::LineRenderer& pathLine() const { return pathLine_; }
    static constexpr Color PATH_LINE_COLOUR{1.0f, 0.85f, 0.1f, 1.0f};
    // Shirt colours in the frame: [0] home, [1] away.
    const Color& shirt(int side) const { return shirts_[static_cast<std::size_t>(side)]; }

private:
    struct Figure {
        const ME::cPerson* person = nullptr;
        std::unique_ptr<render::SkinnedMeshRenderer> renderer;
        float yaw = 0.0f;
        float phase = 0.0f;
        art::FigureClip clip = art::FigureClip::Idle;
        bool seen = false;
    };

    // The clip state of a person drawn as a model, by the person.
    struct ModelPose {
        const ME::cPerson* person = nullptr;
        float yaw = 0.0f;
        float phase = 0.0f;
    };

    Figure& figureFor(const ME::cPerson* person, const render::MaterialPtr& kit);
    // Poses and shows the model under the person's scene object; false when
    // it has none.
    bool showModel(const ME::cPerson* person, GameObject& object, const Vector3& velocity, int number, float dt);
    void pose(Figure& f, const Vector3& at, const Vector3& velocity, float dt);
    void setUpKits(const ME::cMatch& match);
    void show(const ME::cMatch& match, const ME::MatchSceneVisuals* visuals, float t, float dt);
    void lookThrough(const render::Camera& seen, const char* which);
    // While the cut-scene director plays: its people (posed by the
    // timeline's animation tracks) put in the scene, the picture seen
    // through its camera; false when none plays.
    bool showCutScene();

    render::RenderScene scene_;
    render::Camera camera_;
    // The swipe input's lines in the scene (the input's, not owned), and
    // the zone's filled mesh while it shows.
    std::vector<render::LineRenderer*> touchLines_;
    render::MeshRenderer zone_;
    bool zoneShown_ = false;
    const char* seenThrough_ = "stand";
    render::Light sun_;
    std::vector<std::unique_ptr<render::MeshRenderer>> statics_;
    // The placeholder grass and stands among them, shown without a stadium.
    render::MeshRenderer* placeholderGrass_ = nullptr;
    render::MeshRenderer* placeholderStands_ = nullptr;
    render::MeshRenderer ball_;
    std::vector<std::unique_ptr<Figure>> figures_;
    std::vector<ModelPose> modelPoses_;
    // The models' drawables in the scene this frame (taken out at the next).
    std::vector<render::Renderer*> modelRenderers_;
    // The 3D stadium's drawables in the scene this frame (kept alive with it).
    std::vector<std::shared_ptr<render::Renderer>> stadiumRenderers_;
    // Puts the 3D stadium's objects into the scene; false when there is none.
    bool showStadium();
    bool stadiumShown_ = false;
    std::vector<Placed> placed_;
    std::vector<NameLabel> labels_;
    render::LineRenderer pathLine_;
    bool kitsReady_ = false;
    std::array<Color, 2> shirts_{};
    std::vector<render::MaterialPtr> kitMaterials_;  // per side and number, kept for their lifetime
    render::MaterialPtr officials_;
};

}  // namespace matchview
