#pragma once
// The match server's bearer tokens for the server-role endpoints: RS256
// JWTs signed with the match server's private key (which only the match
// server holds; the backend has the public half from its configuration),
// naming the match's users in "home" and "away", valid for at most one hour
// from their "iat". A match against the computer is one the token marks
// with "isBot": true; it names the home user only (its "away" is missing,
// empty or null, as is its "awayUID").
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

inline constexpr std::int64_t kMatchServerTokenLifetimeSeconds = 3600;

// Whether verified claims mark a match against the computer.
bool againstComputer(const nlohmann::json& claims);

// The claims of a valid match-server token, or nothing with the reason in `why`.
std::optional<nlohmann::json> matchServerClaims(const std::string& publicKeyPem, const std::string& token,
                                                std::int64_t nowSeconds, std::string& why);

} // namespace backend
