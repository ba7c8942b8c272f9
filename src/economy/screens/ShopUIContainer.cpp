#include "economy/screens/ShopUIContainer.h"

#include "app/assets/AddressableDataLoader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ConfirmationPanel.h"

namespace GVX {

namespace {
template <class T>
T* part(const Component* c, const char* path) {
    Transform* t = c->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
template <class T>
T* below(ui::Button* b, const char* path) {
    if (!b) return nullptr;
    Transform* t = b->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void ShopUIContainer::InitReferences() {
    creditsBtn = part<ui::Button>(this, "x_Purchase_Buttons/ButtonCreditGVX");
    cashBtn = part<ui::Button>(this, "x_Purchase_Buttons/ButtonCash");
    creditsBtnText = below<ui::Text>(creditsBtn.get(), "ButtonText");
    cashBtnText = below<ui::Text>(cashBtn.get(), "ButtonText");
    titleText = part<ui::Text>(this, "ContentHeader/Text");
    quantityText = part<ui::Text>(this, "InfoBanner/ContentTextWhite");
    mainImage = part<ui::Image>(this, "ProductImage");
    if (Transform* t = transform()->Find("x_Purchase_Buttons")) buttonContainer = t->gameObject();
    cashImg = below<ui::Image>(cashBtn.get(), "Circle/Image");
    coinsImg = below<ui::Image>(creditsBtn.get(), "Circle/Image");
    CreateCurrencySprites();
}

std::string ShopUIContainer::CoinsSprite() { return AddressableDataLoader::AddressableCoinIcon + "]"; }
std::string ShopUIContainer::CashSprite() { return AddressableDataLoader::AddressableCashIcon + "]"; }

void ShopUIContainer::CreateCurrencySprites() {
    if (ui::Image* i = coinsImg.get()) i->sprite = CoinsSprite();
    if (ui::Image* i = cashImg.get()) i->sprite = CashSprite();
}

void ShopUIContainer::ShowConfirmBox(std::function<void()> function, const std::string& text) {
    auto* box = part<ConfirmBox>(this, "ConfirmBox");
    if (!box) return;
    box->InitReferences();
    box->InitPanel(std::move(function), text, 0);
}

void ShopUIContainer::ShowCreditsConfirmBox(std::function<void()> function, const std::string& text) {
    ShowConfirmBox(std::move(function), text);
    if (auto* box = part<ConfirmBox>(this, "ConfirmBox"))
        box->SetImageSprite(coinsImg ? coinsImg->sprite : CoinsSprite());
}

void ShopUIContainer::ShowCashConfirmBox(std::function<void()> function, const std::string& text) {
    ShowConfirmBox(std::move(function), text);
    if (auto* box = part<ConfirmBox>(this, "ConfirmBox"))
        box->SetImageSprite(cashImg ? cashImg->sprite : CashSprite());
}

}  // namespace GVX
