/*
 * Builds what the generic modal shows and does for a shop purchase. Each record's constructor
 * stores the product, container and picture, then normally has ConfirmWith build the confirm
 * action from copies of them. InitModalData looks up the price for the chosen currency and writes
 * the captions, or shows a toast and closes when there is no such price. Confirming starts a
 * PurchaseWatch for the tile's buttons and then hands the product to the shop loader. The records
 * differ in currency, in the buttons they name and in what a completed purchase leaves on the
 * tile.
 */
#include "economy/screens/ShopPurchaseConfirmations.h"

#include "economy/screens/PurchaseWatch.h"

#include "app/assets/ResourceController.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/GenericModal.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

#include <memory>

namespace GVX {

namespace {

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains the marker
    // can't loop forever. In "Buy {Name}" the marker is at 4; after inserting "Pack" the next
    // search starts at 8.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Closes the confirmation it stands on when the shop is about to renew its
// cosmetics; it listens while that modal lives and goes with it.
class RenewalCloser : public Component {
public:
    void OnRefresh(const Shop::Events::AwaitingShopRegen&) {
        if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::Generic);
    }

protected:
    // Awake and OnDestroy pass the same handler and the same flag, so the two calls must stay a
    // matching pair.
    void Awake() override { ListenOnAppBus(this, true, listening_, &RenewalCloser::OnRefresh); }
    void OnDestroy() override { ListenOnAppBus(this, false, listening_, &RenewalCloser::OnRefresh); }

private:
    bool listening_ = false;
};

}  // namespace

ConfirmShopPurchaseModalOpts::ConfirmShopPurchaseModalOpts(Shop::Product product, bool divisionPrices)
    : Product(std::move(product)), UseDivisionBasedPrices(divisionPrices) {
    // The action holds copies, taken while PurchaseType is still 0. A subclass that sets another
    // currency afterwards must replace OnConfirm, or the purchase would still be made with coins.
    // The copy comes from the member because the parameter has already been moved from.
    OnConfirm = [product = Product, currency = PurchaseType] {
        if (ShopLoader* loader = ShopInstall::Loader()) loader->PurchaseProduct(currency, product);
    };
}

std::int32_t ConfirmShopPurchaseModalOpts::AssignSpriteType(std::int32_t currency) {
    if (currency == 0) return 17;  // CoinsHQ
    if (currency == 1) return 18;  // CashHQ
    return 0;
}

std::string ConfirmShopPurchaseModalOpts::GetPaymentTypeString(std::int32_t currency) {
    if (currency == 1) return Translation::GetText("gvx-cash");
    if (currency == 0) return Translation::GetText("gvx-credits");
    return {};
}

// For an ID outside 81 to 84 the marker is replaced by nothing and the line keeps its translated
// case; inside the range the translated name goes in and the whole line is upper-cased.
std::string ConfirmShopPurchaseModalOpts::GetProductName(const Shop::Product& product) {
    const bool named = product.ID >= 81 && product.ID <= 84;
    const std::string name = named ? Translation::GetText(product.Name) : std::string();
    const std::string line = replaced(Translation::GetText("gvx-product-purchase"), "{Name}", name);
    return named ? ToUpperText(line) : line;
}

void ConfirmShopPurchaseModalOpts::InitModalData() const {
    const Shop::Price* price = Product.GetPriceByType(PurchaseType);
    // Without a price in this currency there is nothing to confirm, so no caption is written. The
    // picture step at the end still runs.
    if (!price) {
        ServerCallServices::ShowToast(replaced(Translation::GetText("gvx-cost-not-obtained"), "{ProductName}", Product.Name));
        CloseModal();
    } else {
        // With Cost 500 and SaleCost 400, a product on sale shows 400, otherwise 500.
        const std::int64_t cost = Product.OnSale ? price->SaleCost : price->Cost;
        AddressableSpriteType = AssignSpriteType(PurchaseType);
        AssignImageToButton(AddressableSpriteType, 1);
        const std::string money = MonetaryHelpers::GetValueText(static_cast<double>(cost), true, "");
        SetText(Title, ToUpperText(Translation::GetText("confirm")));
        std::string body = Translation::GetText("gvx-product-purchase-confirmation");
        body = replaced(body, "{Name}", GetProductName(Product));
        body = replaced(body, "{Cost}", money);
        body = replaced(body, "{Purchase Type}", GetPaymentTypeString(PurchaseType));
        SetText(Content, body);
        // Both captions get the same amount, so the price is right whichever of the two buttons
        // the modal shows.
        SetText(Proceed, money);
        SetText(Cash, money);
        // The info line's row under the picture is hidden.
        if (const auto& caption = TextComponents[ImageCaption]) {
            Transform* row = caption->transform()->parent();
            (row ? row->gameObject() : caption->gameObject())->SetActive(false);
        }
    }
    if (ui::Image* image = modalImage.get()) {
        // The picture is switched both on and off here, so a record without a sprite hides it
        // instead of leaving it as it was.
        image->gameObject()->SetActive(!CosmeticSprite.empty());
        if (!CosmeticSprite.empty()) image->sprite = CosmeticSprite;
    }
}

void ConfirmShopPurchaseModalOpts::ConfirmWith(std::vector<std::string> buttons, bool spinner, std::int32_t currency,
                                               int owned) {
    // Everything the action needs is captured by value now, so it doesn't depend on this record
    // later. Product and ButtonContainer must therefore be set before ConfirmWith is called; later
    // changes to them don't reach the action.
    OnConfirm = [product = Product, container = ButtonContainer, buttons = std::move(buttons), spinner, currency,
                 owned] {
        // The loader is looked up on confirm, not when the record is built. With none, the action
        // ends before any button is touched.
        ShopLoader* loader = ShopInstall::Loader();
        if (!loader) return;
        // The watch starts before the purchase, so it is already in place if the purchase ends at
        // once. It is given the product's name to match, and `owned` must be one of the values 0
        // to 2.
        std::make_shared<PurchaseWatch>(*loader, product.Name, static_cast<PurchaseWatch::Owned>(owned))
            ->Start(container.get(), buttons, spinner);
        loader->PurchaseProduct(currency, product);
    };
}

ConfirmCashPurcahseModalOpts::ConfirmCashPurcahseModalOpts(Shop::Product product, GameObject* container, std::string sprite)
    : ConfirmShopPurchaseModalOpts(std::move(product), false) {
    ButtonContainer = container;
    CosmeticSprite = std::move(sprite);
    // Cash bundles are bought with coins.
    ConfirmWith({"x_Button_Coins"}, true, 0);
}

ConfirmLevelBoostModalOpts::ConfirmLevelBoostModalOpts(Shop::Product product, GameObject* container, std::string sprite)
    : ConfirmShopPurchaseModalOpts(std::move(product), false) {
    ButtonContainer = container;
    CosmeticSprite = std::move(sprite);
    // Coins again, but with no spinner, and on the button name used for the rank-up button.
    ConfirmWith({"x_Button_Primary"}, false, 0);
}

ConfirmPackPurchaseModalOpts::ConfirmPackPurchaseModalOpts(Shop::Product product, GameObject* container,
                                                           std::int32_t currency, std::string sprite)
    : ConfirmShopPurchaseModalOpts(std::move(product), true) {
    // Set before ConfirmWith, which is passed this member as the currency to pay with.
    PurchaseType = currency;
    ButtonContainer = container;
    // The picture goes to packSprite, so CosmeticSprite stays empty and InitModalData hides the
    // modal's image.
    packSprite = std::move(sprite);
    freecurrencyPurchase = currency == 1;
    // Both buy buttons are named whichever currency was chosen, so the other one can't start a
    // second purchase of the pack meanwhile.
    ConfirmWith({"x_Button_Coins", "x_Button_Cash"}, false, PurchaseType);
}

ConfirmCosmeticPurchaseModalOpts::ConfirmCosmeticPurchaseModalOpts(Shop::Product product, std::int32_t currency,
                                                                   GameObject* container, std::string sprite,
                                                                   bool tutorialPurchase)
    : ConfirmShopPurchaseModalOpts(std::move(product), false), TutorialPurchase(tutorialPurchase) {
    PurchaseType = currency;
    ButtonContainer = container;
    CosmeticSprite = std::move(sprite);
    // A virtual call inside a constructor runs this class's own version, even when a derived
    // record is being built. A derived class must call its override again from its own
    // constructor.
    InitConfirmation();
}

void ConfirmCosmeticPurchaseModalOpts::InitConfirmation() {
    // The shop tutorial drives its own purchase.
    if (TutorialPurchase) OnConfirm = [] {};
    else ConfirmWith({"x_Button_Coins"}, true, PurchaseType, 1);
}

void ConfirmCosmeticPurchaseModalOpts::InitModalData() const {
    ConfirmShopPurchaseModalOpts::InitModalData();
    // The modal is reached through its title text, and the closer is added only if that modal has
    // none yet, so filling it again doesn't add a second listener.
    if (const auto& title = TextComponents[Title])
        if (auto* modal = title->gameObject()->GetComponentInParent<GenericModal>())
            if (!modal->gameObject()->GetComponent<RenewalCloser>()) modal->gameObject()->AddComponent<RenewalCloser>();
}

ConfirmStadiumCosmeticPurchaseOpts::ConfirmStadiumCosmeticPurchaseOpts(Shop::Product product, std::int32_t currency,
                                                                       GameObject* container, std::string sprite)
    : ConfirmCosmeticPurchaseModalOpts(std::move(product), currency, container, std::move(sprite), false) {
    // The base constructor has already installed the club version, with 1 for `owned`; this call
    // replaces it with the stadium version, with 2.
    InitConfirmation();
}

void ConfirmStadiumCosmeticPurchaseOpts::InitConfirmation() { ConfirmWith({"x_Button_Coins"}, true, PurchaseType, 2); }

}  // namespace GVX
