#include "net/server/ServerToken.h"

#include <jwt.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace net::server {
namespace {

struct JwtDeleter {
    void operator()(jwt_t* jwt) const { jwt_free(jwt); }
};
using JwtPtr = std::unique_ptr<jwt_t, JwtDeleter>;

}  // namespace

std::int64_t UnixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string SignServerToken(const std::string& privateKeyPem, const ServerTokenIssuer& issuer,
                            const nlohmann::json& callerClaims, std::int64_t nowSeconds) {
    nlohmann::json claims = {{"exp", nowSeconds + kServerTokenLifetimeSeconds},
                             {"alg", "RS256"},
                             {"iss", issuer.issuer},
                             {"sub", issuer.subject},
                             {"aud", issuer.audience},
                             {"iat", nowSeconds}};
    if (callerClaims.is_object())
        for (auto& [key, value] : callerClaims.items()) claims[key] = value;
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0) throw std::runtime_error("cannot create a server token");
    JwtPtr jwt(raw);
    const std::string grants = claims.dump();
    if (jwt_add_grants_json(jwt.get(), grants.c_str()) != 0)
        throw std::runtime_error("cannot add the server token's claims");
    if (jwt_set_alg(jwt.get(), JWT_ALG_RS256, reinterpret_cast<const unsigned char*>(privateKeyPem.data()),
                    static_cast<int>(privateKeyPem.size())) != 0)
        throw std::runtime_error("cannot use the server's signing key");
    char* encoded = jwt_encode_str(jwt.get());
    if (!encoded) throw std::runtime_error("cannot sign the server token (is the key an RSA private key?)");
    std::string token(encoded);
    std::free(encoded);
    return token;
}

std::optional<nlohmann::json> VerifyRs256Token(const std::string& token, const std::string& publicKeyPem,
                                               std::int64_t nowSeconds, std::string& why) {
    if (token.empty() || publicKeyPem.empty()) {
        why = token.empty() ? "no token" : "no key to check the token with";
        return std::nullopt;
    }
    jwt_t* raw = nullptr;
    const int rc = jwt_decode(&raw, token.c_str(), reinterpret_cast<const unsigned char*>(publicKeyPem.data()),
                              static_cast<int>(publicKeyPem.size()));
    JwtPtr jwt(raw);
    if (rc != 0 || !jwt) {
        why = "token signature is not valid";
        return std::nullopt;
    }
    if (jwt_get_alg(jwt.get()) != JWT_ALG_RS256) {
        why = "token is not signed with RS256";
        return std::nullopt;
    }
    char* grants = jwt_get_grants_json(jwt.get(), nullptr);
    if (!grants) {
        why = "token has no claims";
        return std::nullopt;
    }
    nlohmann::json claims = nlohmann::json::parse(grants, nullptr, false);
    std::free(grants);
    if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) {
        why = "token has no expiry";
        return std::nullopt;
    }
    if (claims["exp"].get<std::int64_t>() <= nowSeconds) {
        why = "token has expired";
        return std::nullopt;
    }
    return claims;
}

}  // namespace net::server
