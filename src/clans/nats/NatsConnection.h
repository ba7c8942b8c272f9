#pragma once
// One connection to the chat server on its C client, logged in with a chat
// credential: the server's nonce is signed with the credential's seed, the
// replies of requests come back under the member's own inbox prefix, and
// every call reports a failure as an error text (nothing is thrown across
// the client's threads). The backend's notices and the game's chat client
// both talk through it.
#include "clans/credentials/ChatCredential.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct __natsConnection;
struct __natsSubscription;
struct __natsMsg;
struct __natsOptions;

namespace clans {

// A message as it arrived: its subject, payload, reply subject and headers
// (the stream's own, on a direct read).
struct NatsMessage {
    std::string subject;
    std::string data;
    std::string reply;
    nlohmann::json headers = nlohmann::json::object();
};

class NatsConnection {
public:
    using Handler = std::function<void(const NatsMessage&)>;

    ~NatsConnection();
    NatsConnection(const NatsConnection&) = delete;
    NatsConnection& operator=(const NatsConnection&) = delete;

    // Connects to the server address ("nats://127.0.0.1:4222") with the
    // credential; `inboxPrefix` (empty: the client's default) names where
    // request replies come back. Nothing and the reason in `error` when the
    // server is not there or refuses the credential.
    static std::unique_ptr<NatsConnection> Connect(const std::string& address, const ChatCredential& credential,
                                                   const std::string& inboxPrefix, std::string& error,
                                                   int timeoutMilliseconds = 2000);

    // Publishes the payload (with optional headers). False and the reason
    // when the client refuses it; a subject the credential may not publish
    // on is dropped by the server and reported through `lastError`.
    bool Publish(const std::string& subject, const std::string& data, std::string& error,
                 const nlohmann::json& headers = nlohmann::json::object());
    // A request and its reply; nothing and the reason on a time-out or a
    // refusal.
    std::optional<NatsMessage> Request(const std::string& subject, const std::string& data, int timeoutMilliseconds,
                                       std::string& error);
    // Subscribes the handler to the subject (called on the client's own
    // thread). False and the reason when the client refuses; a subject the
    // credential may not subscribe to is refused by the server
    // asynchronously and shows in `lastError`.
    bool Subscribe(const std::string& subject, Handler handler, std::string& error);
    // Drops every subscription.
    void UnsubscribeAll();
    // Sends what is buffered and waits for the server's answer; false and
    // the reason (a lost connection, or a right the server refused since
    // the flush began; a refusal can also come just after it returns).
    bool Flush(std::string& error, int timeoutMilliseconds = 2000);

    // The last error the server reported on this connection (a permission
    // refused, an expired credential) since the last flush began, or empty.
    std::string lastError() const;
    bool connected() const;

    // What the client's callbacks hold (opaque outside the connection).
    struct Subscription;
    struct State;

private:
    NatsConnection() = default;
    std::shared_ptr<State> state_;
};

} // namespace clans
