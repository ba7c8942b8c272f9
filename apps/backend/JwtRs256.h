#pragma once
// The backend's names for the RS256 token functions it shares with the match
// server (net/token/Rs256Token.h): signing a set of claims with an RSA
// private key, and verifying a token with the matching public key. Both the
// identity tokens the backend issues and the match server's bearer tokens
// are of this kind; the tests sign their own with it too.
#include "net/token/Rs256Token.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

// Signs the claims (a JSON object of texts and integers) with the PEM private key.
inline std::string signRs256(const nlohmann::json& claims, const std::string& privateKeyPem) {
    return net::token::SignRs256(claims, privateKeyPem);
}

// The token's claims when it is an RS256 token signed by the key, carries an
// integer "exp" and has not expired at `nowSeconds`; otherwise nothing, with
// the reason in `why`. Tokens of any other algorithm are refused, also when
// their signature would check with the key's bytes as a shared secret.
inline std::optional<nlohmann::json> verifyRs256(const std::string& token, const std::string& publicKeyPem,
                                                 std::int64_t nowSeconds, std::string& why) {
    return net::token::VerifyRs256(token, publicKeyPem, nowSeconds, why);
}

} // namespace backend
