/*
 * Fills in the badge, kit and name plate selectors on top of the shared `UserCosmetic` base. Each
 * constructor sets the image, the ids and the title; `InitSelectionList` builds the choices, and
 * `InitSelectionOnclick` records a pick, draws it and announces it on the app bus. A pick changes
 * only the selector and its image here, not the account's club.
 */
#include "economy/cosmetics/ClubCosmeticSelectors.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/CosmeticArt.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "platform/ui/Image.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {
// Read from the account's club when a list is built, so a pick that is not yet on the account is
// not what the list is given as current.
std::int32_t current(UserCosmetic::Kind kind) { return CosmeticKinds::Chosen(GVXController::GVXaccount.Club(), kind); }
}  // namespace

BadgeCosmetic::BadgeCosmetic(ui::Image* image, const std::vector<std::int32_t>&) {
    baseImage = image;
    // Owned badges are read once, here; badges gained later need a new selector.
    UnlockedIDs = CosmeticKinds::Owned(Kind::Badge);
    Name = Translation::GetText("gvx-profile-choose-badge");
}

void BadgeCosmetic::InitSelectionOnclick(std::int32_t itemID) {
    ItemID = itemID;
    // The empty callback means nothing waits for the drawing, so the animation starts straight
    // away.
    CosmeticArt::Draw(Kind::Badge, itemID, baseImage.get(), {});
    PlayCreationAnimation();
}

void BadgeCosmetic::InitSelectionList(GameObject* container) {
    BuildList(container, {"BadgeButton", "BadgeImage", current(Kind::Badge), true});
}

void BadgeCosmetic::PlayCreationAnimation() { EmitOnAppBus(BadgeCreationAnimation(CreationAnimationName)); }

KitCosmetic::KitCosmetic(ui::Image* image, const std::vector<std::int32_t>& kitIDs) {
    baseImage = image;
    UnlockedIDs = kitIDs;
    Name = Translation::GetText("gvx-profile-select-kit");
}

void KitCosmetic::InitSelectionOnclick(std::int32_t itemID) {
    ItemID = itemID;
    // Drawing may finish after the selector is gone, and the callback holds a bare `this`. It
    // therefore touches the selector only while `alive_` still exists and is true.
    CosmeticArt::Draw(Kind::Kit, itemID, baseImage.get(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) PlayCreationAnimation();
    });
}

void KitCosmetic::InitSelectionList(GameObject* container) {
    BuildList(container, {"Button", "Image", current(Kind::Kit), false});
}

void KitCosmetic::PlayCreationAnimation() { EmitOnAppBus(KitCreationAnimation(CreationAnimationName)); }

NamePlateCosmetic::NamePlateCosmetic(ui::Image* image, const std::vector<std::int32_t>& namePlateIDs) {
    baseImage = image;
    UnlockedIDs = namePlateIDs;
    Name = Translation::GetText("gvx-profile-choose-nameplate");
}

void NamePlateCosmetic::InitSelectionOnclick(std::int32_t itemID) {
    ItemID = itemID;
    // The same guard as the kit's: a late drawing must not reach a destroyed selector.
    CosmeticArt::Draw(Kind::Nameplate, itemID, baseImage.get(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) PlayCreationAnimation();
    });
}

void NamePlateCosmetic::InitSelectionList(GameObject* container) {
    BuildList(container, {"Button", "Image", current(Kind::Nameplate), false});
}

void NamePlateCosmetic::PlayCreationAnimation() { EmitOnAppBus(NameplateAnimation(CreationAnimationName)); }

}  // namespace GVX
