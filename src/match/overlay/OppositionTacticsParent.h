#pragma once
// The overlay panel that shows the opponent's tactics (its players on the
// pitch, substitutes and formation name), opened and closed through its
// canvas group.
#include "platform/scene/Component.h"

class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

namespace overlay {

class OppositionTacticsParent : public Component {
public:
    ui::CanvasGroup* cg = nullptr;
    GameObject* OpenButton = nullptr;
    GameObject* CloseButton = nullptr;
    GameObject* SubsParent = nullptr;
    GameObject* PlayersOnPitchParent = nullptr;
    ui::Text* formationNameText = nullptr;

    static OppositionTacticsParent* Instance();
    void OpenOppositionTactics();
    void CloseOppositionTactics();
    bool IsOppositionOpen() const;

protected:
    void OnDestroy() override;
};

}  // namespace overlay
