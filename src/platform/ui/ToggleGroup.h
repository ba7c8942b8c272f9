#pragma once
// A toggle group: of the toggles in it at most one is on; switching one on
// switches the others off. Unless switching off is allowed, the toggle that
// is on stays on when clicked.
#include <vector>

#include "platform/scene/GameObject.h"

namespace ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other toggle of the group off (telling their listeners).
    void NotifyToggleOn(Toggle* on);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

protected:
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace ui
