#include "economy/screens/StadiumItemsScreen.h"

#include "app/core/Helpers.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {

using Kind = GVXConstants::CosmeticType;
constexpr std::int32_t kCoins = 0;
constexpr float kGap = 12;

GameObject* below(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
template <class T>
T* partOf(GameObject* root, const std::string& path) {
    GameObject* go = below(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void StadiumItemsScreen::Awake() {
    BaseScreenUI::Awake();
    GameObject* root = gameObject();
    scrollViewCornerFlag = below(root, "ScreenContainer/CornerFlags/ScrollView/Viewport/Content");
    scrollViewPitchPattern = below(root, "ScreenContainer/PitchPatterns/ScrollView/Viewport/Content");
    scrollViewSeats = below(root, "ScreenContainer/Seats/ScrollView/Viewport/Content");
    cornerFlagTile = below(scrollViewCornerFlag.get(), "Tile");
    pitchPatternTile = below(scrollViewPitchPattern.get(), "Tile");
    seatsTile = below(scrollViewSeats.get(), "Tile");
    InitReferences();
}

void StadiumItemsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
    // Kept for the screen's life: a renewal redraws the lists while hidden too.
    ListenOnAppBus(this, true, listening_, &StadiumItemsScreen::RefreshShopitems);
}

void StadiumItemsScreen::OnDestroy() { ListenOnAppBus(this, false, listening_, &StadiumItemsScreen::RefreshShopitems); }

void StadiumItemsScreen::RefreshShopitems(const Shop::Events::RefreshShopCosmeticScreens&) { InitReferences(); }

void StadiumItemsScreen::InitReferences() {
    ClearEntries();
    PopulateCosmeticsByType(Kind::Stadium_CornerFlag, cornerFlagTile.get(), scrollViewCornerFlag.get(), -1);
    PopulateCosmeticsByType(Kind::Stadium_PitchStyle, pitchPatternTile.get(), scrollViewPitchPattern.get(), -1);
    PopulateCosmeticsByType(Kind::Stadium_Seat, seatsTile.get(), scrollViewSeats.get(), -1);
}

void StadiumItemsScreen::ClearEntries() {
    for (auto& item : loadedItems) {
        GameObject* go = item.get();
        if (go && go != cornerFlagTile.get() && go != pitchPatternTile.get() && go != seatsTile.get()) Object::Destroy(go);
    }
    loadedItems.clear();
}

std::unique_ptr<StadiumCosmeticSelector> StadiumItemsScreen::InitCosmeticByType(Kind cosmeticType, std::int32_t cosmeticID) {
    return MakeStadiumCosmetic(cosmeticType, cosmeticID, StadiumCosmeticSelector::Saves::Never);
}

void StadiumItemsScreen::PopulateCosmeticsByType(Kind type, GameObject* tile, GameObject* container, int maxProducts) {
    ShopLoader* loader = ShopInstall::Loader();
    if (!tile || !container || !loader) return;
    auto products = loader->Controller.GetProductsByCategoryNameAndType("Cosmetics", CosmeticKinds::Name(type));
    if (maxProducts >= 0 && products.size() > static_cast<std::size_t>(maxProducts)) products.resize(static_cast<std::size_t>(maxProducts));
    // With nothing to sell the template shows nothing.
    tile->SetActive(!products.empty());
    for (std::size_t j = 0; j < products.size(); ++j) {
        const Shop::Product& product = products[j];
        GameObject* item = tile;
        if (j > 0) {
            item = Object::Instantiate(tile, container->transform(), false);
            auto* rt = item->GetComponent<ui::RectTransform>();
            const auto* base = tile->GetComponent<ui::RectTransform>();
            if (rt && base) {
                ui::Vec2 at = base->anchoredPosition();
                at.x += static_cast<float>(j) * (base->sizeDelta().x + kGap);
                rt->SetAnchoredPosition(at);
            }
        }
        item->SetActive(true);
        loadedItems.push_back(item);
        auto* picture = partOf<ui::Image>(item, "Image");
        if (auto art = InitCosmeticByType(type, StadiumCosmeticModal::CosmeticIDOf(product)); art && picture)
            art->LoadImageCosmeticByType(picture, StadiumCosmeticModal::CosmeticIDOf(product));
        if (auto* caption = partOf<ui::Text>(item, "x_Button_Coins/ButtonText"))
            caption->text = Helpers::FormatNumberString(product.GetCostByType(kCoins));
        auto* button = partOf<ui::Button>(item, "x_Button_Coins");
        if (GameObject* purchased = below(item, "Purchased")) purchased->SetActive(product.Purchased);
        if (!button) continue;
        button->SetInteractable(!product.Purchased);
        button->onClick.RemoveAllListeners();
        Handle<GameObject> at(item);
        button->onClick.AddListener([product, at] {
            GameObject* t = at.get();
            auto* image = t ? partOf<ui::Image>(t, "Image") : nullptr;
            EmitOnAppBus(ConfirmCosmeticPurchaseModalOpts(product, kCoins, t, image ? image->sprite : std::string(), false));
        });
    }
}

}  // namespace GVX
