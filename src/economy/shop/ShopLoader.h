#pragma once
// The game's shop loader: the pipeline of ShopLoaderBase with the game's
// currency check against the account, the completion of each purchase by
// product category (balances, owned cosmetics, the season pass, the pack
// opening scene), the user's notice of an error, the product load from the
// backend with the sale and ownership flags, and the shop regeneration's
// clearing of the cosmetic products.
//
// Ownership comes from the account's owned lists, which only backend
// replies fill: a cosmetic is marked purchased when its list holds it, at
// every load and at completion, so a load can never unmark a cosmetic the
// account owns.
#include "app/events/EventManager.h"
#include "economy/shop/ShopLoaderBase.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace GVX {

class ShopLoader : public Shop::ShopLoaderBase {
public:
    // `appBus` hears the app events the shop raises (CurrencyValueChanged,
    // the insufficient-funds modal, ...); it must outlive the loader.
    explicit ShopLoader(EventManager& appBus);

    // The remote configuration's value of a key, none before it is fetched.
    std::function<std::optional<std::string>(const std::string&)> RemoteConfigValue =
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    // The pack opening scene, given the pack result and the pack key.
    std::function<void(const nlohmann::json&, const std::string&)> LoadPackOpeningScene =
        [](const nlohmann::json&, const std::string&) {};
    std::function<void(const std::string&)> ShowToast = [](const std::string&) {};

    void OnPrePurchase(const Shop::Events::PrePurchase& e) override;
    void OnPurchaseComplete(const Shop::Events::PurchaseComplete& e) override;
    void OnPurchaseError(const Shop::Events::PurchaseError& e) override;

    // A product load reply ("data": products by category or cosmetic type
    // name), then OnProductsLoaded.
    void LoadProducts(const nlohmann::json& reply);
    // The sale and ownership flags of every product.
    void OnProductsLoaded();
    // A season-pass purchase reply: the level gain and the owned cosmetic lists.
    void UpdateBattlePass(const nlohmann::json& reply);
    void ClearCosmeticProducts();

    // The catalogue category of a product load key ("Kit" and every other
    // cosmetic type name go to "Cosmetics"), matched without regard to case.
    static std::optional<std::pair<std::int32_t, std::string>> CategoryOfKey(const std::string& key);

private:
    EventManager& appBus_;
};

}  // namespace GVX
