#pragma once
// The large card of gold and better cards: the common card face with the
// name on an info bar and the six attributes on a panel that its
// attributes button shows and hides (hidden at first).
#include "ui/widgets/PlayerCardView.h"

#include <array>

class Animator;

namespace GVX {

class PlayerCardLargeElite : public PlayerCardView {
public:
    ui::Button* attributesBtn = nullptr;
    GameObject* playerInfoBar = nullptr;
    GameObject* playerUpgradeInfoBar = nullptr;
    GameObject* leftAttributes = nullptr;
    GameObject* rightAttributes = nullptr;
    std::array<GameObject*, 6> attributeContainers{};
    GameObject* xpParticles = nullptr;
    Animator* animator = nullptr;

    PlayerCardLargeElite() { cardSize = CardSize::LargeElite; }

    void InitReferences() override;
    void InitPlayerCard(const PlayerData& data) override;
    void InitPlayerCard(const Player& player) override;
    void InitUsersPlayerCard(const Player& player) override;
    // Shows the "Attributes" part when hidden, hides it when shown.
    void ToggleAttributes();

private:
    void SetAttributes(const PlayerData& record);
    ui::Button* toggleButton_ = nullptr;
};

}  // namespace GVX
