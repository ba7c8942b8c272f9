#pragma once
// RS256-signed JSON web tokens, in one place for every program that signs or
// checks them: the backend issues identity tokens and checks the match
// server's bearer tokens; the match server signs its bearer tokens and
// checks its joining users' identity tokens. A token is signed with an RSA
// private key (PEM) and checked with the matching public key.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace net::token {

// Signs the claims (a JSON object of texts and integers) with the PEM
// private key. Throws std::runtime_error when the claims cannot be added or
// the key cannot be used.
std::string SignRs256(const nlohmann::json& claims, const std::string& privateKeyPem);

// The token's claims when it is an RS256 token signed by the key, carries an
// integer "exp" and has not expired at `nowSeconds`; otherwise nothing, with
// the reason in `why`. An empty token or key is refused, and so is a token
// of any other algorithm, also one whose signature would check with the
// key's bytes as a shared secret.
std::optional<nlohmann::json> VerifyRs256(const std::string& token, const std::string& publicKeyPem,
                                          std::int64_t nowSeconds, std::string& why);

}  // namespace net::token
