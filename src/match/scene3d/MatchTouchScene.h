#pragma once
// The objects a match scene needs for the user's interaction pauses, made
// in one place: the swipe input's objects as the match scene names them
// (the "SwipeKick" root with its "SwipeKickWidget" controller and
// "SwipePosition", the zone's area controller with its start circle and
// mesh, the dribble area, the tapped marker, the two goal colliders), the
// countdown ("InputTimer": two bars that empty toward the middle and the
// seconds left, on a screen canvas at the top of the screen) and the
// swipe-kick actions that turn a gesture into the engine's input. The
// engine's pause logic reaches them through the pause overlay while they
// exist; dropping the returned object removes them.
#include "platform/scene/Handle.h"

#include <memory>
#include <string>

class GameObject;
class MeshFilter;

namespace render {
class Mesh;
}

namespace GVX {
class SwipeKickInputController;
class SwipeKickAreaController;
}  // namespace GVX

namespace ME {
class InputTimerUI;
}

class MatchTouchScene {
public:
    // The countdown's canvas is laid out for a screen of this size.
    static std::unique_ptr<MatchTouchScene> Create(float screenWidth, float screenHeight);
    ~MatchTouchScene();
    MatchTouchScene(const MatchTouchScene&) = delete;
    MatchTouchScene& operator=(const MatchTouchScene&) = delete;

    GVX::SwipeKickInputController* input() const;
    GVX::SwipeKickAreaController* area() const;
    // The swipe zone's filled mesh while the zone shows (its points are
    // scene points); none otherwise.
    std::shared_ptr<render::Mesh> zoneMesh() const;
    ME::InputTimerUI* countdown() const;

    // The points a scripted user aims at while the swipe input runs, in
    // window pixels from the top-left corner of a window `height` pixels
    // high, as the interaction camera shows them: "ball" (the start circle
    // the swipe begins in), "aim" (12 m from it toward the pause's end
    // position, the middle of the zone) and "goal" (on the attacked goal line half a metre inside the post farther across from
    // the ball, where a swipe ends as a shot at goal; only while the screen
    // shows it). False for any other name, or when the input is not running
    // or the point is behind the camera.
    bool ScriptPoint(const std::string& name, float height, float& x, float& y) const;

private:
    MatchTouchScene() = default;

    Handle<GameObject> root_, timerRoot_;
    Handle<GVX::SwipeKickInputController> input_;
    Handle<GVX::SwipeKickAreaController> area_;
    Handle<MeshFilter> zone_;
    Handle<ME::InputTimerUI> timer_;
};
