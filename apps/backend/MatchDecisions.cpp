#include "MatchDecisions.h"

#include "RequestFields.h"

#include <utility>

namespace backend {
namespace {

using nlohmann::json;

constexpr const char* kDecisionFact = "match-decision:";

// The claim's text, or empty.
std::string claimText(const CallContext& call, const char* key) {
    const auto found = call.claims.find(key);
    return found != call.claims.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Keeps the decision of the match the server's token names. Only a match
// with a game session ("matchId") is kept: that is what the clients know
// it by. It runs inside the request's transaction, after the end or the
// failure has been applied and the match marked ended, so it is kept with
// them or not at all.
void keepDecision(CallContext& call, json decision) {
    const std::string match = claimText(call, "matchId");
    if (match.empty()) return;
    decision["home"] = claimText(call, "home");
    decision["away"] = claimText(call, "away");
    call.state.store->keepFact(kDecisionFact + match, decision.dump());
}

// Has the named endpoint keep its decision after it has done its own work.
void decideAfter(EndpointTable& table, const char* name, json (*decide)(const CallContext&, const json& answer)) {
    const auto found = table.find(name);
    if (found == table.end()) return;
    auto own = std::move(found->second.handle);
    found->second.handle = [own = std::move(own), decide](CallContext& call) {
        json answer = own(call);
        keepDecision(call, decide(call, answer));
        return answer;
    };
}

// Played: each user's rewards as settled (the end's reply).
json played(const CallContext&, const json& answer) {
    const json data = answer.is_object() ? answer.value("resultData", json::object()) : json::object();
    return {{"outcome", "played"},
            {"homeRewards", data.value("homeRewards", json())},
            {"awayRewards", data.value("awayRewards", json())}};
}

// Failed: counted for nobody, with the server's (or the fleet's) reason.
json failed(const CallContext& call, const json&) {
    const auto reason = call.body.find("reason");
    return {{"outcome", "failed"},
            {"reason", reason != call.body.end() && reason->is_string() ? reason->get<std::string>() : std::string()}};
}

// The caller's view of the decision: the outcome, a failure's reason and
// the caller's own rewards. A match that is not decided, or is not the
// caller's, is answered alike: not decided.
json readDecision(CallContext& call) {
    const std::string match = textField(call.body, "gameSessionId");
    const auto fact = match.empty() ? std::nullopt : call.state.store->fact(kDecisionFact + match);
    const json decision = fact ? json::parse(*fact, nullptr, false) : json();
    if (!decision.is_object()) return {{"decided", false}};
    const bool home = decision.value("home", std::string()) == call.uid;
    const bool away = !home && decision.value("away", std::string()) == call.uid;
    if (!home && !away) return {{"decided", false}};
    json answer = {{"decided", true},
                   {"gameSessionId", match},
                   {"outcome", decision.value("outcome", std::string())},
                   {"side", home ? "home" : "away"}};
    if (decision.contains("reason")) answer["reason"] = decision["reason"];
    const json rewards = decision.value(home ? "homeRewards" : "awayRewards", json());
    answer["rewards"] = rewards;
    return answer;
}

} // namespace

void addMatchDecisionEndpoints(EndpointTable& table) {
    decideAfter(table, "GVXMatchEnd", played);
    decideAfter(table, "GVXMatchFailure", failed);
    table["GetMatchDecision"] = {false, Access::User, false, readDecision};
}

} // namespace backend
