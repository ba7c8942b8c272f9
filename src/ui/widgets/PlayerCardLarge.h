#pragma once
// The large player card: the common card face plus the six headline
// attributes in two columns and, for an owned player, the club-value cost.
// The level-up fields serve the templates' level-up clips.
#include "ui/widgets/PlayerCardView.h"

#include <array>
#include <string>

class Animator;

namespace GVX {

class PlayerCardLarge : public PlayerCardView {
public:
    GameObject* leftAttributes = nullptr;
    GameObject* rightAttributes = nullptr;
    std::array<GameObject*, 6> attributeContainers{};
    std::array<ui::Text*, 6> levelUpAttributesText{};
    std::array<std::int32_t, 6> atributesBeforeLevelUp{};
    bool hideUpgradeOption = false;
    bool gotAnimationPlayerRating = false;
    bool gotLevelUpAttributes = false;
    bool playUpgradeSFX = false;
    Animator* animator = nullptr;
    ui::Text* animationRating = nullptr;
    GameObject* xpParticles = nullptr;

    PlayerCardLarge() { cardSize = CardSize::Large; }

    void InitReferences() override;
    void InitPlayerCard(const PlayerData& data) override;
    void InitPlayerCard(const Player& player) override;
    void InitUsersPlayerCard(const Player& player) override;
    // Called by the templates' clips: the card canvas sorts on its own at
    // the given order.
    void ChangeCardLayering(int value);

private:
    void SetAttributes(const PlayerData& record);
    void InitOwned(const Player& player);
};

}  // namespace GVX
