/*
 * Collects a shop tile's named child parts into handles, gives its currency pictures their sprites
 * and opens its confirmation box. InitReferences has to run first, since everything else reads the
 * handles it fills. A part that the layout lacks leaves a null handle, which the methods here step
 * over, so a tile may have just one of the two buttons.
 */
#include "economy/screens/ShopUIContainer.h"

#include "app/assets/AddressableDataLoader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ConfirmationPanel.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void ShopUIContainer::InitReferences() {
    creditsBtn = widgets::Part<ui::Button>(*this, "x_Purchase_Buttons/ButtonCreditGVX");
    cashBtn = widgets::Part<ui::Button>(*this, "x_Purchase_Buttons/ButtonCash");
    creditsBtnText = creditsBtn ? widgets::Part<ui::Text>(*creditsBtn, "ButtonText") : nullptr;
    cashBtnText = cashBtn ? widgets::Part<ui::Text>(*cashBtn, "ButtonText") : nullptr;
    titleText = widgets::Part<ui::Text>(*this, "ContentHeader/Text");
    quantityText = widgets::Part<ui::Text>(*this, "InfoBanner/ContentTextWhite");
    mainImage = widgets::Part<ui::Image>(*this, "ProductImage");
    buttonContainer = widgets::PartObject(*this, "x_Purchase_Buttons");
    cashImg = cashBtn ? widgets::Part<ui::Image>(*cashBtn, "Circle/Image") : nullptr;
    coinsImg = creditsBtn ? widgets::Part<ui::Image>(*creditsBtn, "Circle/Image") : nullptr;
    // Last, because it writes through coinsImg and cashImg, which are resolved just above.
    CreateCurrencySprites();
}

std::string ShopUIContainer::CoinsSprite() { return AddressableDataLoader::AddressableCoinIcon + "]"; }
std::string ShopUIContainer::CashSprite() { return AddressableDataLoader::AddressableCashIcon + "]"; }

void ShopUIContainer::CreateCurrencySprites() {
    if (ui::Image* i = coinsImg.get()) i->sprite = CoinsSprite();
    if (ui::Image* i = cashImg.get()) i->sprite = CashSprite();
}

// Without a "ConfirmBox" part the action is dropped and never runs. The box's own references are
// resolved on each opening, before InitPanel fills it.
void ShopUIContainer::ShowConfirmBox(std::function<void()> function, const std::string& text) {
    auto* box = widgets::Part<ConfirmBox>(*this, "ConfirmBox");
    if (!box) return;
    box->InitReferences();
    box->InitPanel(std::move(function), text, 0);
}

void ShopUIContainer::ShowCreditsConfirmBox(std::function<void()> function, const std::string& text) {
    ShowConfirmBox(std::move(function), text);
    // The picture is set after ShowConfirmBox has filled the panel. The tile's own coin picture
    // comes first, so a sprite changed there shows in the box too; CoinsSprite() serves a tile
    // without one.
    if (auto* box = widgets::Part<ConfirmBox>(*this, "ConfirmBox"))
        box->SetImageSprite(coinsImg ? coinsImg->sprite : CoinsSprite());
}

void ShopUIContainer::ShowCashConfirmBox(std::function<void()> function, const std::string& text) {
    ShowConfirmBox(std::move(function), text);
    if (auto* box = widgets::Part<ConfirmBox>(*this, "ConfirmBox"))
        box->SetImageSprite(cashImg ? cashImg->sprite : CashSprite());
}

}  // namespace GVX
