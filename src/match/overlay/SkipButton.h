#pragma once
// The "tap to skip" overlay of skippable moments (a referee's decision, the
// physio, a substitution walk): shown and hidden by the scene controller,
// which it tells, and pressed when the user taps an empty part of the
// screen while it shows. One per scene: a second one removes itself.
#include "platform/scene/Component.h"

namespace ui {
class Text;
}

namespace ME {

class SkipButton : public Component {
public:
    static SkipButton* Instance();

    ui::Text* skipMessage = nullptr;

    void ShowSkipOverlay();
    void HideSkipOverlay();
    void SkipButtonPressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ME
