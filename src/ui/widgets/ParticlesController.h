#pragma once
// Particles that fly to a target two seconds after they appear (the XP
// particles fly to the top bar's XP image), vanish on reaching it, and take
// their object with them once the particle system has died out.
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class Transform;

namespace GVX {

class ParticlesController : public Component {
public:
    // Where XP particles fly: the top bar's XP image, which the UI shell
    // installs ("XPBar/XPBar/XPBarImage/xpImage" of its top bar); without
    // one they gather on their own object.
    static inline std::function<Transform*()> FindXpImage;

    ParticleSystem* pSystem = nullptr;
    std::vector<Particle> particles;
    Transform* pointToMoveTo = nullptr;
    float timer = 0;
    float lerpT = 0;
    bool isXP = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace GVX
