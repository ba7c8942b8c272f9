/*
 * Turns a bearer token into claims in one pass: signature check first, then issue time and
 * lifetime, then the users named. The first failing check writes its reason to `why` and ends the
 * pass with nothing.
 */
#include "MatchServerTokens.h"

#include "JwtRs256.h"

namespace backend {
namespace {

bool isUserId(const nlohmann::json& claims, const char* key) {
    // The order matters: operator[] on a const object is undefined for a missing key, and
    // get<std::string>() throws on a non-string.
    return claims.contains(key) && claims[key].is_string() && !claims[key].get<std::string>().empty();
}

} // namespace

bool againstComputer(const nlohmann::json& claims) {
    // Only the JSON boolean true counts; 1 or "true" leaves it a match between two users, which
    // needs "away".
    return claims.is_object() && claims.contains("isBot") && claims["isBot"] == true;
}

std::optional<nlohmann::json> matchServerClaims(const std::string& publicKeyPem, const std::string& token,
                                                std::int64_t nowSeconds, std::string& why) {
    auto claims = verifyRs256(token, publicKeyPem, nowSeconds, why);
    if (!claims) return std::nullopt;
    if (!claims->contains("iat") || !(*claims)["iat"].is_number_integer()) {
        why = "token has no issue time";
        return std::nullopt;
    }
    const std::int64_t issued = (*claims)["iat"].get<std::int64_t>();
    // Measured from "iat", not from now: issued at 1000, an "exp" of 4600 passes and 4601 is
    // refused.
    if ((*claims)["exp"].get<std::int64_t>() - issued > kMatchServerTokenLifetimeSeconds) {
        why = "token is valid for longer than one hour";
        return std::nullopt;
    }
    // An "iat" up to 60 seconds ahead of this clock is accepted.
    if (issued > nowSeconds + 60) {
        why = "token is issued in the future";
        return std::nullopt;
    }
    if (!isUserId(*claims, "home")) {
        why = "token does not name the home user";
        return std::nullopt;
    }
    if (againstComputer(*claims)) {
        // The computer side is no user: the token must name none for it.
        const auto named = [&](const char* key) {
            // Stricter than a negated isUserId: a non-string such as 0 also counts as naming
            // someone.
            return claims->contains(key) && !(*claims)[key].is_null() && (*claims)[key] != "";
        };
        if (named("away") || named("awayUID")) {
            why = "a token for a match against the computer names an away user";
            return std::nullopt;
        }
    } else if (!isUserId(*claims, "away")) {
        why = "token does not name the home and away users";
        return std::nullopt;
    }
    return claims;
}

} // namespace backend
