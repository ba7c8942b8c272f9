/*
 * Turns the placement table into a tree of scene objects: first the root with its controller, then
 * one camera per table row, then the parts that hang on cameras already made. The order of the
 * steps matters, because later ones fetch cameras by type or name and rely on the child indices
 * that earlier ones left behind. Poses are local to the parent object. No camera is switched on
 * here; each platform camera is left disabled.
 */
#include "match/camera/MatchCameraRigBuilder.h"

#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraStaticPositions.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <array>
#include <string>

namespace {

// One table row. The row number is the camera type, since Build passes row t as type t, so the
// rows must keep the order of CameraTypes. The compiler does not catch a missing row: the array
// would end in an entry with a null name.
struct Placement3 {
    const char* name;
    Vector3 position;
    Vector3 euler;  // local angles of the rig object
    float fov;
};

// By camera type: where each camera stands and how it looks.
const std::array<Placement3, CAMERA_TYPE_COUNT> PLACEMENTS{{
    {"CustomCamera", {0, 30, -70}, {20, 0, 0}, 30},
    {"TVCamera", {0, 22, -64}, {18, 0, 0}, 30},
    {"OverviewCamera", {0, 95, -40}, {62, 0, 0}, 45},
    {"Camera2D", {0, 120, 0}, {90, 0, 0}, 50},
    {"MatchEditorCamera", {0, 60, -60}, {40, 0, 0}, 40},
    {"PenaltyLeftCamera", {-30, 6, 0}, {8, -90, 0}, 35},
    {"PenaltyRightCamera", {30, 6, 0}, {8, 90, 0}, 35},
    {"PenaltyLeftStandCamera", {-40, 18, -45}, {18, -45, 0}, 30},
    {"PenaltyRightStandCamera", {40, 18, -45}, {18, 45, 0}, 30},
    {"GoalCutsceneCamera", {40, 3, -10}, {5, 80, 0}, 40},
    {"ReplayFollowBallCamera", {0, 8, -30}, {10, 0, 0}, 35},
    {"ReplayCrowdCamera", {40, 6, -44}, {5, 40, 0}, 30},
    {"ReplayCrowdBehindCamera", {62, 10, -20}, {8, -70, 0}, 30},
    {"ReplayBehindGoalCamera", {64, 8, 0}, {6, -90, 0}, 35},
    {"ReplayOppositeEndCamera", {60, 14, 10}, {10, -100, 0}, 25},
    {"ReplayGoalLineCamera", {52, 4, -42}, {4, 0, 0}, 30},
    {"ReplayAreaLineCamera", {36, 6, -44}, {6, 10, 0}, 30},
    {"ReplayAboveGoalCamera", {56, 14, 0}, {40, -90, 0}, 45},
    {"ReplayFarWideCamera", {30, 25, 60}, {18, 200, 0}, 25},
    {"QuickMatchCamera", {0, 70, -80}, {38, 0, 0}, 35},
    {"PanoramicCamera", {0, 28, -72}, {20, 0, 0}, 40},
    {"StandCamera", {0, 14, -50}, {12, 0, 0}, 55},
    {"FastForwardCloseToGoalCamera", {48, 10, -30}, {12, 30, 0}, 45},
    {"FastForwardNearCornerFlagCamera", {55, 12, -42}, {14, -40, 0}, 45},
    {"FastForwardNearCornerFlagOppositeCamera", {-55, 12, -42}, {14, 40, 0}, 45},
    {"FastForwardDugoutCamera", {0, 3, -42}, {3, 0, 0}, 55},
    {"ReplayPenaltyFarCenterCamera", {20, 10, 0}, {10, 90, 0}, 25},
    {"ReplayCornerCloseCamera", {58, 5, -44}, {6, -45, 0}, 35},
    {"ReplayCornerFarCamera", {58, 5, 44}, {6, -135, 0}, 35},
    {"InteractionCamera", {0, 0, 0}, {0, 0, 0}, 60},
    {"OppositionCamera", {0, 20, -50}, {20, 0, 0}, 40},
    {"MultiplayerIntroCamera", {0, 16, -48}, {14, 0, 0}, 45},
}};

// The pose is set after parenting, so it is relative to the parent; when left out it is zero and
// the object sits on its parent. The order of calls for one parent decides the child indices that
// other code looks up.
GameObject* Child(Transform* parent, const std::string& name, const Vector3& localPosition = {},
                  const Vector3& localEuler = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(localPosition);
    g->transform()->SetLocalEulerAngles(localEuler);
    return g;
}

// A rig object with the pivot (and the camera under it) as its first child.
MatchCamera* MakeCamera(Transform* root, const Placement3& p, int type) {
    // The placement goes on the rig object. The parts below it start at zero offset, so they can
    // turn or move without losing the placement.
    GameObject* rig = Child(root, p.name, p.position, p.euler);
    Transform* camParent = rig->transform();
    // MatchSceneCameraRig::SetCameraBehaviour looks for an Animator on the first child of this
    // camera, so "Animated" has to stay the outer of the two parts.
    if (type == static_cast<int>(CameraTypes::REPLAY_FOLLOW_BALL)) {
        // The turning part, and below it the looking part that carries the camera.
        camParent = Child(Child(camParent, "Animated")->transform(), "Looking")->transform();
    } else {
        camParent = Child(camParent, "Pivot")->transform();
    }
    GameObject* camObject = Child(camParent, "Camera");
    auto* sceneCamera = camObject->AddComponent<render::SceneCamera>();
    sceneCamera->camera.fieldOfView = p.fov;
    sceneCamera->camera.farClipPlane = 2000.0f;
    // Every camera starts disabled; otherwise all of them would render until the controller had
    // chosen one.
    sceneCamera->SetEnabled(false);
    auto* cam = rig->AddComponent<MatchCamera>();
    cam->camera = sceneCamera;
    // The same angle goes to the platform camera and to the target, so the two agree at the start.
    cam->targetFOV = p.fov;
    return cam;
}

// One view of the interaction rig: a placement relative to the rig root
// and its field of view in the local scale's x (a distance in y).
void View(Transform* rig, const char* name, const Vector3& at, float pitchDown, float fov, float distance = 1.0f) {
    GameObject* v = Child(rig, name, at, {pitchDown, 0.0f, 0.0f});
    // The scale serves as storage, not as a size: HalfWay becomes (55, 1, 1) and OppositionClose
    // (58, 30, 1). An object parented below a view would be stretched by these values.
    v->transform()->SetLocalScale({fov, distance, 1.0f});
}

// Needs a camera that MakeCamera has finished: its pivot is child 0, so the views made here become
// children 1 to 9. Their order must match the INTERACTION_*_CHILD_INDEX constants of the
// controller; a view inserted in between would shift every later index.
void BuildInteractionRig(MatchCamera* cam) {
    Transform* rig = cam->transform();
    // Children 1 to 9, behind the ball looking along the rig's forward.
    View(rig, "HalfWay", {0, 16, -24}, 30, 55);
    View(rig, "FinalThird", {0, 14, -20}, 30, 55);
    View(rig, "PenArea", {0, 12, -16}, 30, 58);
    View(rig, "Shooting", {0, 9, -12}, 25, 60);
    View(rig, "Wide", {0, 24, -34}, 32, 50);
    View(rig, "FollowClose", {0, 15, -22}, 28, 55);
    View(rig, "FollowFar", {0, 20, -30}, 30, 50);
    View(rig, "OppositionClose", {0, 13, -18}, 28, 58, 30.0f);
    View(rig, "OppositionFar", {0, 19, -28}, 30, 52, 10.0f);
    // Becomes child 10, which is INTERACTION_SPLINE_INDEX, so it must follow the nine views.
    Child(rig, "Spline");
    // Both curves go from 0 at time 0 to 1 at time 1, with no keys in between.
    cam->transitionCurveIn.AddKey(0.0f, 0.0f);
    cam->transitionCurveIn.AddKey(1.0f, 1.0f);
    cam->transitionCurveOut.AddKey(0.0f, 0.0f);
    cam->transitionCurveOut.AddKey(1.0f, 1.0f);
}

// Makes the anchors under fixed names. A name is a prefix plus a compass suffix, so renaming one
// here breaks any lookup by path.
void BuildAnchors(Transform* root) {
    Transform* positions = Child(root, "CameraPositions")->transform();
    for (const char* c : {"NE", "SE", "SW", "NW"}) {
        // The second letter picks the sign of x and the first that of z: "SW" gives (-60, 12, -48)
        // and "NE" gives (60, 12, 48).
        const float x = c[1] == 'E' ? 60.0f : -60.0f;
        const float z = c[0] == 'S' ? -48.0f : 48.0f;
        Child(positions, std::string("Corner") + c, {x, 12, z});
    }
    for (const char* g : {"E", "W"}) {
        // Only x is mirrored between the ends: ShotE stands at (40, 8, -20) and ShotW at (-40, 8,
        // -20), both on the same side of the pitch.
        const float x = g[0] == 'E' ? 1.0f : -1.0f;
        Child(positions, std::string("PenTaker") + g, {x * 30.0f, 5, 0});
        Child(positions, std::string("PenGK") + g, {x * 62.0f, 4, 0});
        Child(positions, std::string("Shot") + g, {x * 40.0f, 8, -20});
    }
    Transform* goalKicks = Child(positions, "Goalkicks")->transform();
    // These and the free-kick nodes get no offset, so they sit at the root's origin until
    // something moves them.
    for (const char* n : {"NE", "SE", "SW", "NW", "E", "W"}) Child(goalKicks, std::string("GK") + n);
    Transform* freeKick = Child(positions, "Freekick")->transform();
    for (const char* n : {"CameraPosL", "CameraPosR", "CameraPosE", "CameraPosW"}) Child(freeKick, n);
    Transform* throwIn = Child(positions, "ThrowIn")->transform();
    Child(throwIn, "CameraPosN", {0, 10, 20});
    Child(throwIn, "CameraPosS", {0, 10, -20});
}

}  // namespace

namespace MatchCameraRigBuilder {

MatchCameraController* Build() {
    GameObject* rootObject = GameObject::Create("MatchCameras");
    auto* controller = rootObject->AddComponent<MatchCameraController>();
    Transform* root = rootObject->transform();
    for (int t = 0; t < CAMERA_TYPE_COUNT; ++t) controller->cameraFields[t] = MakeCamera(root, PLACEMENTS[t], t);
    // Has to follow the loop, which creates this camera and its pivot.
    BuildInteractionRig(controller->cameraFields[static_cast<int>(CameraTypes::INTERACTION)].get());
    // Replay follow-and-zoom framing.
    for (CameraTypes t : {CameraTypes::REPLAY_CROWD, CameraTypes::REPLAY_CROWD_BEHIND, CameraTypes::REPLAY_BEHIND_GOAL,
                          CameraTypes::REPLAY_OPPOSITE_END, CameraTypes::REPLAY_FAR_WIDE, CameraTypes::REPLAY_CORNER_CLOSE,
                          CameraTypes::REPLAY_CORNER_FAR}) {
        MatchCamera* cam = controller->cameraFields[static_cast<int>(t)].get();
        cam->closeZoomFOV = 12.0f;
        cam->farZoomFOV = 30.0f;
        cam->closeObjectDistance = 15.0f;
        cam->farObjectDistance = 70.0f;
        cam->limits = {-150.0f, 150.0f, 6.0f, 0.0f, 15.0f};
    }
    // Find goes by object name, so these strings must equal the names in PLACEMENTS.
    for (const char* name : {"TVCamera", "PanoramicCamera", "StandCamera"})
        Child(root->Find(name), "DirectionTarget");
    // MatchSceneCameraRig finds the aimers by the path "MatchCameras/ReplayAimers/E" or "W", so
    // the names of the root, this node and its children belong together.
    Transform* aimers = Child(root, "ReplayAimers")->transform();
    Child(aimers, "E", {52, 1, 0});
    Child(aimers, "W", {-52, 1, 0});
    BuildAnchors(root);
    auto* anchors = rootObject->AddComponent<MatchCameraStaticPositions>();
    anchors->interactionCorner = Child(root, "InteractionCorner", {58, 14, -46})->transform();
    anchors->defendingCorner = Child(root, "DefendingCorner", {-58, 14, -46})->transform();
    controller->cameraStaticPositions = anchors;
    return controller;
}

}  // namespace MatchCameraRigBuilder
