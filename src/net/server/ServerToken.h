#pragma once
// The match server's bearer token for its backend calls: an RS256 JSON web
// token signed with the server's own private key, which exists only in the
// server's configuration (never in a client). Each call signs a fresh token
// valid for one hour. The fixed claims (issuer, subject, audience) come
// from configuration; the users of the match are named twice, as "homeUID"
// and "awayUID" and as "home" and "away", the names the backend checks.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace net::server {

inline constexpr std::int64_t kServerTokenLifetimeSeconds = 3600;

struct ServerTokenIssuer {
    std::string issuer = "matchday-match-server";
    std::string subject = "match-server@matchday.local";
    std::string audience = "https://localhost/";
};

// Signs a token at `nowSeconds` for the given caller claims (an object; null
// adds nothing). Throws std::runtime_error when the key cannot be used.
std::string SignServerToken(const std::string& privateKeyPem, const ServerTokenIssuer& issuer,
                            const nlohmann::json& callerClaims, std::int64_t nowSeconds);

// The claims of an RS256 token signed by the key and not expired at
// `nowSeconds`, else nothing with the reason in `why`. Tokens of any other
// algorithm are refused. The match server checks its joining users'
// identity tokens with this (the backend's public identity key).
std::optional<nlohmann::json> VerifyRs256Token(const std::string& token, const std::string& publicKeyPem,
                                               std::int64_t nowSeconds, std::string& why);

std::int64_t UnixSecondsNow();

}  // namespace net::server
