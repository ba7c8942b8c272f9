/*
 * Builds the claim set of a server token and passes it to the shared RS256 code, which also does
 * the checking.
 */
#include "net/server/ServerToken.h"

#include "net/token/Rs256Token.h"

#include <chrono>

namespace net::server {

std::int64_t UnixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string SignServerToken(const std::string& privateKeyPem, const ServerTokenIssuer& issuer,
                            const nlohmann::json& callerClaims, std::int64_t nowSeconds) {
    // A list of name and value pairs becomes a JSON object. With nowSeconds 1000 the token gets
    // iat 1000 and exp 4600.
    nlohmann::json claims = {{"exp", nowSeconds + kServerTokenLifetimeSeconds},
                             {"alg", "RS256"},
                             {"iss", issuer.issuer},
                             {"sub", issuer.subject},
                             {"aud", issuer.audience},
                             {"iat", nowSeconds}};
    // Copied last, so a caller claim named like a fixed one replaces it.
    if (callerClaims.is_object())
        for (auto& [key, value] : callerClaims.items()) claims[key] = value;
    return token::SignRs256(claims, privateKeyPem);
}

std::optional<nlohmann::json> VerifyRs256Token(const std::string& token, const std::string& publicKeyPem,
                                               std::int64_t nowSeconds, std::string& why) {
    return token::VerifyRs256(token, publicKeyPem, nowSeconds, why);
}

}  // namespace net::server
