#pragma once
// The quick-match view's block, shown and hidden through its canvas group
// and scale.
#include "platform/scene/Component.h"

namespace ui {
class CanvasGroup;
}

namespace overlay {

class QuickMatchParent : public Component {
public:
    ui::CanvasGroup* group = nullptr;

    static QuickMatchParent* Instance();
    void ShowQuickMatchScreen();
    void HideQuickMatchScreen();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
