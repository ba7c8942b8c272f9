#pragma once
// The match server's four calls to the backend (pre-match, substitution,
// end of match, match failure), each authorised by a freshly signed server
// token (ServerToken.h) and posted as JSON with a time-out. A call counts as
// done only when the backend answered with a success status, a JSON object
// and "success" true: a refusal (a substitution the backend does not take,
// a match that has ended) is reported as one.
#include "net/server/ServerToken.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace net::server {

struct ServerBackendConfig {
    std::string baseAddress;    // "https://localhost:<port>/"
    std::string caFile;         // the only CA trusted
    std::string privateKeyPem;  // the server's signing key (configuration only)
    ServerTokenIssuer issuer;
    long timeoutMs = 10000;
};

struct ServerCallResult {
    bool ok = false;       // the backend took the call
    bool reached = false;  // the backend answered at all
    long status = 0;
    nlohmann::json reply;  // the parsed reply object, or null
    std::string error;
};

// The users of a match; away is empty in a match against the computer.
struct MatchUsers {
    std::string home, away, matchId;
    // The away side is the computer: the tokens say so ("isBot"), so the
    // backend takes calls that name the home user alone.
    bool againstComputer = false;
};

class ServerBackendCalls {
public:
    explicit ServerBackendCalls(ServerBackendConfig config) : config_(std::move(config)) {}

    ServerCallResult PreMatch(const MatchUsers& users, bool isBot) const;
    // `substitutingUid` is one of the match's users; the ids are those the
    // line-up change brought on.
    ServerCallResult Substitute(const MatchUsers& users, const std::string& substitutingUid,
                                const std::vector<int>& playerIds) const;
    ServerCallResult MatchEnd(const MatchUsers& users, const nlohmann::json& body) const;
    ServerCallResult MatchFailure(const MatchUsers& users, const std::string& reason, const nlohmann::json& body) const;

    // One call: `claims` after the fixed ones, `body` posted as indented JSON.
    ServerCallResult Call(const std::string& endpoint, const nlohmann::json& claims, const nlohmann::json& body) const;

private:
    nlohmann::json usersClaims(const MatchUsers& users, bool awayNullWhenBot) const;
    ServerBackendConfig config_;
};

}  // namespace net::server
