/*
 * Wraps the NATS C client in a connection that signs in with a user token and a seed, then
 * publishes, requests and subscribes. Connect fills a heap-held State whose address the C library
 * keeps for its sign-in and error callbacks; each subscription likewise hands the library a
 * pointer to its own heap object. Messages and late errors arrive on library threads: messages go
 * straight to the handler, errors are stored as text under a lock. Publish and Subscribe return
 * before the server has judged them, so a caller who needs to know calls Flush afterwards.
 */
#include "clans/nats/NatsConnection.h"

#include <nats/nats.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace clans {

// The library holds a raw pointer to this object as the callback closure, so it must not move or
// be freed before close() has run. `lock` guards `complete`, which is set on a library thread.
struct NatsConnection::Subscription {
    Handler handler;
    natsSubscription* sub = nullptr;
    std::mutex lock;
    std::condition_variable finished;
    bool complete = false;

    // Ends the subscription and waits until its handler has returned for
    // the last time, so that nothing it uses is freed under it.
    void close() {
        if (!sub) return;
        // The completion callback is awaited only when the unsubscribe was accepted; after a
        // failed one there may be none to come.
        if (natsSubscription_Unsubscribe(sub) == NATS_OK) {
            std::unique_lock<std::mutex> guard(lock);
            // The predicate also covers a completion that came before the wait began, whose
            // notification would otherwise be missed. The wait lasts two seconds at most.
            finished.wait_for(guard, std::chrono::seconds(2), [this] { return complete; });
        }
        natsSubscription_Destroy(sub);
        sub = nullptr;
    }
};

// `lock` guards lastError only. The subscription list has no guard, so Subscribe and
// UnsubscribeAll must not run at the same time on one connection.
struct NatsConnection::State {
    ChatCredential credential;
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    std::vector<std::unique_ptr<Subscription>> subscriptions;
    mutable std::mutex lock;
    std::string lastError;

    ~State() {
        // Subscriptions are closed while the connection is still open, so that the unsubscribe can
        // succeed and the last handler calls can be waited for.
        for (auto& s : subscriptions) s->close();
        subscriptions.clear();
        if (connection) {
            natsConnection_Close(connection);
            natsConnection_Destroy(connection);
        }
        if (options) natsOptions_Destroy(options);
    }

    void noteError(const std::string& text) {
        std::lock_guard<std::mutex> guard(lock);
        lastError = text;
    }
};

namespace {

std::string StatusText(natsStatus status) { return natsStatus_GetText(status); }

// Counts the first try too: two refusals may be followed by one last attempt.
constexpr int kSignInAttempts = 3;

// The library frees the token with free(), so it gets a strdup copy and not the credential's own
// buffer. The callback runs again on a reconnect, which is why State keeps the credential after
// the sign-in.
natsStatus HandOverToken(char** userJWT, char** customErrTxt, void* closure) {
    auto* state = static_cast<NatsConnection::State*>(closure);
    *userJWT = strdup(state->credential.userToken.c_str());
    (void)customErrTxt;
    return *userJWT ? NATS_OK : NATS_NO_MEMORY;
}

// Signs the server's nonce with a key made from the seed for this one call. The signature goes out
// in malloc memory because the library frees it.
natsStatus SignNonce(char** customErrTxt, unsigned char** signature, int* signatureLength, const char* nonce,
                     void* closure) {
    auto* state = static_cast<NatsConnection::State*>(closure);
    // An exception must not travel up through the C library's frames, so a failure in reading the
    // seed or signing becomes an error text and a status.
    try {
        const std::vector<std::uint8_t> signed_ = NKey::FromSeed(state->credential.userSeed).Sign(nonce);
        *signature = static_cast<unsigned char*>(std::malloc(signed_.size()));
        if (!*signature) return NATS_NO_MEMORY;
        std::memcpy(*signature, signed_.data(), signed_.size());
        *signatureLength = static_cast<int>(signed_.size());
        return NATS_OK;
    } catch (const std::exception& e) {
        *customErrTxt = strdup(e.what());
        return NATS_ERR;
    }
}

// Takes the connection's own last error when it has one, as it says more than the status, and
// otherwise the status text. A later error replaces an earlier one.
void OnAsyncError(natsConnection* nc, natsSubscription*, natsStatus status, void* closure) {
    auto* state = static_cast<NatsConnection::State*>(closure);
    const char* text = nullptr;
    natsConnection_GetLastError(nc, &text);
    state->noteError(text && *text ? std::string(text) : StatusText(status));
}

// Copies everything out, so the caller may destroy the message straight afterwards; it still owns
// it. Data is copied by length and may contain zero bytes.
NatsMessage ReadMessage(natsMsg* msg) {
    NatsMessage out;
    out.subject = natsMsg_GetSubject(msg) ? natsMsg_GetSubject(msg) : "";
    if (natsMsg_GetData(msg)) out.data.assign(natsMsg_GetData(msg), static_cast<std::size_t>(natsMsg_GetDataLength(msg)));
    out.reply = natsMsg_GetReply(msg) ? natsMsg_GetReply(msg) : "";
    const char** keys = nullptr;
    int count = 0;
    if (natsMsgHeader_Keys(msg, &keys, &count) == NATS_OK) {
        for (int i = 0; i < count; ++i) {
            const char* value = nullptr;
            // Gives the first value when a header name carries several.
            if (natsMsgHeader_Get(msg, keys[i], &value) == NATS_OK && value) out.headers[keys[i]] = value;
        }
        // The array of names belongs to the caller, but the names themselves belong to the
        // message, so only the array is freed.
        std::free(static_cast<void*>(keys));
    }
    return out;
}

void OnSubscriptionComplete(void* closure) {
    auto* subscription = static_cast<NatsConnection::Subscription*>(closure);
    // Notifying under the lock keeps the waiter in close() from returning from its wait, and so
    // from freeing the condition variable, before the notification is done.
    std::lock_guard<std::mutex> guard(subscription->lock);
    subscription->complete = true;
    subscription->finished.notify_all();
}

// Runs on a library thread, so the handler must guard whatever it shares with other threads. The
// callback owns the message and frees it before calling the handler, which sees only the copy.
void OnMessage(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
    auto* subscription = static_cast<NatsConnection::Subscription*>(closure);
    const NatsMessage message = ReadMessage(msg);
    natsMsg_Destroy(msg);
    subscription->handler(message);
}

} // namespace

NatsConnection::~NatsConnection() = default;

std::unique_ptr<NatsConnection> NatsConnection::Connect(const std::string& address, const ChatCredential& credential,
                                                        const std::string& inboxPrefix, std::string& error,
                                                        int timeoutMilliseconds) {
    std::unique_ptr<NatsConnection> connection(new NatsConnection());
    auto state = std::make_shared<State>();
    state->credential = credential;
    // Each step runs only if those before it succeeded, so the first failure reaches the common
    // error report below. The State then frees whatever had been created.
    natsStatus s = natsOptions_Create(&state->options);
    if (s == NATS_OK) s = natsOptions_SetURL(state->options, address.c_str());
    if (s == NATS_OK)
        s = natsOptions_SetUserCredentialsCallbacks(state->options, HandOverToken, state.get(), SignNonce, state.get());
    // Replies to Request come in on subjects under this prefix, so it has to be one the credential
    // may subscribe to. An empty prefix keeps the library's default.
    if (s == NATS_OK && !inboxPrefix.empty()) s = natsOptions_SetCustomInboxPrefix(state->options, inboxPrefix.c_str());
    if (s == NATS_OK) s = natsOptions_SetTimeout(state->options, timeoutMilliseconds);
    if (s == NATS_OK) s = natsOptions_SetErrorHandler(state->options, OnAsyncError, state.get());
    if (s == NATS_OK) s = natsOptions_SetMaxReconnect(state->options, 5);
    // Now and then (a connection in a few hundred) the C client sends its
    // CONNECT without the nonce's signature, and the server refuses it
    // ("Signature missing" in its log, "Authorization Violation" here). A
    // refused sign-in is therefore tried again on a new connection, which
    // gets a new nonce; a credential the server truly refuses is refused
    // every time, and the last refusal is the error.
    if (s == NATS_OK) {
        for (int attempt = 1;; ++attempt) {
            s = natsConnection_Connect(&state->connection, state->options);
            // Only a refused sign-in is repeated; success, a timeout or an unreachable server ends
            // the loop at once.
            if (s != NATS_CONNECTION_AUTH_FAILED || attempt == kSignInAttempts) break;
        }
    }
    if (s != NATS_OK) {
        // The library keeps this text per thread and replaces it with later failures, so it is
        // read right after the failed call.
        const char* text = nats_GetLastError(nullptr);
        error = "chat server: " + StatusText(s) + (text && *text ? std::string(" (") + text + ")" : std::string());
        return nullptr;
    }
    connection->state_ = std::move(state);
    return connection;
}

// True means the client has taken the message, not that the server has accepted it; a refusal
// comes later through OnAsyncError. `headers` must be an object or null, null meaning none.
bool NatsConnection::Publish(const std::string& subject, const std::string& data, std::string& error,
                             const nlohmann::json& headers) {
    natsMsg* msg = nullptr;
    natsStatus s = natsMsg_Create(&msg, subject.c_str(), nullptr, data.data(), static_cast<int>(data.size()));
    for (auto it = headers.begin(); s == NATS_OK && it != headers.end(); ++it) {
        // Strings are sent without quotes; other values go as their JSON text, so 5 becomes "5"
        // and true becomes "true".
        const std::string value = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
        s = natsMsgHeader_Set(msg, it.key().c_str(), value.c_str());
    }
    if (s == NATS_OK) s = natsConnection_PublishMsg(state_->connection, msg);
    // Publishing does not take the message over, so it is freed here on success and failure alike.
    if (msg) natsMsg_Destroy(msg);
    if (s != NATS_OK) error = "chat publish: " + StatusText(s);
    return s == NATS_OK;
}

// Blocks the calling thread until a reply arrives or the timeout ends, which is reported as an
// error like any other failure.
std::optional<NatsMessage> NatsConnection::Request(const std::string& subject, const std::string& data,
                                                   int timeoutMilliseconds, std::string& error) {
    natsMsg* reply = nullptr;
    const natsStatus s = natsConnection_Request(&reply, state_->connection, subject.c_str(), data.data(),
                                                static_cast<int>(data.size()), timeoutMilliseconds);
    if (s != NATS_OK) {
        error = "chat request " + subject + ": " + StatusText(s);
        return std::nullopt;
    }
    NatsMessage message = ReadMessage(reply);
    natsMsg_Destroy(reply);
    return message;
}

bool NatsConnection::Subscribe(const std::string& subject, Handler handler, std::string& error) {
    auto subscription = std::make_unique<Subscription>();
    // Set before the library learns of the subscription, because a message may arrive before the
    // subscribe call has returned.
    subscription->handler = std::move(handler);
    natsStatus s =
        natsConnection_Subscribe(&subscription->sub, state_->connection, subject.c_str(), OnMessage, subscription.get());
    if (s == NATS_OK) s = natsSubscription_SetOnCompleteCB(subscription->sub, OnSubscriptionComplete, subscription.get());
    if (s != NATS_OK) {
        if (subscription->sub) natsSubscription_Destroy(subscription->sub);
        error = "chat subscribe " + subject + ": " + StatusText(s);
        return false;
    }
    // Moving the unique_ptr leaves the Subscription at its address, so the pointer given to the
    // library stays valid even when the vector grows.
    state_->subscriptions.push_back(std::move(subscription));
    return true;
}

// Must not be called from a message handler: close() would wait for that same handler to return.
void NatsConnection::UnsubscribeAll() {
    for (auto& s : state_->subscriptions) s->close();
    state_->subscriptions.clear();
}

// Succeeds only if the server answers in time and OnAsyncError has noted nothing since the call
// began. This is how a refused publish or subscribe comes to light.
bool NatsConnection::Flush(std::string& error, int timeoutMilliseconds) {
    // Only what the server refuses from here on counts against this flush.
    state_->noteError(std::string());
    const natsStatus s = natsConnection_FlushTimeout(state_->connection, timeoutMilliseconds);
    if (s != NATS_OK) {
        error = "chat flush: " + StatusText(s);
        return false;
    }
    const std::string last = lastError();
    if (!last.empty()) {
        error = last;
        return false;
    }
    return true;
}

// Returns a copy made under the lock, as a library thread may replace the text at any moment. The
// text stays until a newer error or the next Flush.
std::string NatsConnection::lastError() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->lastError;
}

// Also false while the library is reconnecting, so false does not mean the connection is gone for
// good.
bool NatsConnection::connected() const {
    return state_->connection && natsConnection_Status(state_->connection) == NATS_CONN_STATUS_CONNECTED;
}

} // namespace clans
