/*
 * Writes a credential as marked text and reads it back, using the same four marker lines in both
 * directions. Parsing accepts a text only when both blocks are found, the token's claims can be
 * read and the seed yields a user key. The accessors decode the token anew on each call, so they
 * follow the public fields if those change.
 */
#include "clans/credentials/ChatCredential.h"

#include "clans/credentials/ChatJwt.h"

namespace clans {
namespace {

constexpr std::string_view kTokenBegin = "-----BEGIN NATS USER JWT-----";
constexpr std::string_view kTokenEnd = "------END NATS USER JWT------";
constexpr std::string_view kSeedBegin = "-----BEGIN USER NKEY SEED-----";
constexpr std::string_view kSeedEnd = "------END USER NKEY SEED------";

// Line breaks, spaces and tabs are dropped wherever they stand, so a value wrapped over lines
// comes back in one piece: "ab\r\ncd\n" gives "abcd". A block holding nothing else counts as
// missing.
std::optional<std::string> Between(std::string_view text, std::string_view begin, std::string_view end) {
    const std::size_t start = text.find(begin);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t from = start + begin.size();
    const std::size_t stop = text.find(end, from);
    if (stop == std::string_view::npos) return std::nullopt;
    std::string inner(text.substr(from, stop - from));
    std::string trimmed;
    for (char c : inner)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') trimmed += c;
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

} // namespace

std::string ChatCredential::Text() const {
    std::string text;
    text += kTokenBegin;
    text += "\n" + userToken + "\n";
    text += kTokenEnd;
    text += "\n\n";
    text += kSeedBegin;
    text += "\n" + userSeed + "\n";
    text += kSeedEnd;
    text += "\n";
    return text;
}

std::optional<ChatCredential> ChatCredential::Parse(std::string_view text) {
    std::optional<std::string> token = Between(text, kTokenBegin, kTokenEnd);
    std::optional<std::string> seed = Between(text, kSeedBegin, kSeedEnd);
    if (!token || !seed || !ReadChatClaims(*token)) return std::nullopt;
    try {
        // A seed can be well formed and still belong to another role, so the role is checked apart
        // from the exceptions caught below.
        if (NKey::FromSeed(*seed).role() != NKeyRole::User) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return ChatCredential{*token, *seed};
}

std::string ChatCredential::AuthorisedId() const {
    const std::optional<nlohmann::json> claims = ReadChatClaims(userToken);
    // The const operator[] must not meet a missing key, so contains has to come first; the type
    // check keeps get from throwing.
    if (!claims || !claims->contains("name") || !(*claims)["name"].is_string()) return {};
    return (*claims)["name"].get<std::string>();
}

std::int64_t ChatCredential::ExpiresAtSeconds() const {
    const std::optional<nlohmann::json> claims = ReadChatClaims(userToken);
    if (!claims || !claims->contains("exp") || !(*claims)["exp"].is_number_integer()) return 0;
    return (*claims)["exp"].get<std::int64_t>();
}

} // namespace clans
