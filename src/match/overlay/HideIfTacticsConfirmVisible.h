#pragma once
// On overlay elements that fade out while the tactics confirm button shows
// (their alpha is the confirm button's inverse), and, when asked, during
// highlights at normal speed or replays. Nothing changes outside a running
// match or during the engine's cut-scene states.
#include "platform/scene/Component.h"

namespace ui {
class CanvasGroup;
}

namespace overlay {

class HideIfTacticsConfirmVisible : public Component {
public:
    ui::CanvasGroup* cg = nullptr;
    bool HideAtNormalSpeed = false;
    bool HideInReplay = false;
    bool AllowToShowObject = true;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace overlay
