#pragma once
// The signed tokens of the chat server's decentralised log-in: an operator
// vouches for accounts, an account for its users, each claim set signed
// with the issuer's Ed25519 key ("ed25519-nkey" tokens in the compact
// three-part form). A user token carries the user's rights: the subjects it
// may publish and subscribe to, and when it expires.
#include "clans/credentials/NKey.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clans {

struct ChatUserRights {
    std::string name;                     // who the user is (the chat id of the member)
    std::vector<std::string> publish;     // subjects it may publish on
    std::vector<std::string> subscribe;   // subjects it may subscribe to
    std::int64_t expiresAtSeconds = 0;    // seconds after the epoch; 0: never
};

// The token of the claims, issued and signed by the issuer key at the given
// time (seconds after the epoch); "iss", "iat" and "jti" are filled in.
std::string SignChatClaims(const NKey& issuer, nlohmann::json claims, std::int64_t nowSeconds);

// The claim sets of the three kinds.
nlohmann::json OperatorClaims(const NKey& operatorKey, const std::string& name, const std::string& systemAccount);
// An account with or without the stream store (history and member data).
nlohmann::json AccountClaims(const std::string& accountPublicKey, const std::string& name, bool streams);
nlohmann::json UserClaims(const std::string& userPublicKey, const ChatUserRights& rights);

// The claims of a token, unverified, or nothing when the text is not a
// token of three parts with JSON claims.
std::optional<nlohmann::json> ReadChatClaims(std::string_view token);
// Whether the token is signed by the public key its "iss" names.
bool ChatTokenSignedByIssuer(std::string_view token);

} // namespace clans
