/*
 * Fetches the backend's values in the background, turns them into text and answers typed reads
 * from that text. Initialise opens the getters and hooks them into the app core by name; Fetch
 * then runs the request and posts its result to RemoteConfigFetchComplete, which fills the shared
 * map and raises the fetched flag. The getters all go through value(), which decides between the
 * caller's default, the fetched text and the compiled-in default, and then parse what it returns.
 */
#include "app/launch/RemoteConfig.h"

#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/core/AppControllerServices.h"
#include "app/launch/InitGameSplashScreen.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace GVX {

namespace {

// Held for each access to activated, whether a getter reads it or a fetch or reset replaces its
// content.
std::mutex valuesLock;
std::map<std::string, std::string> activated;

struct KeyInfo {
    const char* name;
    const char* fallback;  // nullptr: no compiled-in default
};

// The position in this table is the numeric value of the RemoteKeys enumerator, so a new key needs
// the same place in both and a larger array size. MatchTime, for example, is 13 and sits at index
// 13.
constexpr std::array<KeyInfo, 16> keys{{
    {"ADInterstialRate", "4"},
    {"InMaintenance", "false"},
    {"GraphicsMediumDeviceRequiredRAM", "5000"},
    {"GraphicsHighDeviceRequiredRAM", "10000"},
    {"Credits_Group_Sale", "false"},
    {"Cash_Group_Sale", "false"},
    {"SeasonPass_Sale", "false"},
    {"Pack_Sale", "false"},
    {"Kit_Sale", "false"},
    {"Badge_Sale", "false"},
    {"Stadium_Sale", "false"},
    {"Sale_Object", "{\"IAPSaleProducts\":[]}"},
    {"Individual_Product_Object",
     "{\"Header\": \"iap-sale-bund\",\"Description\": \"iap-sale-descrip-bund\",\"Sale_Background_Image\": "
     "\"Bundle1\",\"Sale_Product_Image\": null,\"Sale_Start_Timestamp\": 1662426797461,\"Sale_End_Timestamp\": "
     "1667174400000}"},
    {"MatchTime", "3.0"},
    {"MatchTutorial", nullptr},
    {"IAPShowcase", nullptr},
}};

// The checked at() throws std::out_of_range for a number outside the table.
const KeyInfo& info(RemoteKeys key) { return keys.at(static_cast<std::size_t>(key)); }

// Strings are taken without their JSON quotes, since dump() would turn true sent as text into a
// quoted word that the bool getter does not match. Other types are dumped: the number 4 becomes 4,
// an object its JSON text.
std::string textOf(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

const char* FirebaseController::KeyName(RemoteKeys key) { return info(key).name; }

std::optional<std::string> FirebaseController::CompiledDefault(RemoteKeys key) {
    if (const char* f = info(key).fallback) return std::string(f);
    return std::nullopt;
}

std::optional<std::string> FirebaseController::value(RemoteKeys key) {
    // No value here means that the caller's default applies, which differs from an empty text
    // found after a fetch.
    if (!FirebaseReady || !remoteConfigFetched_) return std::nullopt;
    std::lock_guard lock(valuesLock);
    if (auto it = activated.find(KeyName(key)); it != activated.end()) return it->second;
    return CompiledDefault(key).value_or("");
}

std::string FirebaseController::GetRemoteConfigValue(RemoteKeys key, const std::string& defaultValue) {
    return value(key).value_or(defaultValue);
}

bool FirebaseController::GetRemoteConfigValue(RemoteKeys key, bool defaultValue) {
    const auto v = value(key);
    if (!v) return defaultValue;
    // Any other text counts as false, including the empty text of a key without a default.
    return *v == "true" || *v == "True" || *v == "1";
}

double FirebaseController::GetRemoteConfigValue(RemoteKeys key, double defaultValue) {
    const auto v = value(key);
    if (!v) return defaultValue;
    char* end = nullptr;
    const double d = std::strtod(v->c_str(), &end);
    // When strtod consumes nothing, end stays at the start and the answer is 0, not the caller's
    // default.
    return end == v->c_str() ? 0.0 : d;
}

std::int64_t FirebaseController::GetRemoteConfigValue(RemoteKeys key, std::int64_t defaultValue) {
    const auto v = value(key);
    if (!v) return defaultValue;
    char* end = nullptr;
    // Parsing stops at the first character that is not a digit, so the text 3.0 reads as 3.
    const long long n = std::strtoll(v->c_str(), &end, 10);
    return end == v->c_str() ? 0 : n;
}

void FirebaseController::Initialise() {
    if (FirebaseReady) return;
    AppControllerServices::GetRemoteConfigValue = [](const std::string& name) -> std::optional<std::string> {
        // Maps the name back to its enumerator by table position. An unknown name and a known one
        // before the first successful fetch both give no value.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (name == keys[i].name) return value(static_cast<RemoteKeys>(i));
        return std::nullopt;
    };
    FirebaseReady = true;
}

void FirebaseController::Fetch() {
    const BackendConfig config = BackendConfig::Get();
    // The configuration is copied into the task, which outlives this call.
    HttpExchange::RunInBackground([config] {
        std::optional<nlohmann::json> values;
        const auto user = FirebaseControllerAuthentication::CurrentUser();
        // Without a user or a token no request is sent, and values stays empty as for a failed
        // fetch.
        const std::string token = user ? FirebaseControllerAuthentication::GetFirebaseToken() : std::string();
        if (user && !token.empty()) {
            HttpRequest request;
            request.method = "POST";
            request.url = config.mainBaseAddress + "GetRemoteConfig";
            request.body = nlohmann::json{{"uid", user->uid}, {"token", token}}.dump();
            request.headers = {{"Content-Type", "application/json"}};
            request.caFile = config.caFile;
            request.timeout = config.requestTimeout;
            const HttpOutcome outcome = HttpExchange::Perform(request);
            if (outcome.error.empty()) {
                // With exceptions turned off, malformed JSON gives a discarded value that fails
                // the is_object test below.
                const auto reply = nlohmann::json::parse(outcome.body, nullptr, false);
                if (reply.is_object() && reply.value("success", false) && reply.contains("values") &&
                    reply["values"].is_object())
                    values = reply["values"];
            }
        }
        // Posted on success and failure alike, because the completion also sets the flag that
        // start-up waits for.
        MainThreadQueue::Instance().Post([values] { RemoteConfigFetchComplete(values); });
    });
}

void FirebaseController::RemoteConfigFetchComplete(const std::optional<nlohmann::json>& values) {
    InitGameSplashScreen::InitialiseFlag::FirebaseDone = true;
    // Returning before the map is touched means that a failed fetch after a good one leaves the
    // earlier values in use.
    if (!values) {
        Debug::LogWarning("The remote configuration could not be fetched; the defaults stand");
        return;
    }
    {
        std::lock_guard lock(valuesLock);
        // The new set replaces the old one, so a key the backend has dropped falls back to its
        // compiled-in default.
        activated.clear();
        for (const auto& [name, v] : values->items()) activated[name] = textOf(v);
    }
    // Raised only after the map is filled, so a getter that sees the flag does not read a
    // half-filled set.
    remoteConfigFetched_ = true;
}

void FirebaseController::Reset() {
    FirebaseReady = false;
    remoteConfigFetched_ = false;
    std::lock_guard lock(valuesLock);
    activated.clear();
}

}  // namespace GVX
