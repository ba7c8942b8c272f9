#pragma once
// A member's chat credential as the backend grants it: the signed user
// token and the user's seed, in the chat server's credentials text form
// (the two between their marker lines). The game keeps it as the clan's
// chat access token, signs the server's log-in nonce with the seed and
// reads from the token whom it authorises and until when.
#include "clans/credentials/NKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clans {

struct ChatCredential {
    std::string userToken; // the signed user token
    std::string userSeed;  // the user key's seed: secret

    // The credentials text of the two.
    std::string Text() const;
    // The credential of a credentials text, or nothing when the text lacks
    // either part or its seed is not a user seed.
    static std::optional<ChatCredential> Parse(std::string_view text);

    // Whom the token authorises (its "name"), or empty when unreadable.
    std::string AuthorisedId() const;
    // When it expires (seconds after the epoch; 0: never or unreadable).
    std::int64_t ExpiresAtSeconds() const;
};

} // namespace clans
