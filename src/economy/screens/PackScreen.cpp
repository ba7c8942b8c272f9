/*
 * Builds the shop's row of pack tiles and keeps their buttons in step with the squad's size and
 * the language. Awake finds the template tile and then loads the "Pack" category, sorts it by coin
 * price and makes one tile per available product. Each tile gets its buttons, picture, colour,
 * texts and contents cards, and is shown once all tiles are ready. A tap on a price emits a
 * purchase confirmation on the app bus instead of buying directly. packTiles and tileProducts_ run
 * in parallel, and later refreshes find a tile's product by its index.
 */
#include "economy/screens/PackScreen.h"

#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {

// These numbers are the currency types handed to GetCostByType and to the purchase confirmation.
constexpr std::int32_t kCoins = 0, kCash = 1;
constexpr float kTileGap = 16;
constexpr float kCardGap = 6;

void write(GameObject* root, const std::string& path, const std::string& text) {
    if (auto* t = widgets::Part<ui::Text>(root, path)) t->text = text;
}
std::string upper(const std::string& key) { return ToUpperText(Translation::GetText(key)); }

// The part after the n-th "#" of a table key ("Pack#1#2": 1 is "1").
std::string keyPart(const std::string& key, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = key.find('#', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    return key.substr(at, key.find('#', at) - at);
}

std::string tierOf(const Shop::Product& product) {
    // A reference that is not a string gives an empty tier, which GetPackColourHex answers with
    // the first colour.
    return product.ImageReference.is_string() ? product.ImageReference.get<std::string>() : std::string();
}

// Places a copy by counting steps from the template, index 0 being the template's own place. The
// copy's name picks the gap, so it must be set before the call: at index 2, a "GreyCards" copy 60
// wide moves 2 * (60 + 6) = 132, while a tile 200 wide moves 2 * (200 + 16) = 432.
void placeAfter(GameObject* copy, const GameObject* first, int index, bool horizontal) {
    auto* rt = copy->GetComponent<ui::RectTransform>();
    const auto* base = first->GetComponent<ui::RectTransform>();
    if (!rt || !base) return;
    const ui::Vec2 size = base->sizeDelta();
    ui::Vec2 at = base->anchoredPosition();
    if (horizontal) at.x += static_cast<float>(index) * (size.x + (copy->name == "GreyCards" ? kCardGap : kTileGap));
    else at.y -= static_cast<float>(index) * (size.y + kTileGap);
    rt->SetAnchoredPosition(at);
}

// Entries that do not fit the tile side by side at their size share its
// width, the gaps kept.
void fitCards(const GameObject* tile, const GameObject* first, const std::vector<GameObject*>& cards) {
    const auto* tileRect = tile->GetComponent<ui::RectTransform>();
    const auto* base = first->GetComponent<ui::RectTransform>();
    // A single card keeps its size, however wide it is.
    if (!tileRect || !base || cards.size() < 2) return;
    const float n = static_cast<float>(cards.size());
    const float left = base->anchoredPosition().x;
    // The first card's left margin is counted on both sides, so the row stays centred in the tile.
    const float available = tileRect->sizeDelta().x - 2 * left;
    if (n * base->sizeDelta().x + (n - 1) * kCardGap <= available) return;
    // Take a tile 300 wide with a margin of 10, which leaves 280. Four cards of 80 need 4 * 80 + 3
    // * 6 = 338, so each shrinks to (280 - 18) / 4 = 65.5. The last then starts at 224.5 and ends
    // at 290, the same margin from the right edge.
    const float width = (available - (n - 1) * kCardGap) / n;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (auto* rt = cards[i]->GetComponent<ui::RectTransform>()) {
            rt->SetSizeDelta({width, base->sizeDelta().y});
            rt->SetAnchoredPosition({left + static_cast<float>(i) * (width + kCardGap), base->anchoredPosition().y});
            // The amount stays on one line, centred on the narrower card.
            if (auto* amount = widgets::Part<ui::Text>(cards[i], "Amount")) {
                amount->horizontalOverflow = ui::HorizontalOverflow::Overflow;
                amount->alignment = ui::TextAnchor::MiddleCenter;
                if (auto* at = amount->gameObject()->GetComponent<ui::RectTransform>()) {
                    // Anchors on opposite corners with zero offsets stretch the text over the
                    // whole card, so it follows the new width.
                    at->SetAnchors({0, 0}, {1, 1});
                    at->SetOffsetMin({0, 0});
                    at->SetOffsetMax({0, 0});
                }
            }
        }
}

}  // namespace

std::string PackScreen::GetPackColourHex(const std::string& packType) {
    if (packType == "Silver") return packColours[1];
    if (packType == "Gold") return packColours[2];
    if (packType == "Diamond") return packColours[3];
    // Any other tier, an empty one included, falls back to the first colour.
    return packColours[0];
}

void PackScreen::Awake() {
    BaseScreenUI::Awake();
    scrollViewContent = widgets::PartObject(gameObject(), "ScreenContainer/BundlesContainer/Content/ScrollView/Viewport/Content");
    packTile = widgets::PartObject(scrollViewContent.get(), "Pack");
    // Comes last because the tiles are copied from the template found above; without it
    // CreateShopItems returns at once.
    InitPackProducts();
}

void PackScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // The squad may have filled up or gained room while the screen was off, so the buttons are
    // checked again at each showing.
    ReshPackButtons();
    ListenOnAppBus(this, true, translating_, &PackScreen::UpdateTranslationLanguage);
}

void PackScreen::OnDisable() { ListenOnAppBus(this, false, translating_, &PackScreen::UpdateTranslationLanguage); }

// Repeats the removal so that the bus keeps no listener to a destroyed screen.
void PackScreen::OnDestroy() { OnDisable(); }

void PackScreen::InitPackProducts() {
    ShopLoader* loader = ShopInstall::Loader();
    Shop::Category* category = loader ? loader->Controller.GetCategoryByName("Pack") : nullptr;
    if (category) {
        // The category's own list is ordered, so the catalogue's order changes with it.
        std::stable_sort(category->Products.begin(), category->Products.end(),
                         [](const Shop::Product& a, const Shop::Product& b) {
                             return a.GetCostByType(kCoins) < b.GetCostByType(kCoins);
                         });
        // The copy is taken after sorting, so Products has the order the tiles appear in. Without
        // a category it keeps what it already held, and the tiles are made from that.
        Products = category->Products;
    }
    CreateShopItems();
}

void PackScreen::CreateShopItems() {
    GameObject* templateTile = packTile.get();
    GameObject* content = scrollViewContent.get();
    if (!templateTile || !content) return;
    // One moment serves for the whole run, so all products are judged available or not at the same
    // time.
    const DateTime now = DateTime::UtcNow();
    int made = 0;
    for (std::size_t i = 0; i < Products.size(); ++i) {
        const Shop::Product& product = Products[i];
        if (!product.IsAvailable(now)) continue;
        GameObject* tile = Object::Instantiate(templateTile, content->transform(), false);
        // The name uses the product's index while the place uses the count of tiles made. If
        // product 1 of three is unavailable, "Pack0" and "Pack2" stand side by side without a
        // hole.
        tile->name = "Pack" + std::to_string(i);
        placeAfter(tile, templateTile, made++, true);
        packTiles.push_back(tile);
        // Must be pushed together with the tile above: skipping one of the two would shift the
        // products of all later tiles.
        tileProducts_.push_back(product);
        SetupPackButtons(tile, product);
        const std::string tier = tierOf(product);
        if (auto* picture = widgets::Part<ui::Image>(tile, "ProductImage"))
            if (const auto kind = packSprites.find(tier); kind != packSprites.end() && AddressablesController::Instance)
                AddressablesController::Instance->LoadAddressableByType(
                    static_cast<AddressablesController::SpriteType>(kind->second), 0, picture);
        if (auto* plate = tile->GetComponent<ui::Image>()) plate->color = Helpers::HexToColour(GetPackColourHex(tier));
        TranslatePackPanel(tile, product);
        fillContents(tile, product);
        ReshPackButtons();
    }
    for (auto& tile : packTiles)
        if (tile) tile->SetActive(true);
}

// Makes the cards from the static pack record when it has a list of contents, otherwise from the
// product's own lines. Both ways end in fitCards, which can work only when all cards exist, as it
// needs their number.
void PackScreen::fillContents(GameObject* tile, const Shop::Product& product) {
    GameObject* cards = widgets::PartObject(tile, "BottomPanel/ContentsContainer");
    GameObject* grey = widgets::PartObject(tile, "BottomPanel/ContentsContainer/GreyCards");
    if (!cards || !grey) return;
    int shown = 0;
    std::vector<GameObject*> made;
    auto addCard = [&](const std::string& amount) -> GameObject* {
        GameObject* copy = Object::Instantiate(grey, cards->transform(), false);
        // The name is what makes placeAfter use the narrow card gap, so it is set before the
        // placing.
        copy->name = "GreyCards";
        placeAfter(copy, grey, shown++, true);
        made.push_back(copy);
        copy->SetActive(true);
        write(copy, "Amount", amount);
        return copy;
    };
    // The linked metadata's key is preferred; without metadata the product's own key is used and
    // no type is given.
    const std::string sk = product.metaData ? product.metaData->SK : product.SK;
    const std::optional<std::string> type =
        product.metaData ? std::optional<std::string>(product.metaData->PK) : std::nullopt;
    const auto pack = StaticData::GetPackDataByTypeAndID(type, keyPart(sk, 1), keyPart(sk, 2));
    // Will point into pack, so pack has to live until the loop below is done.
    const nlohmann::json* slots = nullptr;
    if (pack && pack->is_object()) {
        // Keys are matched without regard to letter case ("MetaData"."contents").
        if (const nlohmann::json* meta = Json::FindMember(*pack, "MetaData"); meta && meta->is_object())
            slots = Json::FindMember(*meta, "Contents");
    }
    if (!slots || !slots->is_array()) {
        // Without the pack's record the tile lists what the product says it holds.
        for (const auto& line : product.ContentChances) addCard(line);
        fitCards(tile, grey, made);
        return;
    }
    for (const auto& slot : *slots) {
        if (!slot.is_array() || slot.empty()) continue;
        // Only the first entry of a slot is shown; empty slots and slots that are not arrays are
        // passed over.
        const nlohmann::json& entry = slot[0];
        if (entry.contains("packData")) {
            for (const auto& [cardType, percent] : StaticData::GetCardPercentages(entry)) {
                // The cast drops any fraction, so 12.9 would read "12%". An entry with pack data
                // can add several cards, one per card type.
                GameObject* card = addCard(std::to_string(static_cast<int>(percent)) + "%");
                if (auto* image = widgets::Part<ui::Image>(card, "CardImage"); image && AddressablesController::Instance)
                    AddressablesController::Instance->LoadAddressableByType(
                        AddressableDataLoader::AddressableSpriteType::LargePlayerCard,
                        static_cast<CardConstants::PlayerCardType>(cardType), image);
            }
        } else {
            const std::int64_t item = entry.value("itemID", std::int64_t{-1});
            // The chance is rounded, not cut, and written without a percent sign: 12.5 becomes
            // "13", and a missing chance "0".
            GameObject* card = addCard(std::to_string(static_cast<std::int64_t>(std::llround(entry.value("chance", 0.0)))));
            // Item 0 takes the cash picture and item 1 the coins picture, the reverse of kCoins
            // and kCash, so the two numberings must not be mixed. Any other item keeps the
            // template's picture.
            if (auto* image = widgets::Part<ui::Image>(card, "CardImage"); image && AddressablesController::Instance && (item == 0 || item == 1))
                AddressablesController::Instance->LoadAddressableByType(
                    item == 0 ? AddressableDataLoader::AddressableSpriteType::CashHQ
                              : AddressableDataLoader::AddressableSpriteType::CoinsHQ,
                    1, image);
        }
        ReshPackButtons();
    }
    fitCards(tile, grey, made);
}

void PackScreen::SetupPackButtons(GameObject* pack, const Shop::Product& product) {
    std::string sprite;
    if (auto* circle = widgets::Part<ui::Image>(pack, "x_Button_Cash/Circle/Image")) sprite = circle->sprite;
    // The listener holds a handle and resolves it when tapped, not a raw pointer to a tile that
    // may be gone by then.
    Handle<GameObject> tile(pack);
    for (const std::int32_t currency : {kCash, kCoins}) {
        const std::int64_t cost = product.GetCostByType(currency);
        auto* button = widgets::Part<ui::Button>(pack, currency == kCash ? "x_Button_Cash" : "x_Button_Coins");
        // A price of zero or less means the pack is not sold in that currency, so its button is
        // not switched on or wired.
        if (!button || cost <= 0) continue;
        button->gameObject()->SetActive(true);
        write(button->gameObject(), "ButtonText", Helpers::FormatNumberString(cost));
        // Old listeners, including any copied from the template, are dropped so that one tap emits
        // one confirmation.
        button->onClick.RemoveAllListeners();
        // The product is captured by value, so the listener does not depend on the Products list
        // staying unchanged.
        button->onClick.AddListener([product, tile, currency, sprite] {
            EmitOnAppBus(ConfirmPackPurchaseModalOpts(product, tile.get(), currency, sprite));
        });
    }
}

// A full squad blocks buying in both currencies; any other state allows it.
void PackScreen::ReshPackButtons() {
    const auto state = GVXController::GVXaccount.GetAccountPlayerCountState().second;
    TogglePackButtons(state != GVXAccount::AccountPlayerCapState::Full);
}

void PackScreen::TogglePackButtons(bool enabled) {
    for (std::size_t i = 0; i < packTiles.size(); ++i) {
        GameObject* tile = packTiles[i].get();
        // A tile that is gone is skipped, not erased, so the indices still match tileProducts_.
        if (!tile) continue;
        const Shop::Product& product = tileProducts_[i];
        for (const std::int32_t currency : {kCash, kCoins}) {
            const std::string name = currency == kCash ? "x_Button_Cash" : "x_Button_Coins";
            if (auto* button = widgets::Part<ui::Button>(tile, name)) button->SetInteractable(enabled);
            // The label is rewritten both ways: the cap message replaces the price, and enabling
            // again restores the price from the product.
            write(tile, name + "/ButtonText",
                  enabled ? Helpers::FormatNumberString(product.GetCostByType(currency))
                          : Translation::GetText("gvx-squad-cap-limit"));
        }
    }
}

void PackScreen::TranslatePackPanel(GameObject* panel, const Shop::Product& pack) {
    write(panel, "ContentHeader/Text", upper(pack.Name));
    write(panel, "BottomPanel/ContainsText", upper("gvx-packcontains"));
}

void PackScreen::UpdateTranslationLanguage(const UpdateTranslations&) {
    for (std::size_t i = 0; i < packTiles.size(); ++i)
        if (GameObject* tile = packTiles[i].get()) TranslatePackPanel(tile, tileProducts_[i]);
    // Needed after a language change because the buttons of a full squad show a translated message
    // in place of the price.
    ReshPackButtons();
}

}  // namespace GVX
