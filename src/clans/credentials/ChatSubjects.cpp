/*
 * Derives a clan's subject, stream and chat id names from the clan id and member id, and takes
 * such names apart again. The constructor checks both ids once, and the name builders then join
 * them without further checks; the fields are public, so code that changes them must keep to the
 * same rules. The rights and stream lists are put together from the same builders, which keeps
 * what is granted in step with what is published. The free functions go the other way and answer
 * with an empty string or nothing when a text does not fit.
 */
#include "clans/credentials/ChatSubjects.h"

#include <stdexcept>

namespace clans {
namespace {

std::string Clan(std::int64_t id) { return "clan" + std::to_string(id); }

} // namespace

// Dots separate the parts of a subject, and '*' and '>' are wildcards, so an id holding one of
// them would change which subjects a name covers. An id of 128 characters passes and one of 129
// does not.
bool IsSubjectSafeId(std::string_view uid) {
    if (uid.empty() || uid.size() > 128) return false;
    for (char c : uid) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

ChatSubjects::ChatSubjects(std::int64_t clan, std::string member) : clanId(clan), uid(std::move(member)) {
    if (clanId < 0) throw std::invalid_argument("a clan id is not negative");
    // "_backend" consists of allowed characters, so it needs its own test to keep a member from
    // taking the backend's sender name. The test reads uid because the parameter has already been
    // moved from.
    if (!IsSubjectSafeId(uid) || uid == kBackendSender)
        throw std::invalid_argument("a member id of letters, digits, '-' and '_'");
}

std::string ChatSubjects::chatChannel() const { return Clan(clanId) + ".chat"; }
std::string ChatSubjects::eventsChannel() const { return Clan(clanId) + ".events"; }
std::string ChatSubjects::friendliesChannel() const { return Clan(clanId) + ".friendlies"; }
std::string ChatSubjects::ownChat() const { return chatChannel() + "." + uid; }
std::string ChatSubjects::backendSubject(const std::string& channel) const {
    return channel + "." + std::string(kBackendSender);
}
std::string ChatSubjects::ownAction() const { return Clan(clanId) + ".action." + uid; }
std::string ChatSubjects::ownPresence() const { return Clan(clanId) + ".presence." + uid; }
std::string ChatSubjects::ownMember() const { return Clan(clanId) + ".member." + uid; }
// The uid is joined with an underscore and not a dot, so it is part of the first subject part, and
// the ".>" in the subscribe rights covers this member's replies alone.
std::string ChatSubjects::inboxPrefix() const { return "_INBOX_" + uid; }
// Stream names may not contain dots, hence the different form from the subjects.
std::string ChatSubjects::historyStream() const { return "CLAN" + std::to_string(clanId) + "_HISTORY"; }
std::string ChatSubjects::memberStream() const { return "CLAN" + std::to_string(clanId) + "_MEMBERS"; }
std::string ChatSubjects::chatId() const { return Clan(clanId) + "." + uid; }

std::vector<std::string> ChatSubjects::historySubjects() const {
    return {chatChannel() + ".*", Clan(clanId) + ".action.*", eventsChannel() + ".*", friendliesChannel() + ".*"};
}

// These share no subject with historySubjects; the server refuses streams whose subjects overlap.
std::vector<std::string> ChatSubjects::memberSubjects() const {
    return {Clan(clanId) + ".presence.*", Clan(clanId) + ".member.*"};
}

// The events and friendlies subjects are absent here, so a member can read those channels but not
// publish on them.
std::vector<std::string> ChatSubjects::memberPublishRights() const {
    return {ownChat(), ownAction(), ownPresence(), ownMember(),
            "$JS.API.DIRECT.GET." + historyStream(), "$JS.API.DIRECT.GET." + memberStream(),
            "$JS.API.STREAM.INFO." + historyStream(), "$JS.API.STREAM.INFO." + memberStream()};
}

std::vector<std::string> ChatSubjects::memberSubscribeRights() const {
    return {chatChannel() + ".*", Clan(clanId) + ".action.*", Clan(clanId) + ".presence.*",
            Clan(clanId) + ".member.*", eventsChannel() + ".*", friendliesChannel() + ".*", inboxPrefix() + ".>"};
}

std::string ChannelOfSubject(std::string_view subject) {
    const std::size_t first = subject.find('.');
    if (first == std::string_view::npos || subject.substr(0, 4) != "clan") return {};
    const std::size_t second = subject.find('.', first + 1);
    if (second == std::string_view::npos) return {};
    // For "clan7.chat.abc" the dots are at 5 and 10, so the first 10 characters, "clan7.chat", are
    // the channel.
    return std::string(subject.substr(0, second));
}

std::string MemberOfSubject(std::string_view subject) {
    const std::size_t first = subject.find('.');
    if (first == std::string_view::npos) return {};
    const std::size_t second = subject.find('.', first + 1);
    if (second == std::string_view::npos) return {};
    // Everything after the second dot is taken, so a subject with a fourth part leaves a dot in
    // the member and gives an empty result.
    const std::string_view member = subject.substr(second + 1);
    if (member == kBackendSender) return std::string(member);
    return IsSubjectSafeId(member) ? std::string(member) : std::string();
}

} // namespace clans

namespace clans {

std::optional<ChatId> ParseChatId(std::string_view chatId) {
    if (chatId.substr(0, 4) != "clan") return std::nullopt;
    std::size_t at = 4;
    std::int64_t clan = 0;
    while (at < chatId.size() && chatId[at] >= '0' && chatId[at] <= '9') {
        // Checked before each further digit, this keeps the number at or below 1000000000009, far
        // from overflowing.
        if (clan > 100000000000LL) return std::nullopt;
        clan = clan * 10 + (chatId[at] - '0');
        ++at;
    }
    // Refuses "clan.abc" for having no digits and "clan42" for having no dot; "clan42.abc" arrives
    // here with clan 42 and at 6, so the uid starts at 7.
    if (at == 4 || at >= chatId.size() || chatId[at] != '.') return std::nullopt;
    const std::string_view uid = chatId.substr(at + 1);
    if (!IsSubjectSafeId(uid) || uid == kBackendSender) return std::nullopt;
    return ChatId{clan, std::string(uid)};
}

} // namespace clans
