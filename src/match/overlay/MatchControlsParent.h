#pragma once
// The overlay's match controls panel (the name and fitness toggles) with
// the developer debug switches, hidden when it is first found; the match
// settings' developer options panel may be placed under `debugParent`.
#include "platform/scene/Component.h"

class GameObject;
class Transform;
namespace ui {
class Toggle;
}

namespace overlay {

class MatchControlsParent : public Component {
public:
    // Set: the developer options panel goes under `debugParent` (once).
    static inline bool DebugOnControls = false;
    ui::Toggle *ShowPlayersToggle = nullptr, *HidePlayersToggle = nullptr, *ShowAllPlayersToggle = nullptr,
               *HideFitnessToggle = nullptr, *ShowFitnessToggle = nullptr;
    GameObject* debug1 = nullptr;
    GameObject* debug2 = nullptr;
    GameObject* memoryDebug = nullptr;
    Transform* debugParent = nullptr;

    static MatchControlsParent* Instance();
    void InitDebug();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
