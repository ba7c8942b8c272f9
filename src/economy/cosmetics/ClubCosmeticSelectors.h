#pragma once
// The club's three cosmetic selectors: the badge (over the badges the
// account owns), the home kit and the name plate (over the ids they are
// given). Each keeps its own copy of the ids, so what it drops from them
// (a new user's badge 21) never reaches the account; each announces a new
// choice with its creation animation, the badge at once, the kit and the
// name plate once their sprite is drawn.
#include "economy/cosmetics/UserCosmetic.h"

namespace GVX {

// The animation every club selector announces a new choice with.
inline constexpr const char* CreationAnimationName = "BadgeElementShow";

class BadgeCosmetic : public UserCosmetic {
public:
    // The ids are the account's owned badges; the argument is not used.
    BadgeCosmetic(ui::Image* image, const std::vector<std::int32_t>& badgeIDs);
    Kind CosmeticKind() const override { return Kind::Badge; }
    void InitSelectionOnclick(std::int32_t itemID) override;
    void InitSelectionList(GameObject* container) override;
    void PlayCreationAnimation() override;
};

class KitCosmetic : public UserCosmetic {
public:
    KitCosmetic(ui::Image* image, const std::vector<std::int32_t>& kitIDs);
    Kind CosmeticKind() const override { return Kind::Kit; }
    void InitSelectionOnclick(std::int32_t itemID) override;
    void InitSelectionList(GameObject* container) override;
    void PlayCreationAnimation() override;
};

class NamePlateCosmetic : public UserCosmetic {
public:
    NamePlateCosmetic(ui::Image* image, const std::vector<std::int32_t>& namePlateIDs);
    Kind CosmeticKind() const override { return Kind::Nameplate; }
    void InitSelectionOnclick(std::int32_t itemID) override;
    void InitSelectionList(GameObject* container) override;
    void PlayCreationAnimation() override;
};

}  // namespace GVX
