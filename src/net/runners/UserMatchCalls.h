#pragma once
// The calls a match played inside the client makes to the backend, as the
// signed-in user with the user's own identity token: "StartOfflineMatch"
// opens the user's match (its id), "SubmitOfflineMatchResult" reports its
// score once. The client holds no key of the match server and never makes
// the match server's calls. Both block: call them off the main thread.
#include <nlohmann/json.hpp>

#include <string>

namespace ME {

struct UserCallResult {
    bool ok = false;        // the backend took the call ("success" true)
    std::string error;      // why not: the exchange's error or the backend's refusal
    std::string replyText;  // the reply as it came
    nlohmann::json reply;   // the parsed reply, or null
};

class UserMatchCalls {
public:
    // `simulated`: a made-up result follows (the developer tester); the
    // backend opens such a match for test accounts only.
    static UserCallResult StartOfflineMatch(bool simulated = false);
    // The body holds "matchId", "homeGoals", "awayGoals" and "opponentName";
    // `extra` members (the players map) follow them, in their order.
    static UserCallResult SubmitOfflineMatchResult(const std::string& matchId, int homeGoals, int awayGoals,
                                                   const std::string& opponentName,
                                                   const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());
    // One call to a user-level endpoint with the identity fields added; the
    // body's members are sent in their order.
    static UserCallResult Post(const std::string& endpoint, nlohmann::ordered_json body);
};

}  // namespace ME
