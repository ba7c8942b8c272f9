#pragma once
// The waiting indicator of the overlay: while the overview panel is up and
// the match fast-forwards to its next highlight (faster than 1.1 times real
// time, and not in a quick match without goals), a rotating icon and the
// text "waiting for the next highlight" show.
#include "platform/scene/Component.h"

class Transform;
namespace ui {
class CanvasGroup;
}

namespace overlay {

class WaitingForNextHighlight : public Component {
public:
    static constexpr const char* WaitingForHighlightKey = "menu-waitingForHighlight";

    static WaitingForNextHighlight* Instance();

    ui::CanvasGroup* cg = nullptr;  // its own, taken when it wakes
    Transform* rotatingIcon = nullptr;
    float rotationSpeed = -150.0f;  // degrees a second

    void Open();
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace overlay
