/*
 * Supplies the shop's default check and puts the hooks back to defaults that do nothing or return
 * no value. The hooks are static and shared by the whole program, so Reset drops whatever any
 * feature has installed.
 */
#include "app/core/AppControllerServices.h"

#include "app/backend/requests/GetUpdatedShopProducts.h"

namespace GVX {

void AppControllerServices::DefaultValidateShop() {
    bool any = false;
    // One category with a product is enough. No categories at all, or only empty ones, leaves
    // `any` false and throws.
    for (const auto& [category, products] : GetUpdatedShopProducts::Categories) any = any || !products.empty();
    if (!any) throw std::runtime_error("The shop has no products.");
}

void AppControllerServices::Reset() {
    CloseAllModals = [] {};
    OpenModal = [](UIConstants::Modal) {};
    CloseModal = [](UIConstants::Modal) {};
    CreateShopLoader = [] {};
    ValidateShop = &AppControllerServices::DefaultValidateShop;
    CreateClanController = [](const std::optional<nlohmann::json>&, const std::optional<nlohmann::json>&) {};
    SetStadiumCapacity = [] {};
    InitAds = [] {};
    PlayMenuMusic = [] {};
    NotificationsGameLoaded = [] {};
    ScheduleNotification = [](int, const std::string&, const std::string&, int) {};
    GetRemoteConfigValue = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    LoadPackOpeningScene = [](const nlohmann::json&, const std::string&) {};
    AutoPickTeam = [] {};
}

}  // namespace GVX
