/*
 * Turns each match event into one signed HTTP post and one result. The public calls differ only in
 * endpoint, claims and body; usersClaims builds the part of the claims they share, and Call signs,
 * sends and judges the answer. Expected failures come back in the result's fields, which callers
 * read to tell an unreachable backend from a refusal.
 */
#include "net/server/ServerBackendCalls.h"

#include "net/hosting/HttpPost.h"

namespace net::server {

using nlohmann::json;

// An empty away user either leaves "awayUID" out or, when the flag is set, sends it as null;
// "away" is present in both cases, as an empty string.
json ServerBackendCalls::usersClaims(const MatchUsers& users, bool awayNullWhenBot) const {
    json claims = json::object();
    claims["homeUID"] = users.home;
    if (!users.away.empty()) claims["awayUID"] = users.away;
    else if (awayNullWhenBot) claims["awayUID"] = nullptr;
    claims["home"] = users.home;
    claims["away"] = users.away;
    if (!users.matchId.empty()) claims["matchId"] = users.matchId;
    if (users.againstComputer) claims["isBot"] = true;
    return claims;
}

ServerCallResult ServerBackendCalls::Call(const std::string& endpoint, const json& claims, const json& body) const {
    ServerCallResult result;
    std::string token;
    try {
        // A signing failure returns before anything is sent, with status 0 and reached false, so
        // it looks to callers like a backend that did not answer.
        token = SignServerToken(config_.privateKeyPem, config_.issuer, claims, UnixSecondsNow());
    } catch (const std::exception& e) {
        result.error = e.what();
        return result;
    }
    hosting::HttpRequest request;
    request.url = config_.baseAddress + endpoint;
    request.body = body.dump(2);
    request.headers = {"Authorization: Bearer " + token};
    request.caFile = config_.caFile;
    request.timeoutMs = config_.timeoutMs;
    const hosting::HttpReply reply = hosting::SendHttp(request);
    result.status = reply.status;
    result.reached = reply.status != 0;
    if (!result.reached) {
        result.error = "Failed server call : " + endpoint + " (" + reply.error + ")";
        return result;
    }
    result.reply = json::parse(reply.body, nullptr, false);
    if (result.reply.is_discarded() || !result.reply.is_object()) {
        // The discarded value is replaced by null, so callers can test the reply with is_null or
        // is_object; status and reached keep what the backend answered.
        result.reply = nullptr;
        result.error = "Failed server call : " + endpoint + " (the reply is no JSON object)";
        return result;
    }
    // When "success" is present it alone decides, and only a boolean true passes; "code" 200
    // counts only in a reply without it.
    const bool success = result.reply.contains("success") ? result.reply["success"] == true
                                                          : result.reply.value("code", 0) == 200;
    result.ok = reply.ok() && success;
    if (!result.ok) result.error = endpoint + " refused: " + result.reply.value("error", std::string("no reason given"));
    return result;
}

ServerCallResult ServerBackendCalls::PreMatch(const MatchUsers& users, bool isBot) const {
    return Call("GVXPreMatch", usersClaims(users, false), json{{"isBot", isBot}});
}

ServerCallResult ServerBackendCalls::Substitute(const MatchUsers& users, const std::string& substitutingUid,
                                                const std::vector<int>& playerIds) const {
    json claims = usersClaims(users, false);
    // Replaces the home user's id with that of the user who substitutes, which may be the away
    // user; "home" and "away" still name the real sides.
    claims["homeUID"] = substitutingUid;
    return Call("GVXMatchSubstitute", claims, json{{"uid", substitutingUid}, {"playerIDs", playerIds}});
}

ServerCallResult ServerBackendCalls::MatchEnd(const MatchUsers& users, const json& body) const {
    return Call("GVXMatchEnd", usersClaims(users, true), body);
}

ServerCallResult ServerBackendCalls::MatchFailure(const MatchUsers& users, const std::string& reason,
                                                  const json& body) const {
    json claims = json{{"reason", reason}};
    // Held in a variable because items() refers to the object it walks, and a temporary would be
    // gone before the loop body ran.
    const json named = usersClaims(users, false);
    for (auto& [key, value] : named.items()) claims[key] = value;
    json withReason = body;
    withReason["reason"] = reason;
    return Call("GVXMatchFailure", claims, withReason);
}

}  // namespace net::server
