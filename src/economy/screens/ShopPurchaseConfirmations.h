#pragma once
// The confirmations of the shop's tabs: the generic confirmation modal's
// records for a shop purchase. Each knows its product and currency, writes
// the modal's title, body and price captions (the catalogue's price, the
// sale price while the product is on sale; the backend charges its own),
// puts the currency's picture on the buy button, and on confirm starts the
// purchase through the game's shop loader while the buy buttons of the tile
// that asked stay disabled until that purchase ends on the shop bus (its
// completion or its error, matched by the product's name).
#include "economy/shop/Product.h"
#include "platform/scene/Handle.h"
#include "ui/modals/GenericModalOpts.h"

#include <cstdint>
#include <string>
#include <vector>

class GameObject;

namespace GVX {

class ConfirmShopPurchaseModalOpts : public GenericModalOpts {
public:
    Shop::Product Product;
    std::int32_t PurchaseType = 0;
    // The picture kind put on the buy button (coins 17, cash 18, none 0).
    mutable std::int32_t AddressableSpriteType = 0;
    // The picture shown in the modal (a sprite key); none when empty.
    std::string CosmeticSprite;
    bool UseDivisionBasedPrices = false;
    // The tile whose buy buttons stay disabled while the purchase runs.
    Handle<GameObject> ButtonContainer;

    ConfirmShopPurchaseModalOpts(Shop::Product product, bool divisionPrices);
    void InitModalData() const override;

    // The currency's picture kind: coins and cash have one, others none.
    static std::int32_t AssignSpriteType(std::int32_t currency);
    // The translated word for the currency paid with ("" for others).
    static std::string GetPaymentTypeString(std::int32_t currency);
    // The product's name line of the body: named only for the products 81 to 84.
    static std::string GetProductName(const Shop::Product& product);

protected:
    // The confirm action: disables the named buttons under the container
    // (a spinner on it when asked), and buys with `currency` through the
    // shop loader; the purchase's end re-enables them.
    // What a completed purchase leaves on the container: the buttons back
    // (0), disabled with its "Purchased" mark (1), or the buy button and its
    // "Padlock" gone (2).
    void ConfirmWith(std::vector<std::string> buttons, bool spinner, std::int32_t currency, int owned = 0);
};

// A cash bundle, bought with coins.
class ConfirmCashPurcahseModalOpts : public ConfirmShopPurchaseModalOpts {
public:
    ConfirmCashPurcahseModalOpts(Shop::Product product, GameObject* container, std::string sprite);
};

// The season pass's next level (the level-boost product), with coins, from
// the season pass modal's rank-up button.
class ConfirmLevelBoostModalOpts : public ConfirmShopPurchaseModalOpts {
public:
    ConfirmLevelBoostModalOpts(Shop::Product product, GameObject* container, std::string sprite);
};

// A pack from the packs tab, with coins or cash; the cash purchase shows on
// the modal's cash button.
class ConfirmPackPurchaseModalOpts : public ConfirmShopPurchaseModalOpts {
public:
    std::string packSprite;
    ConfirmPackPurchaseModalOpts(Shop::Product product, GameObject* container, std::int32_t currency, std::string sprite);
};

// A club or stadium cosmetic from the club-items or stadium-items tab. The
// shop tutorial's own purchase (`TutorialPurchase`) leaves the confirm to the
// tutorial. The modal closes by itself when the shop is about to renew its
// cosmetics.
class ConfirmCosmeticPurchaseModalOpts : public ConfirmShopPurchaseModalOpts {
public:
    bool TutorialPurchase = false;
    ConfirmCosmeticPurchaseModalOpts(Shop::Product product, std::int32_t currency, GameObject* container,
                                     std::string sprite, bool tutorialPurchase);
    void InitModalData() const override;
    virtual void InitConfirmation();
};

// A stadium cosmetic from the stadium cosmetic modal's locked cell: once
// bought, the cell's buy button and padlock go.
class ConfirmStadiumCosmeticPurchaseOpts : public ConfirmCosmeticPurchaseModalOpts {
public:
    ConfirmStadiumCosmeticPurchaseOpts(Shop::Product product, std::int32_t currency, GameObject* container,
                                       std::string sprite);
    void InitConfirmation() override;
};

}  // namespace GVX
