/*
 * Carries the clan chat over NATS subjects of the form clan, kind, sender. Requests do their
 * network work inside the call and park the result in completions_, while incoming messages pass
 * through arrived into events_; Pump hands out both, so callbacks and the listener run on its
 * caller's thread. The order of calls is SetUserId, SetToken, then the rest, and ready checks it.
 * lock_ guards what arrived and Pump share: the event queue, the seen_ table and the clock now_.
 * Presence is kept up by a join, repeated beats from Pump and a leave.
 */
#include "clans/chat/NatsChatService.h"

#include <chrono>

namespace clans {
namespace {

using nlohmann::json;

// The device's clock as a time token: 100-nanosecond units after the epoch.
std::int64_t NowTimetoken() {
    // Nanoseconds divided by 100 give the unit, so one second is 10,000,000.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() / 100;
}

// A header that is missing, is no number or is too large for the type reads as 0, which HereNow
// then takes as long out of date.
std::int64_t ReadTimetoken(const json& headers) {
    const std::string text = headers.value(kTimetokenHeader, std::string());
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Empty or malformed text becomes a null value instead of an exception, so callers test is_object
// before they read fields.
json ReadJsonText(const std::string& text) {
    if (text.empty()) return json();
    json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json() : parsed;
}

// The last part of a subject that is not a sender: "chat" of "clan7.chat.abc".
std::string KindOfSubject(const std::string& subject) {
    // In "clan7.chat.abc" the dots are at 5 and 10, so the result is the 4 characters from
    // position 6, "chat". With fewer than two dots it is empty and matches no kind.
    const std::size_t first = subject.find('.');
    const std::size_t second = first == std::string::npos ? first : subject.find('.', first + 1);
    if (second == std::string::npos) return {};
    return subject.substr(first + 1, second - first - 1);
}

ChatStatus Failed(const std::string& text) { return {true, text}; }

} // namespace

NatsChatService::NatsChatService(std::string address) : address_(std::move(address)) {}

NatsChatService::~NatsChatService() {
    // The leave needs the connection, so it goes out before the reset below. UnsubscribeAll clears
    // presence_, which keeps a second leave from being sent here.
    if (connection_ && presence_) publishPresence("leave");
    // The connection goes first: its handlers use the queues below.
    connection_.reset();
}

std::string NatsChatService::TokenAuthorisedId(const std::string& token) const {
    const auto credential = ChatCredential::Parse(token);
    return credential ? credential->AuthorisedId() : std::string();
}

// An id that does not parse clears subjects_, and SetToken and ready then fail until a proper one
// is set.
void NatsChatService::SetUserId(const std::string& chatId) {
    const auto id = ParseChatId(chatId);
    if (!id) {
        subjects_.reset();
        return;
    }
    subjects_.emplace(id->clanId, id->uid);
}

ChatStatus NatsChatService::SetToken(const std::string& token) {
    if (!subjects_) return Failed("no chat id set");
    credential_ = ChatCredential::Parse(token);
    if (!credential_) return Failed("the access token is not a chat credential");
    // The subjects and the inbox prefix come from the chat id, the login from the credential, so
    // both must name the same member before a connection is tried.
    if (credential_->AuthorisedId() != subjects_->chatId())
        return Failed("the access token is for " + credential_->AuthorisedId() + ", not " + subjects_->chatId());
    std::string error;
    // The old connection is dropped before the new one is tried, so after a failed attempt there
    // is none and ready reports it. Clearing presence_ stops the beats; nothing here subscribes
    // again, so the caller has to call Subscribe after a new token.
    connection_.reset();
    presence_ = false;
    connection_ = NatsConnection::Connect(address_, *credential_, subjects_->inboxPrefix(), error);
    if (!connection_) return Failed(error);
    return {};
}

// True means that both subjects_ and connection_ may be dereferenced. The status is written only
// on failure, so a caller's earlier value stays otherwise.
bool NatsChatService::ready(ChatStatus& status) const {
    if (!subjects_) status = Failed("no chat id set");
    else if (!connection_) status = Failed("not connected to the chat server");
    else return true;
    return false;
}

void NatsChatService::queue(ChatEvent event) {
    std::lock_guard<std::mutex> guard(lock_);
    events_.push_back(std::move(event));
}

// Takes no lock: arrived never touches completions_, so requests have to be made on the thread
// that calls Pump.
void NatsChatService::later(std::function<void()> callback) { completions_.push_back(std::move(callback)); }

// Turns one incoming message into an event by the middle part of its subject; other kinds are
// dropped silently. The sender comes from the subject and not from the body, so a body cannot name
// someone else.
void NatsChatService::arrived(const NatsMessage& message) {
    const std::string channel = ChannelOfSubject(message.subject);
    const std::string sender = MemberOfSubject(message.subject);
    if (channel.empty() || sender.empty()) return;
    const std::string kind = KindOfSubject(message.subject);
    const std::string clan = message.subject.substr(0, message.subject.find('.'));
    if (kind == "chat" || kind == "events" || kind == "friendlies") {
        queue(ChatMessage{channel, message.data, ReadJsonText(message.headers.value(kMetaHeader, std::string())),
                          ReadTimetoken(message.headers), sender, {}});
    } else if (kind == "action") {
        const json body = ReadJsonText(message.data);
        if (!body.is_object()) return;
        queue(ChatMessageAction{body.value("channel", std::string()), body.value("type", std::string()),
                                body.value("value", std::string()), body.value("messageTimetoken", std::int64_t{0}),
                                sender});
    } else if (kind == "presence") {
        if (sender == std::string(kBackendSender)) return;
        const json body = ReadJsonText(message.data);
        const std::string event = body.is_object() ? body.value("event", std::string()) : std::string();
        const std::string chatId = clan + "." + sender;
        {
            // The block releases lock_ before queue takes it again below; std::mutex must not be
            // locked twice by one thread.
            std::lock_guard<std::mutex> guard(lock_);
            Seen& seen = seen_[chatId];
            // The time is that of the last Pump, the same clock the timeout is measured with. Any
            // event but a leave brings a member back who was marked as gone.
            seen.at = now_;
            seen.gone = event == "leave";
        }
        // The event names the chat channel, though the message came in on the presence subject.
        queue(ChatPresence{clan + ".chat", event, chatId, body.is_object() ? body.value("state", json()) : json()});
    } else if (kind == "member") {
        if (sender == std::string(kBackendSender)) return;
        const json body = ReadJsonText(message.data);
        // The name and custom data stay empty unless the body supplies them, so the marker sent by
        // RemoveUserMetadata reaches the listener as a member with neither.
        ChatUserMetadata metadata{clan + "." + sender, {}, json::object()};
        if (body.is_object()) {
            metadata.name = body.value("name", std::string());
            metadata.custom = body.value("custom", json::object());
        }
        queue(metadata);
    }
}

void NatsChatService::Subscribe(const std::vector<std::string>& channels, bool withPresence) {
    ChatStatus status;
    if (!ready(status)) {
        // Subscribe has no callback of its own, so its failures reach the listener as status
        // events.
        queue(status);
        return;
    }
    // A set, so that a channel listed twice is subscribed once and its messages do not arrive in
    // duplicate.
    std::set<std::string> subjects;
    for (const std::string& channel : channels) {
        // Adding a sender makes a full subject, from which ChannelOfSubject has to give back the
        // same channel. The dot at the end of the prefix matters: without it clan7 would also
        // match clan70.chat. A refused channel is reported and the others go on.
        if (ChannelOfSubject(channel + ".x") != channel || channel.rfind("clan" + std::to_string(subjects_->clanId) + ".", 0) != 0) {
            queue(Failed("not a channel of this clan: " + channel));
            continue;
        }
        subjects.insert(channel + ".*");
    }
    const std::string clan = "clan" + std::to_string(subjects_->clanId);
    subjects.insert(clan + ".action.*");
    subjects.insert(clan + ".member.*");
    if (withPresence) subjects.insert(clan + ".presence.*");
    for (const std::string& subject : subjects) {
        std::string error;
        if (!connection_->Subscribe(subject, [this](const NatsMessage& m) { arrived(m); }, error)) queue(Failed(error));
    }
    // The server holds the subscriptions before anyone is told of them.
    std::string error;
    if (!connection_->Flush(error)) queue(Failed(error));
    if (withPresence) {
        presence_ = true;
        publishPresence("join");
        // The join counts as the first beat, so Pump waits a full kPresenceInterval before the
        // next.
        lastBeat_ = now_;
    }
}

ChatStatus NatsChatService::UnsubscribeAll() {
    ChatStatus status;
    if (!ready(status)) return status;
    // The leave is published before the flush, which covers it together with the unsubscribing.
    // With presence_ off, Pump sends no more beats.
    if (presence_) publishPresence("leave");
    presence_ = false;
    connection_->UnsubscribeAll();
    std::string error;
    if (!connection_->Flush(error)) return Failed(error);
    return {};
}

void NatsChatService::SetListener(std::function<void(const ChatEvent&)> listener) { listener_ = std::move(listener); }

// Needs connection_ and subjects_ to be set. The error is dropped, since a lost beat is made up
// for by the next one. HereNow judges by the time token in the header whether the record is still
// recent.
void NatsChatService::publishPresence(const std::string& event) {
    std::string error;
    connection_->Publish(subjects_->ownPresence(), json{{"event", event}, {"state", json::object()}}.dump(), error,
                         {{kTimetokenHeader, std::to_string(NowTimetoken())}});
}

void NatsChatService::Publish(const std::string& channel, const std::string& text, const json& metadata,
                              std::function<void(const ChatStatus&, std::int64_t)> done) {
    ChatStatus status;
    std::int64_t timetoken = 0;
    if (ready(status)) {
        if (channel != subjects_->chatChannel()) {
            status = Failed("members publish on their clan's chat channel only");
        } else {
            // The same token goes into the header and to done, so the caller can later name this
            // message in AddMessageAction. It is also passed on when sending fails, so done has to
            // look at the status first.
            timetoken = NowTimetoken();
            json headers = {{kTimetokenHeader, std::to_string(timetoken)}};
            // Without metadata the header is left out, and the receiver reads that back as null.
            // dump writes a single line, as a header value needs.
            if (!metadata.is_null()) headers[kMetaHeader] = metadata.dump();
            std::string error;
            if (!connection_->Publish(subjects_->ownChat(), text, error, headers) || !connection_->Flush(error))
                status = Failed(error);
        }
    }
    // Failures take this way too, so done never runs inside the call. The lambda holds copies
    // because the locals are gone by the time Pump runs it.
    if (done) later([done, status, timetoken] { done(status, timetoken); });
}

// An empty result has two meanings: with status.error set the request failed, with status
// untouched there is no such message. Callers have to test the status before they treat the
// message as absent.
std::optional<NatsMessage> NatsChatService::directGet(const std::string& stream, const json& request,
                                                      ChatStatus& status) {
    std::string error;
    auto reply = connection_->Request("$JS.API.DIRECT.GET." + stream, request.dump(), 2000, error);
    if (!reply) {
        status = Failed(error);
        return std::nullopt;
    }
    if (reply->headers.value("Nats-Subject", std::string()).empty()) return std::nullopt; // no such message
    return reply;
}

void NatsChatService::FetchHistory(const std::vector<std::string>& channels, int count, bool withActions,
                                   std::function<void(const ChatStatus&, const std::map<std::string, std::vector<ChatMessage>>&)> done) {
    ChatStatus status;
    std::map<std::string, std::vector<ChatMessage>> found;
    if (ready(status)) {
        std::string error;
        const auto info = connection_->Request("$JS.API.STREAM.INFO." + subjects_->historyStream(), "", 2000, error);
        const json answer = info ? ReadJsonText(info->data) : json();
        if (!info || !answer.is_object() || answer.contains("error")) {
            status = Failed(info ? answer.value("error", json::object()).value("description", std::string("no history"))
                                 : error);
        } else {
            const std::set<std::string> wanted(channels.begin(), channels.end());
            const std::int64_t first = answer["state"].value("first_seq", std::int64_t{0});
            std::int64_t seq = answer["state"].value("last_seq", std::int64_t{0});
            std::vector<ChatMessageAction> actions;
            // Newest first, as far back as the stream keeps (at most the
            // last 1,000 messages), until every channel has its count.
            for (int scanned = 0; seq >= first && seq > 0 && scanned < 1000; --seq, ++scanned) {
                const auto m = directGet(subjects_->historyStream(), json{{"seq", seq}}, status);
                // A failed request ends the walk, and done gets the failure together with what was
                // found so far.
                if (status.error) break;
                // Sequence numbers can have holes where messages were removed, so a missing one is
                // passed over.
                if (!m) continue;
                const std::string subject = m->headers.value("Nats-Subject", std::string());
                const std::string channel = ChannelOfSubject(subject);
                const std::string sender = MemberOfSubject(subject);
                if (sender.empty()) continue;
                // An action is newer than its message, so this walk meets it first. It is kept
                // aside, whatever its channel, and matched once the messages are known.
                if (KindOfSubject(subject) == "action") {
                    const json body = ReadJsonText(m->data);
                    if (body.is_object())
                        actions.push_back({body.value("channel", std::string()), body.value("type", std::string()),
                                           body.value("value", std::string()),
                                           body.value("messageTimetoken", std::int64_t{0}), sender});
                    continue;
                }
                if (!wanted.count(channel)) continue;
                auto& list = found[channel];
                // A full channel skips its older messages while the walk goes on for the others.
                // With count 2 and chat messages at 9, 7 and 4, those at 9 and 7 are kept. A
                // channel without any message gets no entry in the map.
                if (static_cast<int>(list.size()) >= count) continue;
                list.push_back({channel, m->data, ReadJsonText(m->headers.value(kMetaHeader, std::string())),
                                ReadTimetoken(m->headers), sender, {}});
            }
            for (auto& [channel, list] : found) {
                // The lists were filled newest first, and the reversal makes them oldest first.
                // The actions are walked from the back for the same reason, so a message's later
                // action comes last.
                std::reverse(list.begin(), list.end());
                if (!withActions) continue;
                for (ChatMessage& message : list)
                    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
                        if (it->channel == channel && it->messageTimetoken == message.timetoken)
                            message.actions.push_back(*it);
            }
        }
    }
    if (done) later([done, status, found] { done(status, found); });
}

void NatsChatService::AddMessageAction(const std::string& channel, std::int64_t messageTimetoken,
                                       const std::string& type, const std::string& value,
                                       std::function<void(const ChatStatus&)> done) {
    ChatStatus status;
    if (ready(status)) {
        std::string error;
        // The keys are those that arrived and FetchHistory read; the channel and time token
        // together identify the message acted on.
        const json body = {{"channel", channel}, {"messageTimetoken", messageTimetoken}, {"type", type}, {"value", value}};
        if (!connection_->Publish(subjects_->ownAction(), body.dump(), error,
                                  {{kTimetokenHeader, std::to_string(NowTimetoken())}}) ||
            !connection_->Flush(error))
            status = Failed(error);
    }
    if (done) later([done, status] { done(status); });
}

void NatsChatService::SetUserMetadata(const ChatUserMetadata& metadata, std::function<void(const ChatStatus&)> done) {
    ChatStatus status;
    if (ready(status)) {
        std::string error;
        if (metadata.uuid != subjects_->chatId()) {
            status = Failed("a member keeps his own metadata only");
        } else if (!connection_->Publish(subjects_->ownMember(),
                                         json{{"name", metadata.name}, {"custom", metadata.custom}}.dump(), error) ||
                   !connection_->Flush(error)) {
            status = Failed(error);
        }
    }
    if (done) later([done, status] { done(status); });
}

void NatsChatService::GetUserMetadata(const std::string& chatId,
                                      std::function<void(const ChatStatus&, const std::optional<ChatUserMetadata>&)> done) {
    ChatStatus status;
    std::optional<ChatUserMetadata> metadata;
    const auto id = ParseChatId(chatId);
    if (!id) {
        status = Failed("not a chat id: " + chatId);
    } else if (ready(status)) {
        // Asks for the latest record on that member's subject, so each SetUserMetadata replaces
        // the one before.
        const auto m = directGet(subjects_->memberStream(),
                                 json{{"last_by_subj", ChatSubjects(id->clanId, id->uid).ownMember()}}, status);
        const json body = m ? ReadJsonText(m->data) : json();
        if (!status.error && body.is_object() && !body.value("removed", false))
            metadata = ChatUserMetadata{chatId, body.value("name", std::string()), body.value("custom", json::object())};
        // A missing or removed record becomes a failure, so done gets either metadata or an error
        // and never neither.
        if (!status.error && !metadata) status = Failed("no metadata for " + chatId);
    }
    if (done) later([done, status, metadata] { done(status, metadata); });
}

void NatsChatService::RemoveUserMetadata(const std::string& chatId, std::function<void(const ChatStatus&)> done) {
    ChatStatus status;
    if (ready(status)) {
        std::string error;
        // Nothing is deleted: a marker becomes the latest record on the subject, and
        // GetUserMetadata reads it as no metadata.
        if (chatId != subjects_->chatId()) status = Failed("a member keeps his own metadata only");
        else if (!connection_->Publish(subjects_->ownMember(), json{{"removed", true}}.dump(), error) ||
                 !connection_->Flush(error))
            status = Failed(error);
    }
    if (done) later([done, status] { done(status); });
}

void NatsChatService::HereNow(const std::string& channel,
                              std::function<void(const ChatStatus&, const std::vector<ChatOccupant>&)> done) {
    ChatStatus status;
    std::vector<ChatOccupant> occupants;
    if (ready(status)) {
        const std::string clan = "clan" + std::to_string(subjects_->clanId);
        std::string error;
        // No request is made for another channel; the first branch below then reports why.
        const auto info = channel != subjects_->chatChannel()
                              ? std::nullopt
                              : connection_->Request("$JS.API.STREAM.INFO." + subjects_->memberStream(),
                                                     json{{"subjects_filter", clan + ".presence.*"}}.dump(), 2000, error);
        const json answer = info ? ReadJsonText(info->data) : json();
        if (channel != subjects_->chatChannel()) {
            status = Failed("presence is kept on the chat channel only");
        } else if (!info || !answer.is_object() || answer.contains("error")) {
            status = Failed(info ? std::string("no presence record") : error);
        } else {
            const std::int64_t now = NowTimetoken();
            // The filter makes the stream list the presence subjects it holds, one for each
            // member. When the list is missing, the result is an empty room and not an error.
            const json state = answer.value("state", json::object());
            const json subjects = state.is_object() ? state.value("subjects", json::object()) : json::object();
            for (auto it = subjects.begin(); it != subjects.end(); ++it) {
                const std::string subject = it.key();
                const auto m = directGet(subjects_->memberStream(), json{{"last_by_subj", subject}}, status);
                if (status.error) break;
                if (!m) continue;
                const json body = ReadJsonText(m->data);
                const std::int64_t at = ReadTimetoken(m->headers);
                // The timeout is in seconds, and 1e7 turns it into time token units. A record
                // without a token has at 0 and so counts as too old.
                const bool recent = now - at <= static_cast<std::int64_t>(kPresenceTimeout * 1e7);
                if (!body.is_object() || body.value("event", std::string()) == "leave" || !recent) continue;
                occupants.push_back({clan + "." + MemberOfSubject(subject), body.value("state", json::object())});
            }
        }
    }
    if (done) later([done, status, occupants] { done(status, occupants); });
}

void NatsChatService::Pump(double nowSeconds) {
    std::deque<ChatEvent> events;
    {
        std::lock_guard<std::mutex> guard(lock_);
        now_ = nowSeconds;
        // Members not heard of for too long have timed out.
        for (auto& [chatId, seen] : seen_) {
            // Marking a member as gone makes the timeout fire once; members who left are marked
            // already and get none.
            if (seen.gone || nowSeconds - seen.at < kPresenceTimeout) continue;
            seen.gone = true;
            // Pushed directly, because queue would lock lock_ a second time. The swap below then
            // delivers the timeout in this same call.
            events_.push_back(ChatPresence{chatId.substr(0, chatId.find('.')) + ".chat", "timeout", chatId, json()});
        }
        events.swap(events_);
    }
    if (connection_ && presence_ && nowSeconds - lastBeat_ >= kPresenceInterval) {
        publishPresence("interval");
        lastBeat_ = nowSeconds;
    }
    std::deque<std::function<void()>> completions;
    // A callback may start a new request, which adds to completions_; working on a swapped-out
    // queue keeps the loop valid and leaves the new entry for the next Pump. The lock is released
    // by now, so callbacks can also reach queue.
    completions.swap(completions_);
    for (auto& done : completions) done();
    // Completions run first, so a listener set by one of them gets this round's events. Without a
    // listener the events are dropped, not kept.
    if (listener_)
        for (const ChatEvent& event : events) listener_(event);
}

} // namespace clans
