#pragma once
// A follow camera that orbits its target: every frame it moves a tenth of
// the way toward the target's position plus the orbit offset turned by the
// orbit yaw, then looks at the target. A scene may hold one; nothing in the
// match refers to it.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace GVX {

class SwipeKickCameraController : public Component {
public:
    Handle<Transform> Target;  // scene

    Vector3 Oribitffset() const { return _Oribitffset; }
    void SetOribitffset(const Vector3& v) { _Oribitffset = v; }
    float OrbitAngle() const { return _OrbitAngle; }
    void SetOrbitAngle(float a) { _OrbitAngle = a; }

protected:
    void Update() override;

private:
    Vector3 _Oribitffset{0.0f, 10.0f, 12.0f};
    float _OrbitAngle = 180.0f;
};

}  // namespace GVX
