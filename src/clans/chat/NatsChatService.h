#pragma once
// The chat service on the clan chat server: each call maps onto the
// subjects and streams the backend set up for the clan (see docs/clans.md).
// The sender of everything that arrives is the one the server
// authenticated (the last part of the subject), never a name in the
// message. The client's own thread only queues what arrives; `Pump` hands
// it on. Requests go to the server at once (a local server answers in well
// under a millisecond) and report at the next `Pump`.
#include "clans/chat/ChatService.h"
#include "clans/credentials/ChatCredential.h"
#include "clans/credentials/ChatSubjects.h"
#include "clans/nats/NatsConnection.h"

#include <deque>
#include <memory>
#include <mutex>
#include <set>

namespace clans {

class NatsChatService : public ChatService {
public:
    // The chat server's address ("nats://127.0.0.1:4222").
    explicit NatsChatService(std::string address);
    ~NatsChatService() override;

    std::string TokenAuthorisedId(const std::string& token) const override;
    void SetUserId(const std::string& chatId) override;
    ChatStatus SetToken(const std::string& token) override;

    void Subscribe(const std::vector<std::string>& channels, bool withPresence) override;
    ChatStatus UnsubscribeAll() override;
    void SetListener(std::function<void(const ChatEvent&)> listener) override;

    void Publish(const std::string& channel, const std::string& text, const nlohmann::json& metadata,
                 std::function<void(const ChatStatus&, std::int64_t)> done) override;
    void FetchHistory(const std::vector<std::string>& channels, int count, bool withActions,
                      std::function<void(const ChatStatus&, const std::map<std::string, std::vector<ChatMessage>>&)> done) override;
    void AddMessageAction(const std::string& channel, std::int64_t messageTimetoken, const std::string& type,
                          const std::string& value, std::function<void(const ChatStatus&)> done) override;
    void SetUserMetadata(const ChatUserMetadata& metadata, std::function<void(const ChatStatus&)> done) override;
    void GetUserMetadata(const std::string& chatId,
                         std::function<void(const ChatStatus&, const std::optional<ChatUserMetadata>&)> done) override;
    void RemoveUserMetadata(const std::string& chatId, std::function<void(const ChatStatus&)> done) override;
    void HereNow(const std::string& channel,
                 std::function<void(const ChatStatus&, const std::vector<ChatOccupant>&)> done) override;
    void Pump(double nowSeconds) override;

    // How often a present member says so, and how long after his last word
    // the others take him to have timed out.
    static constexpr double kPresenceInterval = 10.0;
    static constexpr double kPresenceTimeout = 30.0;

private:
    struct Seen {
        double at = 0;
        bool gone = false;
    };

    // Who this client is, or nothing before a valid user id is set.
    const ChatSubjects* subjects() const { return subjects_ ? &*subjects_ : nullptr; }
    void queue(ChatEvent event);
    void later(std::function<void()> callback);
    void arrived(const NatsMessage& message);
    bool ready(ChatStatus& status) const;
    void publishPresence(const std::string& event);
    std::optional<NatsMessage> directGet(const std::string& stream, const nlohmann::json& request, ChatStatus& status);

    std::string address_;
    std::optional<ChatSubjects> subjects_;
    std::optional<ChatCredential> credential_;
    std::unique_ptr<NatsConnection> connection_;
    std::function<void(const ChatEvent&)> listener_;
    bool presence_ = false;
    double lastBeat_ = -1;
    double now_ = 0;

    std::mutex lock_; // what the client's thread hands over
    std::deque<ChatEvent> events_;
    std::map<std::string, Seen> seen_; // by chat id

    std::deque<std::function<void()>> completions_; // main thread only
};

} // namespace clans
