/*
 * Builds the backend's settings in two steps. fromFile parses the file and hands the object to
 * fromJson, which starts from built-in defaults, lays the object's members over them and then
 * checks the ranges of several numbers. completeDefaults has to come afterwards, because what it
 * fills in depends on the final data folder, on the season times and on the clock.
 */
#include "BackendConfig.h"

#include "ExchangeChallenges.h"
#include "RsaKeyPair.h"

#include <stdexcept>

namespace backend {
namespace {

nlohmann::json defaultRemoteConfig() {
    // A new user plays the guided tutorial match in his first session.
    return {{"MatchTime", "3.0"}, {"MatchTutorial", "true"}};
}

nlohmann::json defaultAcceptedVersions() {
    return {{"Android", nlohmann::json::array({"1.0.0"})}, {"IOS", nlohmann::json::array({"1.0.0"})}};
}

// An absent key keeps the default already in `into`. A present key must convert to T: nlohmann
// throws when it finds, say, a text where a number belongs. A JSON null counts as present, so it
// throws too and does not mean "use the default".
template <typename T> void take(const nlohmann::json& object, const char* key, T& into) {
    if (object.contains(key)) into = object.at(key).get<T>();
}

void takePath(const nlohmann::json& object, const char* key, std::filesystem::path& into) {
    if (object.contains(key)) into = object.at(key).get<std::string>();
}

} // namespace

BackendConfig BackendConfig::fromJson(const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("the configuration is not a JSON object");
    BackendConfig config;
    config.remoteConfig = defaultRemoteConfig();
    config.staticDataVersions = nlohmann::json::object();
    config.acceptedVersions = defaultAcceptedVersions();
    take(object, "host", config.host);
    take(object, "port", config.port);
    takePath(object, "dataFolder", config.dataFolder);
    takePath(object, "certificate", config.certificate);
    takePath(object, "privateKey", config.privateKey);
    takePath(object, "matchServerPublicKey", config.matchServerPublicKey);
    takePath(object, "storePublicKey", config.storePublicKey);
    take(object, "postgres", config.postgres);
    takePath(object, "seasonPassTable", config.seasonPassTable);
    takePath(object, "recordRequests", config.recordRequests);
    take(object, "allowTestAccounts", config.allowTestAccounts);
    take(object, "testClock", config.testClock);
    take(object, "fleetAddress", config.fleetAddress);
    take(object, "computerOpponents", config.computerOpponents);
    take(object, "computerOpponentAfterSeconds", config.computerOpponentAfterSeconds);
    take(object, "tokenLifetimeSeconds", config.tokenLifetimeSeconds);
    take(object, "chatPort", config.chatPort);
    take(object, "chatCredentialSeconds", config.chatCredentialSeconds);
    take(object, "threads", config.threads);
    // Merged key by key: a file giving only "MatchTime" still gets "MatchTutorial" from the
    // defaults. The two members below are replaced whole instead, so an "acceptedVersions" with
    // only "Android" leaves no "IOS" list.
    if (object.contains("remoteConfig")) config.remoteConfig.update(object.at("remoteConfig"));
    if (object.contains("staticDataVersions")) config.staticDataVersions = object.at("staticDataVersions");
    if (object.contains("acceptedVersions")) config.acceptedVersions = object.at("acceptedVersions");
    take(object, "seasonFinishTime", config.seasonFinishTime);
    take(object, "seasonEndTime", config.seasonEndTime);
    if (object.contains("exchangeChallenges"))
        config.exchangeChallenges = checkedExchangeChallenges(object.at("exchangeChallenges"));
    // The range checks run after every member is laid over, so they see the values that will be
    // used.
    if (config.computerOpponentAfterSeconds < 0)
        throw std::runtime_error("computerOpponentAfterSeconds must be 0 (never) or more");
    if (config.threads < 1) throw std::runtime_error("threads must be at least 1");
    if (config.tokenLifetimeSeconds < 1) throw std::runtime_error("tokenLifetimeSeconds must be at least 1");
    if (config.chatPort < 0 || config.chatPort > 65535) throw std::runtime_error("chatPort must be 0 (none) to 65535");
    if (config.chatCredentialSeconds < 1) throw std::runtime_error("chatCredentialSeconds must be at least 1");
    return config;
}

BackendConfig BackendConfig::fromFile(const std::filesystem::path& file) {
    // The false turns off parse exceptions; bad text gives a discarded value, which the next line
    // turns into an error that names the file.
    const nlohmann::json object = nlohmann::json::parse(readTextFile(file), nullptr, false);
    if (object.is_discarded()) throw std::runtime_error(file.string() + ": not valid JSON");
    try {
        return fromJson(object);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// The order matters: the season's end and the default challenges are derived from the finish time,
// so that is settled first. With nowMs 1,000,000 and both times 0, the finish becomes
// 2,593,000,000 and the end 2,679,400,000. Thirty days in milliseconds exceed a 32-bit int, hence
// the LL.
void BackendConfig::completeDefaults(std::int64_t nowMs) {
    if (certificate.empty()) certificate = dataFolder / "tls" / "server.pem";
    if (privateKey.empty()) privateKey = dataFolder / "tls" / "server.key";
    if (seasonFinishTime == 0) seasonFinishTime = nowMs + 30LL * 24 * 3600 * 1000;
    if (seasonEndTime == 0) seasonEndTime = seasonFinishTime + 24LL * 3600 * 1000;
    if (exchangeChallenges.is_null()) exchangeChallenges = defaultExchangeChallenges(seasonFinishTime);
}

} // namespace backend
