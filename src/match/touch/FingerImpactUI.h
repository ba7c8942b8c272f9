#pragma once
// The ripple the guided tutorial plays where the user should touch: it
// grows from its start scale to its end scale over the effect's length,
// fades in to full opacity at `pointToReduceTransparency` and out again by
// the end, then hides. One per match scene, made from the resource
// "FingerImpactUI" on first use (or the first one created).
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

class FingerImpactUI : public Component {
public:
    static constexpr const char* RESOURCE = "FingerImpactUI";

    FingerImpactUI() = default;
    // A copy (Instantiate) keeps the settings and the sprite, not running.
    FingerImpactUI(const FingerImpactUI& o)
        : Component(o), startScale(o.startScale), endScale(o.endScale), effectLength(o.effectLength),
          pointToReduceTransparency(o.pointToReduceTransparency), speed(o.speed) {
        sr.sprite = o.sr.sprite;
        sr.color = o.sr.color;
    }

    Vector3 startScale{1, 1, 1};
    Vector3 endScale{1, 1, 1};
    float effectLength = 1.0f;
    float pointToReduceTransparency = 0.5f;
    float speed = 1.0f;  // not read
    render::SpriteRenderer sr;
    bool running = false;
    float timer = 0.0f;

    // The scene's ripple; made from its resource when there is none (null,
    // with an error logged, when the resource cannot be had).
    static FingerImpactUI* Instance();
    // The template's fields: "startScale" and "endScale" ([x, y, z]),
    // "effectLength" and "pointToReduceTransparency" (seconds).
    void ReadFields(const nlohmann::json& fields);

    void ShowImpactEffect(const Vector3& pos);
    // Hides the ripple unless it is running.
    void Hide();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
