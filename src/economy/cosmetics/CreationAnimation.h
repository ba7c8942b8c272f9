#pragma once
// The creation animation of the club profile's badge, kit and name-plate
// containers: when a new choice is drawn into one, its animator plays the
// choice's animation (the name the selector's event carries) from its
// start on layer 0: a short pop of the container's scale, 0.85 to 1.08 and
// back to 1 in 0.35 s. The animator is added to the container when it first
// plays and enabled each time; its controller rests in an empty "Idle"
// state that leaves the container as laid out.
#include <memory>
#include <string>

struct AnimatorController;
class GameObject;

namespace GVX {

struct CreationAnimation {
    static constexpr float Length = 0.35f;
    // The controller that holds a state of that name playing the pop.
    static std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    // Plays the named animation on the container (nothing without one or a name).
    static void Play(GameObject* container, const std::string& name);
};

}  // namespace GVX
