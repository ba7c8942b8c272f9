/*
 * Signs and checks RS256 tokens by passing claims between nlohmann JSON and libjwt as JSON text.
 * Signing throws on failure, while checking returns nothing and a reason. Both hold the libjwt
 * token in an owning pointer, so early exits free it.
 */
#include "net/token/Rs256Token.h"

#include <jwt.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace net::token {
namespace {

struct JwtDeleter {
    void operator()(jwt_t* jwt) const { jwt_free(jwt); }
};
using JwtPtr = std::unique_ptr<jwt_t, JwtDeleter>;

const unsigned char* KeyBytes(const std::string& pem) { return reinterpret_cast<const unsigned char*>(pem.data()); }

}  // namespace

std::string SignRs256(const nlohmann::json& claims, const std::string& privateKeyPem) {
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0) throw std::runtime_error("cannot create a token");
    JwtPtr jwt(raw);
    const std::string grants = claims.dump();
    if (jwt_add_grants_json(jwt.get(), grants.c_str()) != 0) throw std::runtime_error("cannot add the token's claims");
    if (jwt_set_alg(jwt.get(), JWT_ALG_RS256, KeyBytes(privateKeyPem), static_cast<int>(privateKeyPem.size())) != 0)
        throw std::runtime_error("cannot use the signing key");
    // The key is first parsed here, hence the hint in the error. The returned text is malloc
    // memory, freed once copied.
    char* encoded = jwt_encode_str(jwt.get());
    if (!encoded) throw std::runtime_error("cannot sign the token (is the key an RSA private key?)");
    std::string token(encoded);
    std::free(encoded);
    return token;
}

std::optional<nlohmann::json> VerifyRs256(const std::string& token, const std::string& publicKeyPem,
                                          std::int64_t nowSeconds, std::string& why) {
    if (token.empty()) {
        why = "no token";
        return std::nullopt;
    }
    if (publicKeyPem.empty()) {
        why = "no key to check the token with";
        return std::nullopt;
    }
    jwt_t* raw = nullptr;
    const int rc = jwt_decode(&raw, token.c_str(), KeyBytes(publicKeyPem), static_cast<int>(publicKeyPem.size()));
    // Takes ownership before rc is looked at, so each return below frees the token.
    JwtPtr jwt(raw);
    if (rc != 0 || !jwt) {
        why = "token signature is not valid";
        return std::nullopt;
    }
    // The algorithm is named by the token's own header, so a successful decode alone does not
    // prove RS256.
    if (jwt_get_alg(jwt.get()) != JWT_ALG_RS256) {
        why = "token is not signed with RS256";
        return std::nullopt;
    }
    char* grants = jwt_get_grants_json(jwt.get(), nullptr);
    if (!grants) {
        why = "token has no claims";
        return std::nullopt;
    }
    // With exceptions off, unreadable text gives a discarded value, which is not an object and
    // fails the next check.
    nlohmann::json claims = nlohmann::json::parse(grants, nullptr, false);
    std::free(grants);
    if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) {
        why = "token has no expiry";
        return std::nullopt;
    }
    // The token is refused from the second exp itself: with exp 4600, 4599 passes and 4600 does
    // not.
    if (claims["exp"].get<std::int64_t>() <= nowSeconds) {
        why = "token has expired";
        return std::nullopt;
    }
    return claims;
}

}  // namespace net::token
