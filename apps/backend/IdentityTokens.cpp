/*
 * Issues and reads the sign-in tokens on top of the shared RS256 functions. Signature and expiry
 * are left to verifyRs256; issuer and subject are checked here.
 */
#include "IdentityTokens.h"

#include "JwtRs256.h"

namespace backend {

std::string issueIdentityToken(const std::string& privateKeyPem, const std::string& uid, std::int64_t nowSeconds,
                               std::int64_t lifetimeSeconds) {
    // Both times are in seconds, unlike the endpoints' millisecond clock.
    return signRs256({{"iss", kIdentityIssuer}, {"sub", uid}, {"iat", nowSeconds}, {"exp", nowSeconds + lifetimeSeconds}},
                     privateKeyPem);
}

std::optional<std::string> identitySubject(const std::string& publicKeyPem, const std::string& token,
                                           std::int64_t nowSeconds, std::string& why) {
    const auto claims = verifyRs256(token, publicKeyPem, nowSeconds, why);
    if (!claims) return std::nullopt;
    // A valid signature alone is not enough: a token signed with the same key under another issuer
    // is refused.
    if (claims->value("iss", std::string()) != kIdentityIssuer) {
        why = "not an identity token of this backend";
        return std::nullopt;
    }
    if (!claims->contains("sub") || !(*claims)["sub"].is_string() || (*claims)["sub"].get<std::string>().empty()) {
        why = "token names no user";
        return std::nullopt;
    }
    return (*claims)["sub"].get<std::string>();
}

} // namespace backend
