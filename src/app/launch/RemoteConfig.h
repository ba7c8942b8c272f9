#pragma once
// Remote configuration: the values the backend serves ("GetRemoteConfig"),
// read through typed getters with the caller's default. Until the first
// fetch has succeeded and been activated every getter answers the caller's
// default; afterwards a key the backend does not hold answers its
// compiled-in default, and a key without one the empty value (empty text,
// false, 0). A failed fetch leaves the defaults for the whole run. Whatever
// way the fetch ends, start-up's flag FirebaseDone is set.
//
// Main thread, except the fetch's exchange on a network thread; its result
// is applied on the main thread.
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace GVX {

enum class RemoteKeys : std::int32_t {
    ADInterstialRate = 0, InMaintenance = 1, GraphicsMediumDeviceRequiredRAM = 2, GraphicsHighDeviceRequiredRAM = 3,
    Credits_Group_Sale = 4, Cash_Group_Sale = 5, SeasonPass_Sale = 6, Pack_Sale = 7, Kit_Sale = 8, Badge_Sale = 9,
    Stadium_Sale = 10, Sale_Object = 11, Individual_Product_Object = 12, MatchTime = 13, MatchTutorial = 14,
    IAPShowcase = 15,
};

class FirebaseController {
public:
    static inline std::atomic<bool> FirebaseReady{false};

    // The key's name as the service holds it.
    static const char* KeyName(RemoteKeys key);
    // The compiled-in default of a key as text; none for the keys without one.
    static std::optional<std::string> CompiledDefault(RemoteKeys key);

    static std::string GetRemoteConfigValue(RemoteKeys key, const std::string& defaultValue);
    static bool GetRemoteConfigValue(RemoteKeys key, bool defaultValue);
    static double GetRemoteConfigValue(RemoteKeys key, double defaultValue);
    static std::int64_t GetRemoteConfigValue(RemoteKeys key, std::int64_t defaultValue);
    static bool Fetched() { return remoteConfigFetched_.load(); }

    // Marks the services ready (once) and installs the app core's remote
    // value hook.
    static void Initialise();
    // Asks the backend for the values, as the signed-in user; the result is
    // applied on the main thread and FirebaseDone is set.
    static void Fetch();
    // The fetch's end: values to activate, or none for a failed fetch.
    static void RemoteConfigFetchComplete(const std::optional<nlohmann::json>& values);
    // Back to the state at process start (tests, the account switch keeps it).
    static void Reset();

private:
    static std::optional<std::string> value(RemoteKeys key);
    static inline std::atomic<bool> remoteConfigFetched_{false};
};

}  // namespace GVX
