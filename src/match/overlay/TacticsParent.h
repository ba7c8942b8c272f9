#pragma once
// The in-match tactics screen's root: the overlay's handles on its buttons
// and panels (the screen itself is the club's tactics editing).
#include "platform/scene/Component.h"

class GameObject;

namespace overlay {

class TacticsParent : public Component {
public:
    GameObject *cancelButton = nullptr, *confirmButton = nullptr, *resetButton = nullptr, *modalPanel = nullptr,
               *rolesPanel = nullptr, *rolesButton = nullptr, *customFormationPanel = nullptr,
               *saveFormationPanel = nullptr, *saveFormationCloseButton = nullptr, *saveFormationButton = nullptr,
               *boostButton = nullptr, *boostPanel = nullptr, *autoPickButton = nullptr, *controlsPanel = nullptr,
               *modalConfirm = nullptr, *modalReset = nullptr, *modalCancel = nullptr, *instructionsPanel = nullptr,
               *closeFormationSelect = nullptr;

    static TacticsParent* Instance();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
