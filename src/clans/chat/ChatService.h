#pragma once
// The publish/subscribe chat service as the clan hub uses it: a client set
// up with the member's chat id and access token that subscribes to the
// clan's channels (the chat channel with presence), publishes a text with a
// metadata map, fetches the channels' history with metadata, publishers and
// message actions, adds message actions, keeps the members' metadata and
// tells who is present. Its callbacks (messages, presence, message actions,
// member metadata, statuses) reach the one subscribe listener on the main
// thread, from `Pump`, which the hub calls once a frame; requests report
// through their own callbacks there too.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace clans {

struct ChatStatus {
    bool error = false;
    std::string text; // what went wrong; empty on success
};

struct ChatMessageAction {
    std::string channel;
    std::string type;  // "updated", "deleted"
    std::string value;
    std::int64_t messageTimetoken = 0;
    std::string publisher; // the plain id of whoever added it ("_backend": the service)
};

struct ChatMessage {
    std::string channel;
    std::string text;
    nlohmann::json metadata; // null when the message carries none
    std::int64_t timetoken = 0; // 100-nanosecond units after the epoch
    std::string publisher;      // the plain id the server authenticated ("_backend": the service)
    std::vector<ChatMessageAction> actions; // history only
};

struct ChatPresence {
    std::string channel;
    std::string event; // "join", "leave", "timeout", "state-change", "interval"
    std::string uuid;  // the member's chat id
    nlohmann::json state;
};

struct ChatUserMetadata {
    std::string uuid; // the member's chat id
    std::string name;
    nlohmann::json custom = nlohmann::json::object();
};

using ChatEvent = std::variant<ChatMessage, ChatPresence, ChatMessageAction, ChatUserMetadata, ChatStatus>;

struct ChatOccupant {
    std::string uuid;
    nlohmann::json state;
};

class ChatService {
public:
    virtual ~ChatService() = default;

    // Whom the token authorises (the chat id in it), or empty when it is no
    // token of this service.
    virtual std::string TokenAuthorisedId(const std::string& token) const = 0;
    virtual void SetUserId(const std::string& chatId) = 0;
    // Hands over the access token; connects (again) with it.
    virtual ChatStatus SetToken(const std::string& token) = 0;

    virtual void Subscribe(const std::vector<std::string>& channels, bool withPresence) = 0;
    virtual ChatStatus UnsubscribeAll() = 0;
    // The one subscribe listener (a later call replaces it; an empty one
    // removes it).
    virtual void SetListener(std::function<void(const ChatEvent&)> listener) = 0;

    virtual void Publish(const std::string& channel, const std::string& text, const nlohmann::json& metadata,
                         std::function<void(const ChatStatus&, std::int64_t timetoken)> done) = 0;
    // The last `count` messages of each channel, oldest first, by channel.
    virtual void FetchHistory(const std::vector<std::string>& channels, int count, bool withActions,
                              std::function<void(const ChatStatus&, const std::map<std::string, std::vector<ChatMessage>>&)> done) = 0;
    virtual void AddMessageAction(const std::string& channel, std::int64_t messageTimetoken, const std::string& type,
                                  const std::string& value, std::function<void(const ChatStatus&)> done) = 0;

    virtual void SetUserMetadata(const ChatUserMetadata& metadata, std::function<void(const ChatStatus&)> done) = 0;
    virtual void GetUserMetadata(const std::string& chatId,
                                 std::function<void(const ChatStatus&, const std::optional<ChatUserMetadata>&)> done) = 0;
    virtual void RemoveUserMetadata(const std::string& chatId, std::function<void(const ChatStatus&)> done) = 0;

    virtual void HereNow(const std::string& channel,
                         std::function<void(const ChatStatus&, const std::vector<ChatOccupant>&)> done) = 0;

    // Delivers what arrived and what finished, on the caller's thread; the
    // time (seconds, any steady clock) paces presence.
    virtual void Pump(double nowSeconds) = 0;
};

} // namespace clans
