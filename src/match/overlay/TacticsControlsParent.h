#pragma once
// The in-match tactics screen's controls block (with its confirm button):
// the overview makes it block pointer hits when it forces the tactics tab
// open, and the overlay reads whether the confirm button shows.
#include "platform/scene/Component.h"

namespace ui {
class CanvasGroup;
}

namespace overlay {

class TacticsControlsParent : public Component {
public:
    ui::CanvasGroup* cg = nullptr;

    static TacticsControlsParent* Instance();
    void SetBlocksRaycast(bool b);
    bool IsConfirmVisible() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace overlay
