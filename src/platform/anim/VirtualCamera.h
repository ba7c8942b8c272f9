#pragma once
// A virtual camera: a shot the camera brain can show. It stands at its own
// transform, or follows a target at an offset; it keeps its own rotation,
// or aims at a target or at a target group's centre (and can then back off
// along its line of sight until the group's sphere fits the view). Among the
// live virtual cameras the brain shows the one with the highest priority.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

class TargetGroup;

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Transform* follow = nullptr;
    Vector3 followOffset;  // world space, from the follow target
    Transform* lookAt = nullptr;
    TargetGroup* lookAtGroup = nullptr;  // aimed at instead of lookAt when set
    // With a group: move along the line of sight so that the group's sphere
    // takes `groupFramingSize` of the view's height, kept within the
    // distance limits.
    bool frameGroup = false;
    float groupFramingSize = 0.8f;
    float minimumDistance = 1.0f, maximumDistance = 5000.0f;
    // Lens.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;

    // The shot now; also moves the camera's own transform there.
    CameraState UpdateState();
    // The live virtual cameras in the order they became live.
    static const std::vector<VirtualCamera*>& Live();

    ~VirtualCamera() override;

protected:
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;
    void OnDisable() override;
};
