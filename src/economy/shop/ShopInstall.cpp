/*
 * Fills two start-up hooks that share one static state: the first builds the loader, wires its
 * callbacks and registers the purchasers, the second fills the catalogue from the fetched products
 * and validates it. The first must have run before the second. Running the first again replaces
 * the loader, so a pointer taken earlier from Loader() is then dead.
 */
#include "economy/shop/ShopInstall.h"

#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/core/AppControllerServices.h"
#include "economy/shop/ServerPurchaser.h"
#include "economy/shop/StorePurchaser.h"

namespace GVX::ShopInstall {
namespace {

struct Installed {
    std::unique_ptr<ShopLoader> loader;
    std::shared_ptr<ServerPurchaser> purchaser;
    std::shared_ptr<StorePurchaser> store;
};

Installed& installed() {
    static Installed state;
    return state;
}

}  // namespace

void Install(std::function<EventManager*()> appBus, std::function<Send()> send, std::string storeAddress) {
    // Captured by value because the hook outlives this call; the bus and the sender are asked for
    // only when it runs, and the bus must exist by then.
    AppControllerServices::CreateShopLoader = [appBus, send, storeAddress] {
        auto& state = installed();
        // The purchasers were made with a reference to the old loader, so these shares go before
        // it is replaced. The loader's handler map holds shares of its own.
        state.purchaser.reset();
        state.store.reset();
        state.loader = std::make_unique<ShopLoader>(*appBus());
        auto& loader = *state.loader;
        loader.ShowSpinner = [] { ServerCallServices::ShowSpinner(); };
        loader.HideSpinner = [] { ServerCallServices::HideSpinner(); };
        loader.ShowToast = [](const std::string& text) { ServerCallServices::ShowToast(text); };
        loader.RemoteConfigValue = [](const std::string& key) { return AppControllerServices::GetRemoteConfigValue(key); };
        loader.LoadPackOpeningScene = [](const nlohmann::json& result, const std::string& key) {
            AppControllerServices::LoadPackOpeningScene(result, key);
        };
        state.purchaser = std::make_shared<ServerPurchaser>(loader, *appBus(), send());
        loader.Controller.RegisterProductHandler(Shop::ProductHandler::Purchaser, state.purchaser, {1, 0});
        if (!storeAddress.empty()) {
            state.store = std::make_shared<StorePurchaser>(loader, storeAddress);
            loader.Controller.RegisterProductHandler(Shop::ProductHandler::StorePurchaser, state.store, {3});
        }
    };
    AppControllerServices::ValidateShop = [] {
        auto* loader = installed().loader.get();
        if (!loader) throw std::runtime_error("The shop has no loader.");
        nlohmann::json data = nlohmann::json::object();
        for (const auto& [category, products] : GetUpdatedShopProducts::Categories) data[category] = products;
        // Empties the categories but keeps the handlers registered; without it a second check
        // would load the products on top of the earlier ones.
        loader->Controller.Reset();
        loader->LoadProducts({{"data", data}});
        loader->Validate();
    };
}

void Uninstall() {
    AppControllerServices::CreateShopLoader = [] {};
    AppControllerServices::ValidateShop = &AppControllerServices::DefaultValidateShop;
    installed().purchaser.reset();
    installed().store.reset();
    installed().loader.reset();
}

ShopLoader* Loader() { return installed().loader.get(); }

}  // namespace GVX::ShopInstall
