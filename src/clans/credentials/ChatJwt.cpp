/*
 * Builds the claim sets for operators, accounts and users, signs them into three-part tokens and
 * reads such tokens back. The builders leave out the issuer, issue time and token id, which
 * signing adds, so their result is not a token until it has passed through SignChatClaims.
 * Signature checking reuses the claims reader to find the issuer's key, then verifies the token's
 * text as received rather than a re-encoded copy.
 */
#include "clans/credentials/ChatJwt.h"

#include <openssl/sha.h>

namespace clans {
namespace {

const std::string kHeader = R"({"typ":"JWT","alg":"ed25519-nkey"})";

std::string Sha256Base32(const std::string& text) {
    std::vector<std::uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Base32Encode(digest);
}

// Starting from an explicit array makes an empty list come out as [] and not as null.
nlohmann::json SubjectList(const std::vector<std::string>& subjects) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& s : subjects) list.push_back(s);
    return list;
}

} // namespace

std::string SignChatClaims(const NKey& issuer, nlohmann::json claims, std::int64_t nowSeconds) {
    claims["iss"] = issuer.publicKey();
    claims["iat"] = nowSeconds;
    // The id is a hash of the claims with the id itself blank, so it must be computed after the
    // issuer and time are set. The same claims, key and second therefore give the same id, since
    // the JSON object writes its keys in sorted order.
    claims["jti"] = "";
    claims["jti"] = Sha256Base32(claims.dump());
    const std::string signingInput = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(claims.dump());
    // The signature covers the encoded text including the dot, so nothing in either part may
    // change after this point.
    const std::vector<std::uint8_t> signature = issuer.Sign(signingInput);
    return signingInput + "." +
           Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(signature.data()), signature.size()));
}

nlohmann::json OperatorClaims(const NKey& operatorKey, const std::string& name, const std::string& systemAccount) {
    nlohmann::json nats = {{"type", "operator"}, {"version", 2}};
    if (!systemAccount.empty()) nats["system_account"] = systemAccount;
    return {{"sub", operatorKey.publicKey()}, {"name", name}, {"nats", nats}};
}

nlohmann::json AccountClaims(const std::string& accountPublicKey, const std::string& name, bool streams) {
    // In these limits -1 means unlimited. The storage limits are added only on request, because an
    // account without them gets no stream storage from the server.
    nlohmann::json limits = {{"subs", -1},  {"data", -1},    {"payload", -1}, {"imports", -1},
                             {"exports", -1}, {"wildcards", true}, {"conn", -1}, {"leaf", -1}};
    if (streams) {
        limits["mem_storage"] = -1;
        limits["disk_storage"] = -1;
        limits["streams"] = -1;
        limits["consumer"] = -1;
    }
    return {{"sub", accountPublicKey},
            {"name", name},
            {"nats", {{"limits", limits}, {"default_permissions", {{"pub", nlohmann::json::object()}, {"sub", nlohmann::json::object()}}},
                      {"type", "account"}, {"version", 2}}}};
}

nlohmann::json UserClaims(const std::string& userPublicKey, const ChatUserRights& rights) {
    nlohmann::json claims = {{"sub", userPublicKey},
                             {"name", rights.name},
                             {"nats", {{"pub", {{"allow", SubjectList(rights.publish)}}},
                                       {"sub", {{"allow", SubjectList(rights.subscribe)}}},
                                       {"subs", -1}, {"data", -1}, {"payload", -1},
                                       {"type", "user"}, {"version", 2}}}};
    // No expiry is expressed by leaving the claim out, which ChatCredential::ExpiresAtSeconds
    // reads back as 0.
    if (rights.expiresAtSeconds > 0) claims["exp"] = rights.expiresAtSeconds;
    return claims;
}

std::optional<nlohmann::json> ReadChatClaims(std::string_view token) {
    const std::size_t first = token.find('.');
    // A missing first dot is carried over into second, so one test covers both. For "aaa.bbb.ccc"
    // the dots are at 3 and 7, and the claims are the 3 characters from 4.
    const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    try {
        nlohmann::json claims = nlohmann::json::parse(Base64UrlDecode(token.substr(first + 1, second - first - 1)));
        // Valid JSON such as a list or a number is refused too, as the callers look claims up by
        // key.
        if (!claims.is_object()) return std::nullopt;
        return claims;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ChatTokenSignedByIssuer(std::string_view token) {
    // The last dot separates the signature from the signed text, matching how SignChatClaims joins
    // them. The key is taken from the token itself, so a true result says nothing about whether
    // that issuer is the expected one.
    const std::size_t last = token.rfind('.');
    const std::optional<nlohmann::json> claims = ReadChatClaims(token);
    if (!claims || last == std::string_view::npos || !claims->contains("iss") || !(*claims)["iss"].is_string())
        return false;
    try {
        const std::string signature = Base64UrlDecode(token.substr(last + 1));
        return NKey::Verify((*claims)["iss"].get<std::string>(), token.substr(0, last),
                            std::vector<std::uint8_t>(signature.begin(), signature.end()));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace clans
