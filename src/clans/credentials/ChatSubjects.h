#pragma once
// Where a clan's traffic goes on the chat server, shared by the backend
// (which grants the rights and creates the streams) and the game (which
// publishes and subscribes). A clan's three channels are "clan<ID>.chat",
// "clan<ID>.events" and "clan<ID>.friendlies"; a message on a channel goes
// to the channel's subject for its sender, "clan<ID>.chat.<uid>", so the
// sender is the identity the server authenticated, never a name the sender
// wrote. The same holds for a member's message actions, presence and member
// data. The backend sends as "_backend" and is the only sender on the
// events and friendlies channels. A message's text is its payload; its
// metadata (JSON) and its time token travel as headers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clans {

// The sender name of the backend's own messages.
inline constexpr std::string_view kBackendSender = "_backend";
// The headers of a channel message: its metadata as JSON text, and its
// time token (100-nanosecond units after the epoch, decimal).
inline constexpr const char* kMetaHeader = "Meta";
inline constexpr const char* kTimetokenHeader = "Timetoken";

struct ChatSubjects {
    // Throws std::invalid_argument for a negative clan id or a uid that is
    // empty or holds a character other than letters, digits, '-' and '_'.
    ChatSubjects(std::int64_t clanId, std::string uid);

    std::int64_t clanId;
    std::string uid; // the member's plain id

    std::string chatChannel() const;       // clan<ID>.chat
    std::string eventsChannel() const;     // clan<ID>.events
    std::string friendliesChannel() const; // clan<ID>.friendlies

    std::string ownChat() const;     // clan<ID>.chat.<uid>
    // The subject of the backend's messages on a channel ("clan<ID>.events._backend").
    std::string backendSubject(const std::string& channel) const;
    std::string ownAction() const;   // clan<ID>.action.<uid>
    std::string ownPresence() const; // clan<ID>.presence.<uid>
    std::string ownMember() const;   // clan<ID>.member.<uid>
    std::string inboxPrefix() const; // _INBOX_<uid>: replies to this member only

    // The streams that keep the clan's history (chat lines, actions and the
    // two backend channels) and its member data and presence (the last
    // message of each member's subject).
    std::string historyStream() const; // CLAN<ID>_HISTORY
    std::string memberStream() const;  // CLAN<ID>_MEMBERS
    std::vector<std::string> historySubjects() const;
    std::vector<std::string> memberSubjects() const;

    // What a member may publish and subscribe to: his own chat, action,
    // presence and member subjects and the direct reads of the clan's two
    // streams; the clan's subjects and his own replies.
    std::vector<std::string> memberPublishRights() const;
    std::vector<std::string> memberSubscribeRights() const;

    // The chat id of a member: "clan<ID>.<uid>".
    std::string chatId() const;
};

// The channel a subject belongs to ("clan7.chat" of "clan7.chat.abc") and
// the sender it names ("abc", or "_backend"); empty when the subject is not
// of that form.
std::string ChannelOfSubject(std::string_view subject);
std::string MemberOfSubject(std::string_view subject);

// A member's chat id read back: exactly "clan", the clan id in decimal, a
// dot and a uid the subjects can carry; nothing for any other text (an id
// that merely contains "clan" is not one).
struct ChatId {
    std::int64_t clanId = -1;
    std::string uid;
};
std::optional<ChatId> ParseChatId(std::string_view chatId);

// Whether the text is a uid the subjects can carry.
bool IsSubjectSafeId(std::string_view uid);

} // namespace clans
