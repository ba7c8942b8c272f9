/*
 * Steers the particles of a system towards a target once two seconds have passed, then destroys
 * the object when the system is no longer alive. Each frame takes the particles out, moves them
 * and hands them back.
 */
#include "ui/widgets/ParticlesController.h"

#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace GVX {

void ParticlesController::Start() {
    if (isXP) {
        if (FindXpImage) pointToMoveTo = FindXpImage();
        transform()->SetPosition({0, 0, 0});
    }
    pSystem = gameObject()->GetComponent<ParticleSystem>();
    if (pSystem) particles.reserve(static_cast<std::size_t>(std::max(0, pSystem->maxParticles)));
}

void ParticlesController::LateUpdate() {
    if (!pSystem) return;
    particles = pSystem->GetParticles();
    timer += Time::deltaTime();
    if (timer >= 2.0f) {
        // The target falls back to the object itself, and its position is read every frame, so a
        // moving target is followed.
        if (!pointToMoveTo) pointToMoveTo = transform();
        lerpT += Time::deltaTime() * 0.5f;
        if (lerpT < 1) {
            const Vector3 target = pointToMoveTo->position();
            for (Particle& p : particles) {
                const float life = p.startLifetime - 2.0f;
                const float power = life != 0 ? p.remainingLifetime / life * 3.0f : 0.0f;
                // The power shrinks as a particle ages, so the share grows towards 1 near its end.
                // With lerpT 0.25, start lifetime 4 and 1 second remaining, the power is 1.5 and
                // the share 0.125. A start lifetime under 2 makes the power negative, hence the
                // clamp.
                const float share = std::clamp(std::pow(lerpT, power), 0.0f, 1.0f);
                p.position = p.position + (target - p.position) * share;
                if ((target - p.position).magnitude() < 0.05f) p.remainingLifetime = 0;
            }
            pSystem->SetParticles(particles);
        }
    }
    if (!pSystem->IsAlive()) Destroy(gameObject());
}

}  // namespace GVX
