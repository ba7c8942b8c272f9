#pragma once
// The look-at and flag-arm inverse kinematics of one match person (a
// footballer, the referee, a linesman), on his animated object. It decides
// the targets and weights of the platform's solvers: the head and spine turn
// towards a look target (the ball's look target unless the scene controller
// names another), and a linesman's right arm holds his hand on the flag
// while he is not signalling. The model builders add it and mark keepers and
// officials; the scene controller binds it to the person's visual once per
// match, and every frame tells it whether the player is on the ball, what he
// is doing that the engine's player does not record (clapping, sliding),
// whom to look at and whether the linesman is flagging.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>

class LimbIK;
class LookAtIK;

namespace ME {
class cPlayer;
}

class IKControl : public Component {
public:
    enum class IKLookTarget { BALL = 0, REFEREE = 1, MARKER = 2, CELEBRATOR = 3, CROWD = 4 };
    enum class SavingHand { LEFT = 0, RIGHT = 1, BOTH = 2 };

    // The parts of a person's visual the set-up binds.
    struct PlayerVisuals {
        GameObject* playerAnimObject = nullptr;  // holds the look-at solver
        Transform* playerPivotTransform = nullptr;  // at local height 0 while on the ground
        Transform* rightArm = nullptr;              // holds the arm's limb solver
        Transform* rightShoulder = nullptr;         // with the flag-hand target "RightHandLinesman"
    };
    // What the component takes of the scene controller at set-up.
    struct SceneLink {
        Handle<Transform> ballLookTarget;  // what players look at when they look at the ball
        // Whether players may look around in the state on display; none: always.
        std::function<bool()> isValidPlayerLookState;
    };

    static constexpr const char* FLAG_HAND_TARGET = "RightHandLinesman";
    static constexpr float PERSON_LOOK_WEIGHT = 0.8f;

    bool onBall = false;
    bool isGoalkeeper = false;
    bool isLinesman = false;
    bool isReferee = false;
    bool setupComplete = false;
    const ME::cPlayer* currentPlayer = nullptr;
    // Set while the match scene closes: no frame step runs.
    static inline bool matchQuitting = false;
    Handle<LookAtIK> lookIK;
    bool useLeftHand = false;  // not consulted
    std::array<Handle<LimbIK>, 4> limbIKs{};  // [0]: the right arm
    SavingHand handToUse = SavingHand::BOTH;  // not consulted
    SceneLink seController;
    bool isFlagHandLocked = false;
    Handle<Transform> flagHandLockTarget;
    bool isFlagging = false;
    bool isLookingAtBall = true;
    IKLookTarget currentIKLookTarget = IKLookTarget::BALL;
    // What the scene shows of the player that his engine record does not
    // hold; set by the scene controller with his animation.
    bool isClapping = false;
    bool isSliding = false;

    // Binds to the visual: both solvers found and switched off, the look
    // target the ball's, the flag-hand target found.
    void SetupIKController(const PlayerVisuals& visual, const SceneLink& scene);
    void SetPlayerReference(const ME::cPlayer* player) { currentPlayer = player; }
    // Takes the kind and the target only when the kind changes.
    void SetLookTarget(IKLookTarget targetType, Transform* newLookTarget);
    LookAtIK* LookIK() const { return lookIK.get(); }
    IKLookTarget lookTarget() const { return currentIKLookTarget; }
    void Delay() {}

    // The footballer's look-at weight for this frame (see the frame step).
    float FootballerLookWeight() const;

protected:
    // After the animation step of the frame.
    void LateUpdate() override;

private:
    Handle<Transform> pivot_;
};
