#pragma once
// The three cosmetic selectors of one editing modal (the club profile, the
// clan edit): badge, kit and name plate over what the account owns, each
// showing its choice in the modal's image, and the choose buttons' opening
// of the selector modal for one of them.
#include "economy/cosmetics/ClubCosmeticSelectors.h"

#include <memory>

namespace GVX {

class EditCosmetics {
public:
    std::shared_ptr<BadgeCosmetic> NewBadge;
    std::shared_ptr<KitCosmetic> NewKit;
    std::shared_ptr<NamePlateCosmetic> NewNamePlate;

    // Each makes its selector over the owned ids and applies `initialID`
    // (the id to show, not a position) to it.
    void InitBadge(ui::Image* badgeImg, std::int32_t initialID);
    void InitKit(ui::Image* kitImg, std::int32_t initialID);
    void InitNameplate(ui::Image* nameplateImg, std::int32_t initialID);
    // Open the selector modal for one selector.
    void InitBadgeOnclick() const;
    void InitKitOnclick() const;
    void InitNameplateOnclick() const;
};

}  // namespace GVX
