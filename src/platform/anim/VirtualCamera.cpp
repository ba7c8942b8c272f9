/*
 * Keeps the list of enabled virtual cameras and works out the shot of each. UpdateState() settles
 * the position first, then the aim, then the distance for framing a group, since each step builds
 * on the one before. It writes the result back to the camera's own transform, so without a follow
 * target the next call starts from that pose.
 */
#include "platform/anim/VirtualCamera.h"

#include "platform/anim/TargetGroup.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Kept for the whole run, never destroyed: a camera that outlives the
// exit's static destructors (an object the program left in its scene) still
// takes itself off the list.
std::vector<VirtualCamera*>& LiveList() {
    static auto* live = new std::vector<VirtualCamera*>;
    return *live;
}

void Forget(VirtualCamera* c) {
    auto& l = LiveList();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return LiveList(); }

VirtualCamera::~VirtualCamera() { Forget(this); }

void VirtualCamera::OnEnable() {
    // Removing first keeps the camera from being listed twice and puts it at the end of the order.
    Forget(this);
    LiveList().push_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

void VirtualCamera::RemapReferences(const CloneMap& map) {
    follow = map.Remap(follow.get());
    lookAt = map.Remap(lookAt.get());
    lookAtGroup = map.Remap(lookAtGroup.get());
}

CameraState VirtualCamera::UpdateState() {
    CameraState s;
    s.fieldOfView = fieldOfView;
    Transform* own = gameObject() ? transform() : nullptr;
    s.position = follow ? follow->position() + followOffset : (own ? own->position() : Vector3::zero());
    s.rotation = own ? own->rotation() : Quaternion::identity();
    bool haveAim = false;
    Vector3 aim;
    if (lookAtGroup && !lookAtGroup->IsEmpty()) {
        aim = lookAtGroup->Centre();
        haveAim = true;
    } else if (lookAt) {
        aim = lookAt->position();
        haveAim = true;
    }
    if (haveAim) {
        Vector3 line = aim - s.position;
        // A target closer than about 1e-5 units gives no usable direction, so the camera's own
        // rotation stays.
        if (line.sqrMagnitude() > 1e-10f) s.rotation = Quaternion::LookRotation(line);
        if (lookAtGroup && frameGroup && !lookAtGroup->IsEmpty() && line.sqrMagnitude() > 1e-10f) {
            float halfFov = std::max(1e-3f, fieldOfView * 0.5f * 0.017453292f);
            float size = std::max(1e-3f, groupFramingSize);
            // With a field of view of 60, size 0.8 and radius 2: 2 / (tan 30° * 0.8) is about 4.33
            // units from the centre. The clamp needs minimumDistance to be no greater than
            // maximumDistance.
            float distance = lookAtGroup->Radius() / (std::tan(halfFov) * size);
            distance = std::clamp(distance, minimumDistance, maximumDistance);
            // Moving along the same line leaves the rotation set above still right.
            s.position = aim - line.normalized() * distance;
        }
    }
    if (own) own->SetPositionAndRotation(s.position, s.rotation);
    return s;
}
