/*
 * Each frame finds which side a stand's crowd supports, asks the crowd component what that side is
 * acting out, and sets the height of the blocks' object from it.
 */
#include "match/stadium/BuiltInCrowdMotion.h"

#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumPieceModel.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

float BuiltInCrowdMotion::Rise(int action, float time, float speed) {
    constexpr float STANDING = 0.3f, BOB = 0.25f, BOBS_PER_SECOND = 1.6f;
    switch (static_cast<StadiumCrowd::Action>(action)) {
        case StadiumCrowd::Action::SITTING: return 0.0f;
        case StadiumCrowd::Action::STANDING: return STANDING;
        case StadiumCrowd::Action::CHEERING:
            // The sine's absolute value peaks once per half turn, giving 1.6 bobs a second at
            // speed 1. At 0.3125 s the sine is 1 and the rise is 0.3 + 0.25 = 0.55 m.
            return STANDING + BOB * std::fabs(std::sin(std::numbers::pi_v<float> * BOBS_PER_SECOND * time * speed));
        case StadiumCrowd::Action::DISAPPOINTED: return -0.15f;
    }
    return 0.0f;
}

void BuiltInCrowdMotion::Update() {
    const StadiumCrowd* crowd = GetComponentInParent<StadiumCrowd>();
    if (!crowd || !piece || piece->crowd.empty()) return;
    const render::MaterialPtr& material = piece->crowd.front().material;
    if (!material) return;
    // Sides are told apart by the material object itself, so a copy with equal colours would match
    // neither and the blocks would stay where they are.
    const bool away = material == crowd->awayCrowd;
    if (!away && material != crowd->homeCrowd) return;
    const StadiumCrowd::Action action = away ? crowd->AwayCurrentAction() : crowd->HomeCurrentAction();
    Vector3 at = transform()->localPosition();
    at.y = Rise(static_cast<int>(action), Time::time(), crowd->crowdSpeed());
    transform()->SetLocalPosition(at);
}
