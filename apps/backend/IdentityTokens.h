#pragma once
// The identity tokens of the backend's anonymous device sign-in: RS256 JWTs
// with issuer "matchday-backend", the user's id as subject, issued-at and
// expiry; signed with the service's own key (made in its data folder on
// first start) and checked on every user request.
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

inline constexpr const char* kIdentityIssuer = "matchday-backend";

std::string issueIdentityToken(const std::string& privateKeyPem, const std::string& uid, std::int64_t nowSeconds,
                               std::int64_t lifetimeSeconds);

// The token's subject when it is an identity token of this key that has not
// expired; otherwise nothing, with the reason in `why`.
std::optional<std::string> identitySubject(const std::string& publicKeyPem, const std::string& token,
                                           std::int64_t nowSeconds, std::string& why);

} // namespace backend
