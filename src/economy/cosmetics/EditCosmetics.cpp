/*
 * Makes one selector per cosmetic kind over the owned ids and later sends the chosen selector on
 * the app bus to have it opened. Each Onclick method depends on its Init method having run; before
 * that it does nothing.
 */
#include "economy/cosmetics/EditCosmetics.h"

#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "ui/shell/AppBus.h"

namespace GVX {

using Kind = GVXConstants::CosmeticType;

// Calling this again puts a new selector in place, starting from the given id instead of the
// earlier choice.
void EditCosmetics::InitBadge(ui::Image* badgeImg, std::int32_t initialID) {
    NewBadge = std::make_shared<BadgeCosmetic>(badgeImg, CosmeticKinds::Owned(Kind::Badge));
    NewBadge->InitSelectionOnclick(initialID);
}

void EditCosmetics::InitKit(ui::Image* kitImg, std::int32_t initialID) {
    NewKit = std::make_shared<KitCosmetic>(kitImg, CosmeticKinds::Owned(Kind::Kit));
    NewKit->InitSelectionOnclick(initialID);
}

void EditCosmetics::InitNameplate(ui::Image* nameplateImg, std::int32_t initialID) {
    NewNamePlate = std::make_shared<NamePlateCosmetic>(nameplateImg, CosmeticKinds::Owned(Kind::Nameplate));
    NewNamePlate->InitSelectionOnclick(initialID);
}

void EditCosmetics::InitBadgeOnclick() const {
    // The record is made from the shared pointer, so the selector stays alive while the record
    // holds it.
    if (NewBadge) EmitOnAppBus(CreationModalOpts(NewBadge));
}
void EditCosmetics::InitKitOnclick() const {
    if (NewKit) EmitOnAppBus(CreationModalOpts(NewKit));
}
void EditCosmetics::InitNameplateOnclick() const {
    if (NewNamePlate) EmitOnAppBus(CreationModalOpts(NewNamePlate));
}

}  // namespace GVX
