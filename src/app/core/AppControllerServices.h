#pragma once
// What the app controller's start-up chain and first screen hand to features
// that come later: the UI shell (screens, modals, toasts), the shop loader,
// the clan hub, the stadium record's capacity, audio, ads, notifications,
// the remote configuration, the pack-opening scene and the squad auto-pick.
// Each is a hook the owning feature installs; the headless defaults do
// nothing (the shop's default check refuses an empty catalogue), so a host
// without screens still runs the whole chain.
#include "app/records/UIConstants.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace GVX {

struct AppControllerServices {
    // UI shell (the screen switch is ServerCallServices::ChangeScreen).
    static inline std::function<void()> CloseAllModals = [] {};
    static inline std::function<void(UIConstants::Modal)> OpenModal = [](UIConstants::Modal) {};
    static inline std::function<void(UIConstants::Modal)> CloseModal = [](UIConstants::Modal) {};

    // Shop: makes the loader and registers its purchaser for the currency
    // types 1 and 0; then, once the products are in, checks the loader
    // (throws when it has no products or no purchaser).
    static inline std::function<void()> CreateShopLoader = [] {};
    static void DefaultValidateShop();
    static inline std::function<void()> ValidateShop = &AppControllerServices::DefaultValidateShop;

    // Clan hub, made from the user's clan record and the clan role table.
    static inline std::function<void(const std::optional<nlohmann::json>&, const std::optional<nlohmann::json>&)>
        CreateClanController = [](const std::optional<nlohmann::json>&, const std::optional<nlohmann::json>&) {};
    // Recomputes the capacity of the account's stadium from its pieces.
    static inline std::function<void()> SetStadiumCapacity = [] {};

    // First screen.
    static inline std::function<void()> InitAds = [] {};
    static inline std::function<void()> PlayMenuMusic = [] {};
    static inline std::function<void()> NotificationsGameLoaded = [] {};
    static inline std::function<void(int seconds, const std::string& title, const std::string& text, int type)>
        ScheduleNotification = [](int, const std::string&, const std::string&, int) {};
    // The remote-configuration value of a key; none before the first fetch.
    static inline std::function<std::optional<std::string>(const std::string& key)> GetRemoteConfigValue =
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; };

    // After the first pack: the pack-opening scene and the automatic line-up.
    static inline std::function<void(const nlohmann::json& packResult, const std::string& packType)>
        LoadPackOpeningScene = [](const nlohmann::json&, const std::string&) {};
    static inline std::function<void()> AutoPickTeam = [] {};

    // Puts every hook back to its headless default.
    static void Reset();
};

}  // namespace GVX
