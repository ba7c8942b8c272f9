/*
 * Reports a match's start and result to the backend and sorts each reply into success or an error
 * text. StartOfflineMatch and SubmitOfflineMatchResult only shape the body and, for the start,
 * check the reply; Post adds the identity, makes the request and judges the outcome. The caller
 * must keep the match id from the start reply, because the result call needs it.
 */
#include "net/runners/UserMatchCalls.h"

#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/core/Constants.h"

namespace ME {

UserCallResult UserMatchCalls::Post(const std::string& endpoint, nlohmann::ordered_json body) {
    UserCallResult result;
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) {
        result.error = "no signed-in user";
        return result;
    }
    const auto config = GVX::BackendConfig::Get();
    // Written after the caller's members, so a body member with one of these names is overwritten.
    body["uid"] = user->uid;
    body["token"] = FirebaseControllerAuthentication::GetFirebaseToken();
    body["platform"] = Constants::ASSET_BUNDLE_BUILD_TYPE;
    body["version"] = config.appVersion;
    body["authtype"] = "Firebase";
    body["applicationidentifier"] = config.applicationIdentifier;
    GVX::HttpRequest request;
    request.method = "POST";
    request.url = config.mainBaseAddress + endpoint;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = config.requestTimeout;
    request.caFile = config.caFile;
    const GVX::HttpOutcome outcome = GVX::HttpExchange::Perform(request);
    result.replyText = outcome.body;
    result.reply = nlohmann::json::parse(outcome.body, nullptr, false);
    // A reply that is no JSON becomes null, so the object checks below simply fail on it;
    // replyText still holds the raw text.
    if (result.reply.is_discarded()) result.reply = nullptr;
    const bool success = result.reply.is_object() && result.reply.value("success", false) == true;
    if (outcome.error.empty() && success) {
        result.ok = true;
        return result;
    }
    // The backend's own words come first, then the exchange's error, then a general text naming
    // the endpoint.
    if (result.reply.is_object() && result.reply.contains("error") && result.reply["error"].is_string())
        result.error = result.reply["error"].get<std::string>();
    else if (!outcome.error.empty())
        result.error = outcome.error;
    else
        result.error = endpoint + ": the reply is no success";
    return result;
}

UserCallResult UserMatchCalls::StartOfflineMatch(bool simulated) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (simulated) body["simulated"] = true;
    UserCallResult result = Post("StartOfflineMatch", std::move(body));
    // A success without a text id is turned into a failure, so callers may read matchId whenever
    // ok is true.
    if (result.ok && !(result.reply.contains("matchId") && result.reply["matchId"].is_string())) {
        result.ok = false;
        result.error = "StartOfflineMatch: the reply holds no match id";
    }
    return result;
}

UserCallResult UserMatchCalls::SubmitOfflineMatchResult(const std::string& matchId, int homeGoals, int awayGoals,
                                                        const std::string& opponentName,
                                                        const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json body = {
        {"matchId", matchId}, {"homeGoals", homeGoals}, {"awayGoals", awayGoals}, {"opponentName", opponentName}};
    // A member of the same name replaces the value set above; new ones go to the end. Anything but
    // an object is ignored.
    if (extra.is_object())
        for (const auto& [key, value] : extra.items()) body[key] = value;
    return Post("SubmitOfflineMatchResult", std::move(body));
}

}  // namespace ME
