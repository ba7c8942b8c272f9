/*
 * Builds the tab of coin bundles sold for real money and starts their purchase. Waking finds the
 * layout's parts, reads the showcase setting and draws the products in order of quantity, each on
 * a ready-made showcase tile or on a clone of the template. A buy press starts a spinner watch and
 * then hands the product to the shop loader. Screens that embed this one can limit the number of
 * tiles through RepopulateShop; a request made before the tiles exist is kept in pendingSize_ and
 * applied by Update.
 */
#include "economy/screens/CoinsScreen.h"

#include "app/assets/AddressablesController.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "economy/screens/PurchaseWatch.h"
#include "economy/shop/ShopInstall.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetParts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace GVX {

namespace {

// Serves both as the price type shown on a tile and as the purchase type sent to the loader, so
// the two stay in step.
constexpr std::int32_t kRealCurrency = 3;
constexpr float kGap = 20;

void write(GameObject* root, const std::string& path, const std::string& text) {
    GameObject* go = widgets::PartObject(root, path);
    if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->text = text;
}

// The showcase identifiers: the setting's JSON array of texts; anything else
// (no value, not such an array) is the default.
std::vector<std::string> showcase() {
    const auto value = AppControllerServices::GetRemoteConfigValue("IAPShowcase");
    if (!value) return CoinsScreen::DefaultShowcase;
    // With exceptions switched off, malformed JSON gives a discarded value, which is not an array
    // and so falls to the default below.
    const auto list = nlohmann::json::parse(*value, nullptr, false);
    if (!list.is_array()) return CoinsScreen::DefaultShowcase;
    std::vector<std::string> ids;
    for (const auto& id : list)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    // An empty array is a valid setting and yields no showcase at all, not the default. Entries
    // that are not texts are dropped: ["a", 7] gives just "a".
    return ids;
}

}  // namespace

void CoinsScreen::Awake() {
    BaseScreenUI::Awake();
    scrollViewContent = widgets::PartObject(gameObject(), "ScreenContainer/CoinsContainer/Content");
    tileRow = widgets::PartObject(scrollViewContent.get(), "CashRow1");
    productTile = widgets::PartObject(tileRow.get(), "Credits1");
    SetScreen();
}

void CoinsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
}

void CoinsScreen::Update() {
    BaseScreenUI::Update();
    // A pending size of -1 means no request; 0 is a real one and hides all the tiles.
    if (pendingSize_ >= 0 && isInitialised) {
        const int n = pendingSize_;
        pendingSize_ = -1;
        ForceSizeOfShop(n);
    }
}

// Does more than log: it hides the template, so it has to run before DrawProducts, which switches
// each clone on itself.
void CoinsScreen::RunLogs() {
    if (!productTile) Debug::LogError("CoinsScreen: the tile template is missing");
    else productTile->SetActive(false);
    if (!tileRow) Debug::LogError("CoinsScreen: the tile row is missing");
    if (!scrollViewContent) Debug::LogError("CoinsScreen: the scroll content is missing");
}

void CoinsScreen::SetScreen() {
    // Stays false while the tiles are built, so a RepopulateShop call in that time is queued
    // rather than applied to a partial list.
    isInitialised = false;
    RunLogs();
    firebaseOrderList = showcase();
    DrawProducts();
    for (auto& t : packTiles)
        if (t) t->SetActive(true);
    isInitialised = true;
}

void CoinsScreen::DrawProducts() {
    ShopLoader* loader = ShopInstall::Loader();
    Shop::Category* category = loader ? loader->Controller.GetCategoryByName("Credits") : nullptr;
    GameObject* tile = productTile.get();
    GameObject* row = tileRow.get();
    if (!category || !tile || !row) return;
    std::stable_sort(category->Products.begin(), category->Products.end(),
                     [](const Shop::Product& a, const Shop::Product& b) { return a.Quantity < b.Quantity; });
    const auto* base = tile->GetComponent<ui::RectTransform>();
    // Counts clones only, so showcased products leave no hole in the row. With a template 200 wide
    // at x 0 and the second of four products showcased, the clones stand at 0, 220 and 440.
    int copies = 0;
    for (std::size_t i = 0; i < category->Products.size(); ++i) {
        const Shop::Product product = category->Products[i];
        GameObject* item = nullptr;
        if (std::find(firebaseOrderList.begin(), firebaseOrderList.end(), product.ExternalIdentifier) != firebaseOrderList.end()) {
            // The index starts at 5, so the first showcased product takes Credits5 and the next
            // Credits6, in order of quantity and not in the setting's order.
            item = widgets::PartObject(scrollViewContent.get(), "CashRow2/Credits" + std::to_string(tileToSearchIndex++));
        } else {
            item = Object::Instantiate(tile, row->transform(), false);
            item->name = "Credits" + std::to_string(i + 2);
            if (auto* rt = item->GetComponent<ui::RectTransform>(); rt && base) {
                ui::Vec2 at = base->anchoredPosition();
                at.x += static_cast<float>(copies++) * (base->sizeDelta().x + kGap);
                rt->SetAnchoredPosition(at);
            }
            item->SetActive(true);
        }
        // A showcased product that finds no tile in the layout is passed over; it does not fall
        // back to a clone.
        if (!item) continue;
        // Holds showcase tiles and clones together in order of quantity, the order ForceSizeOfShop
        // counts by.
        packTiles.push_back(item);
        const Shop::Price* price = product.GetPriceByType(kRealCurrency);
        std::string caption;
        // The store's own label wins, for the sale price as for the normal one; only when it is
        // empty is the text made from the amount and symbol. A product without a real-money price
        // gets an empty caption.
        if (price) {
            if (product.OnSale)
                caption = !price->SaleCostLabel.empty()
                              ? price->SaleCostLabel
                              : MonetaryHelpers::GetValueText(static_cast<double>(price->SaleCost), true, price->Symbol);
            else
                caption = !price->CostLabel.empty()
                              ? price->CostLabel
                              : MonetaryHelpers::GetValueText(static_cast<double>(price->Cost), true, price->Symbol);
        }
        write(item, "x_Button_Coins/ButtonText", caption);
        write(item, "Image/ProductAmount", Helpers::FormatNumberString(static_cast<std::int64_t>(product.Quantity)));
        if (GameObject* p = widgets::PartObject(item, "ProductImage"))
            if (auto* image = p->GetComponent<ui::Image>(); image && AddressablesController::Instance)
                AddressablesController::Instance->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::Coins,
                                                                        static_cast<std::int32_t>(i + 1), image);
        if (GameObject* buy = widgets::PartObject(item, "x_Button_Coins"))
            if (auto* button = buy->GetComponent<ui::Button>()) {
                // Clears whatever the tile's button already carried, so that one press starts one
                // purchase.
                button->onClick.RemoveAllListeners();
                Handle<GameObject> at(item);
                button->onClick.AddListener([this, at, product] { PurchaseCoins(at.get(), kRealCurrency, product); });
            }
    }
}

void CoinsScreen::PurchaseCoins(GameObject* spinnerPanel, std::int32_t purchaseType, const Shop::Product& product) {
    ShopLoader* loader = ShopInstall::Loader();
    if (!loader) return;
    // The spinner's watch ends with this purchase's end and lets go of its listeners.
    std::make_shared<PurchaseWatch>(*loader, product.Name, PurchaseWatch::Owned::Restore)->Start(spinnerPanel, {}, true);
    loader->PurchaseProduct(purchaseType, product);
}

// Shows the first tiles by quantity and hides the rest: a size of 3 leaves the three smallest
// bundles. A later, larger size brings hidden tiles back, but the rows destroyed below are gone
// for good.
void CoinsScreen::ForceSizeOfShop(int numberOfProducts) {
    for (std::size_t k = 0; k < packTiles.size(); ++k)
        if (GameObject* t = packTiles[k].get()) t->SetActive(static_cast<int>(k) < numberOfProducts);
    if (GameObject* content = scrollViewContent.get()) {
        const auto& rows = content->transform()->children();
        // Keeps the first two rows. Going from the end leaves the lower indices valid even if a
        // destroyed row drops out of the list at once: of four rows, index 3 goes, then 2.
        for (std::size_t k = rows.size(); k > 2; --k) Object::Destroy(rows[k - 1]->gameObject());
    }
}

void CoinsScreen::RepopulateShop(int numberOfProducts) {
    if (isInitialised) ForceSizeOfShop(numberOfProducts);
    else pendingSize_ = numberOfProducts;
}

}  // namespace GVX
