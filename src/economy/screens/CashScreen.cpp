/*
 * Builds the cash tab once, as the screen wakes: the "Cash" category's products are sorted by
 * quantity and each gets a clone of the layout's template tile, filled with price, amount and
 * picture. A buy press only puts a confirmation request on the app bus, so no purchase starts from
 * here. Enabling the screen just replays the base steps and announces its animation; the tiles
 * stay as built.
 */
#include "economy/screens/CashScreen.h"

#include "app/assets/AddressablesController.h"
#include "app/core/Helpers.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>

namespace GVX {

namespace {

constexpr std::int32_t kCoins = 0;
constexpr float kGap = 20;

void write(GameObject* root, const std::string& path, const std::string& text) {
    GameObject* go = widgets::PartObject(root, path);
    if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->text = text;
}

}  // namespace

void CashScreen::Awake() {
    BaseScreenUI::Awake();
    InitReferences();
}

void CashScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
}

// Meant to run once per instance, since each call clones a new set of tiles and appends it to
// productTiles.
void CashScreen::InitReferences() {
    scrollViewContent = widgets::PartObject(gameObject(), "ScreenContainer/CashContainer/Content");
    tileRow = widgets::PartObject(scrollViewContent.get(), "CashRow1");
    productTile = widgets::PartObject(tileRow.get(), "Credits1");
    GameObject* row = tileRow.get();
    GameObject* tile = productTile.get();
    ShopLoader* loader = ShopInstall::Loader();
    Shop::Category* category = loader ? loader->Controller.GetCategoryByName("Cash") : nullptr;
    if (!row || !tile || !category) return;
    // Sorts the category itself through the pointer, not a copy. It must come before the loop,
    // because the index decides a tile's place, name and picture; the stable sort keeps equal
    // quantities in catalogue order.
    std::stable_sort(category->Products.begin(), category->Products.end(),
                     [](const Shop::Product& a, const Shop::Product& b) { return a.Quantity < b.Quantity; });
    const auto* base = tile->GetComponent<ui::RectTransform>();
    for (std::size_t i = 0; i < category->Products.size(); ++i) {
        const Shop::Product product = category->Products[i];
        GameObject* copy = Object::Instantiate(tile, row->transform(), false);
        // The template holds the name Credits1, so the copies start at Credits2.
        copy->name = "Credits" + std::to_string(i + 2);
        if (auto* rt = copy->GetComponent<ui::RectTransform>(); rt && base) {
            ui::Vec2 at = base->anchoredPosition();
            // With a template 200 wide at x 0, the copies stand at 0, 220 and 440.
            at.x += static_cast<float>(i) * (base->sizeDelta().x + kGap);
            rt->SetAnchoredPosition(at);
        }
        productTiles.push_back(copy);
        write(copy, "x_Button_Coins/ButtonText", Helpers::FormatNumberString(product.GetCostByType(kCoins)));
        GameObject* picture = widgets::PartObject(copy, "ProductImage");
        // Pictures are numbered from 1 by rank in the sorted list, so the smallest bundle asks for
        // picture 1.
        if (auto* image = picture ? picture->GetComponent<ui::Image>() : nullptr; image && AddressablesController::Instance)
            AddressablesController::Instance->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::Cash,
                                                                    static_cast<std::int32_t>(i + 1), image);
        if (GameObject* buy = widgets::PartObject(copy, "x_Button_Coins"))
            if (auto* button = buy->GetComponent<ui::Button>()) {
                Handle<GameObject> at(copy);
                button->onClick.AddListener([product, at] {
                    GameObject* t = at.get();
                    GameObject* p = widgets::PartObject(t, "ProductImage");
                    auto* image = p ? p->GetComponent<ui::Image>() : nullptr;
                    // The sprite is read at the press, so a picture that arrived after the tile
                    // was built is still passed on.
                    EmitOnAppBus(ConfirmCashPurcahseModalOpts(product, t, image ? image->sprite : std::string()));
                });
            }
        write(copy, "Image/ProductAmount", Helpers::FormatNumberString(static_cast<std::int64_t>(product.Quantity)));
    }
    for (auto& t : productTiles)
        if (t) t->SetActive(true);
}

}  // namespace GVX
