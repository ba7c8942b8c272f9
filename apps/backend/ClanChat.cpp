/*
 * Writes the chat server's configuration at construction, then talks to that server over one
 * connection that is opened on first use and replaced once it has dropped. Creating streams and
 * publishing share this connection and run one at a time under a lock, while granting a member's
 * credential needs neither. The free functions at the end are the way in for code holding a
 * BackendState: they do nothing when chat is off, and they log a failed send instead of returning
 * it.
 */
#include "ClanChat.h"

#include "BackendState.h"
#include "clans/credentials/ChatSubjects.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace backend {

namespace fs = std::filesystem;

ClanChat::ClanChat(const fs::path& dataFolder, const std::string& host, int port,
                   std::int64_t credentialLifetimeSeconds, std::int64_t nowSeconds)
    : authority_(dataFolder / "keys"), host_(host), port_(port), lifetimeSeconds_(credentialLifetimeSeconds) {
    const fs::path folder = dataFolder / "chat";
    fs::create_directories(folder / "store");
    configurationFile_ = folder / "chat.conf";
    // The configuration names the operator's and accounts' tokens, none of
    // their seeds; it is still the backend's own file.
    {
        std::ofstream out(configurationFile_, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + configurationFile_.string());
    }
    // Permissions are narrowed while the file is still empty; the tokens are written only after
    // this.
    fs::permissions(configurationFile_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    std::ofstream out(configurationFile_, std::ios::trunc);
    // The file is written anew at each construction, with tokens signed at nowSeconds, so the chat
    // server has to read it after this point. The store path is made absolute because a relative
    // one would depend on the server's own working directory.
    out << authority_.ServerConfiguration(host_, port_, fs::absolute(folder / "store"), nowSeconds);
    if (!out) throw std::runtime_error("cannot write " + configurationFile_.string());
}

std::string ClanChat::address() const { return "nats://" + host_ + ":" + std::to_string(port_); }

std::string ClanChat::GrantMember(std::int64_t clanId, const std::string& uid, std::int64_t nowSeconds) const {
    return authority_.GrantMember(clanId, uid, nowSeconds, lifetimeSeconds_).Text();
}

// Call with lock_ held, since this may replace connection_. The pointer stays owned by connection_
// and is good only until the next replacement; it is null when connecting fails, with the reason
// in error. Each new connection gets a newly granted service credential.
clans::NatsConnection* ClanChat::connection(std::string& error) {
    if (connection_ && connection_->connected()) return connection_.get();
    connection_ = clans::NatsConnection::Connect(address(), authority_.GrantService(nowMilliseconds() / 1000), "",
                                                 error, 1000);
    return connection_.get();
}

bool ClanChat::EnsureClanStreams(std::int64_t clanId, std::string& error) {
    std::lock_guard<std::mutex> guard(lock_);
    clans::NatsConnection* nc = connection(error);
    if (!nc) return false;
    const clans::ChatSubjects subjects(clanId, "backend");
    // The history stream keeps the newest 2000 messages of the clan, so message 2001 pushes out
    // the first. The member stream keeps one message per subject, so a newer one replaces the
    // last. Both are stored on disk and outlive a server restart.
    const nlohmann::json streams[] = {
        {{"name", subjects.historyStream()}, {"subjects", subjects.historySubjects()}, {"storage", "file"},
         {"max_msgs", 2000}, {"discard", "old"}, {"allow_direct", true}, {"num_replicas", 1}},
        {{"name", subjects.memberStream()}, {"subjects", subjects.memberSubjects()}, {"storage", "file"},
         {"max_msgs_per_subject", 1}, {"discard", "old"}, {"allow_direct", true}, {"num_replicas", 1}},
    };
    for (const nlohmann::json& config : streams) {
        const std::string name = config["name"].get<std::string>();
        // Creating a stream that already exists with this same configuration succeeds, so the
        // whole call can be repeated for a clan. If the second stream fails, the first one stays.
        const auto reply = nc->Request("$JS.API.STREAM.CREATE." + name, config.dump(), 2000, error);
        if (!reply) return false;
        const nlohmann::json answer = nlohmann::json::parse(reply->data, nullptr, false);
        if (answer.is_object() && answer.contains("error")) {
            // A stream of that name made with another configuration (an
            // older backend's) takes this one.
            std::optional<clans::NatsMessage> updated;
            // Only this refusal leads to an update; after any other, updated stays empty and the
            // check below ends the call as failed.
            if (answer["error"].value("err_code", 0) == 10058)
                updated = nc->Request("$JS.API.STREAM.UPDATE." + name, config.dump(), 2000, error);
            const nlohmann::json second =
                updated ? nlohmann::json::parse(updated->data, nullptr, false) : nlohmann::json();
            if (!updated || !second.is_object() || second.contains("error")) {
                error = "chat stream " + name + ": " + answer["error"].value("description", std::string("refused"));
                return false;
            }
        }
    }
    return true;
}

bool ClanChat::PublishNotice(std::int64_t clanId, const std::string& channel, const std::string& text,
                             const nlohmann::json& metadata, std::int64_t nowMs, std::string& error) {
    // The channel becomes part of the subject, so an unknown name is a caller's mistake and
    // throws, unlike a connection or send failure, which returns false.
    if (channel != "chat" && channel != "events" && channel != "friendlies")
        throw std::invalid_argument("no clan channel " + channel);
    std::lock_guard<std::mutex> guard(lock_);
    clans::NatsConnection* nc = connection(error);
    if (!nc) return false;
    const std::string subject = "clan" + std::to_string(clanId) + "." + channel + "." + std::string(clans::kBackendSender);
    // The timetoken counts units of 100 nanoseconds: 1,700,000,000,000 ms becomes
    // 17,000,000,000,000,000, far inside 64 bits. Null metadata sends no meta header, while an
    // empty object is still sent as "{}".
    nlohmann::json headers = {{clans::kTimetokenHeader, std::to_string(nowMs * 10000)}};
    if (!metadata.is_null()) headers[clans::kMetaHeader] = metadata.dump();
    // Flush runs only if Publish succeeded, so error still holds the reason of the step that
    // failed.
    return nc->Publish(subject, text, error, headers) && nc->Flush(error);
}

bool ClanChat::PublishAction(std::int64_t clanId, const std::string& channel, std::int64_t messageTimetoken,
                             const std::string& type, const std::string& value, std::int64_t nowMs, std::string& error) {
    std::lock_guard<std::mutex> guard(lock_);
    clans::NatsConnection* nc = connection(error);
    if (!nc) return false;
    const std::string clan = "clan" + std::to_string(clanId);
    // An action goes to the clan's action subject, and the body names what it applies to: for clan
    // 12 and "chat" the channel is "clan12.chat". messageTimetoken is in the target message's
    // timetoken units, not milliseconds.
    const nlohmann::json body = {{"channel", clan + "." + channel}, {"messageTimetoken", messageTimetoken},
                                 {"type", type}, {"value", value}};
    return nc->Publish(clan + ".action." + std::string(clans::kBackendSender), body.dump(), error,
                       {{clans::kTimetokenHeader, std::to_string(nowMs * 10000)}}) &&
           nc->Flush(error);
}

// Empty when chat is off or the clan ID is negative; clan 0 does get a credential. Milliseconds
// are cut to whole seconds, so 5999 becomes 5.
std::string chatTokenFor(const BackendState& state, std::int64_t clanId, const std::string& uid, std::int64_t nowMs) {
    if (!state.chat || clanId < 0) return {};
    return state.chat->GrantMember(clanId, uid, nowMs / 1000);
}

// A failed send is only logged, so the caller's own work goes on, but an unknown channel still
// throws through here.
void publishClanNotice(BackendState& state, std::int64_t clanId, const std::string& channel, const std::string& text,
                       const nlohmann::json& metadata, std::int64_t nowMs) {
    if (!state.chat) return;
    std::string error;
    if (!state.chat->PublishNotice(clanId, channel, text, metadata, nowMs, error))
        std::cerr << "matchday-backend: clan chat: clan " << clanId << " \"" << text << "\" not sent: " << error
                  << std::endl;
}

void publishClanAction(BackendState& state, std::int64_t clanId, const std::string& channel,
                       std::int64_t messageTimetoken, const std::string& type, const std::string& value, std::int64_t nowMs) {
    if (!state.chat) return;
    std::string error;
    if (!state.chat->PublishAction(clanId, channel, messageTimetoken, type, value, nowMs, error))
        std::cerr << "matchday-backend: clan chat: clan " << clanId << " \"" << type << "\" not sent: " << error
                  << std::endl;
}

// Run this before a clan's messages are to be kept: the server stores a message only if a stream
// already covers its subject.
void prepareClanChat(BackendState& state, std::int64_t clanId) {
    if (!state.chat) return;
    std::string error;
    if (!state.chat->EnsureClanStreams(clanId, error))
        std::cerr << "matchday-backend: clan chat: clan " << clanId << ": " << error << std::endl;
}

} // namespace backend
