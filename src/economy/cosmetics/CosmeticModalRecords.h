#pragma once
// The option records of the cosmetic modals: the club profile, the selector modal (one
// selector's list of owned cosmetics), the stadium cosmetic modal (one
// stadium slot's shop items); the stadium cosmetic purchase confirmation
// is among the shop's confirmations. A record holds its selector shared, so a modal keeps the
// selector alive while it shows it.
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "economy/cosmetics/UserCosmetic.h"
#include "economy/shop/Product.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "ui/modals/BaseModalEvent.h"

#include <memory>

namespace GVX {

class EditClubModalOpts : public BaseModalEvent {
public:
    EditClubModalOpts() : BaseModalEvent(UIConstants::Modal::EditClub) {}
};

class CreationModalOpts : public BaseModalEvent {
public:
    std::shared_ptr<UserCosmetic> UserCreationObject;
    explicit CreationModalOpts(std::shared_ptr<UserCosmetic> selector)
        : BaseModalEvent(UIConstants::Modal::Selector), UserCreationObject(std::move(selector)) {}
};

class StadiumCosmeticModalOpts : public BaseModalEvent {
public:
    std::shared_ptr<GVX::StadiumCosmeticSelector> StadiumCosmetic;
    explicit StadiumCosmeticModalOpts(std::shared_ptr<GVX::StadiumCosmeticSelector> selector)
        : BaseModalEvent(UIConstants::Modal::StadiumCosmetic), StadiumCosmetic(std::move(selector)) {}
};

}  // namespace GVX
