/*
 * Plays one ripple at a time on an instance kept per thread, which Instance() makes from the
 * resource when none exists. ShowImpactEffect resets the state and activates the object; Update
 * then drives scale and opacity from the timer and deactivates the object at the end. Calling
 * ShowImpactEffect during a run restarts it at the new position.
 */
#include "match/touch/FingerImpactUI.h"

#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace {
thread_local Handle<FingerImpactUI> instance;
}

FingerImpactUI* FingerImpactUI::Instance() {
    if (instance) return instance.get();
    // The type is registered before the resource is loaded, so that the component can be found by
    // its name in the template.
    ComponentTypes::RegisterOnce<FingerImpactUI>("FingerImpactUI");
    GameObject* original = Resources::Load(RESOURCE);
    if (!original) {
        Debug::LogError("FingerImpactUI.Instance(): the resource \"FingerImpactUI\" could not be loaded");
        return nullptr;
    }
    GameObject* made = Object::Instantiate(original);
    FingerImpactUI* ui = made ? made->GetComponent<FingerImpactUI>() : nullptr;
    if (!ui) {
        Debug::LogError("FingerImpactUI.Instance(): the resource \"FingerImpactUI\" holds no FingerImpactUI");
        return nullptr;
    }
    instance = ui;
    return ui;
}

// A field that is absent leaves its member unchanged, as does a vector that is not an array of
// exactly three entries.
void FingerImpactUI::ReadFields(const nlohmann::json& fields) {
    auto vector = [&fields](const char* name, Vector3& into) {
        const auto it = fields.find(name);
        if (it == fields.end() || !it->is_array() || it->size() != 3) return;
        into = Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    };
    vector("startScale", startScale);
    vector("endScale", endScale);
    effectLength = fields.value("effectLength", effectLength);
    pointToReduceTransparency = fields.value("pointToReduceTransparency", pointToReduceTransparency);
}

void FingerImpactUI::Awake() {
    // The first one awake keeps the place; a later one does not displace it while it lives.
    if (!instance) instance = this;
}

void FingerImpactUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void FingerImpactUI::ShowImpactEffect(const Vector3& pos) {
    running = true;
    transform()->SetPosition(pos);
    timer = 0.0f;
    // Starts fully transparent, so that nothing flashes at the new position before the first
    // Update fades it in.
    sr.color = Color{1, 1, 1, 0};
    transform()->SetLocalScale(startScale);
    gameObject()->SetActive(true);
}

void FingerImpactUI::Hide() {
    if (!running) gameObject()->SetActive(false);
}

void FingerImpactUI::Update() {
    if (!running) return;
    gameObject()->SetActive(true);
    timer += Time::deltaTime();
    // A length of zero or less counts as finished at once, which also avoids the division.
    const float p = effectLength > 0.0f ? std::clamp(timer / effectLength, 0.0f, 1.0f) : 1.0f;
    transform()->SetLocalScale(startScale + (endScale - startScale) * p);
    float alpha;
    // Opacity rises to the turning point, then falls over the rest. With a length of 1 and a
    // turning point of 0.5, it is 0.5 at 0.25 s, 1 at 0.5 s and 0.5 again at 0.75 s. The branches
    // guard against a zero divisor on either side.
    if (timer < pointToReduceTransparency)
        alpha = pointToReduceTransparency > 0.0f ? timer / pointToReduceTransparency : 1.0f;
    else if (effectLength > pointToReduceTransparency)
        alpha = 1.0f - (timer - pointToReduceTransparency) / (effectLength - pointToReduceTransparency);
    else
        alpha = 0.0f;
    sr.color = Color{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
    if (timer >= effectLength) {
        running = false;
        gameObject()->SetActive(false);
    }
}
