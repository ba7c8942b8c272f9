#pragma once
// The backend's side of the clan chat: the authority that grants the chat
// credentials, the chat server's configuration it writes at start, and its
// own connection to the chat server (made when first needed, made again
// when lost), over which it creates each clan's streams and publishes the
// membership, role, event and friendly notices that only it may send.
#include "ChatAuthority.h"

#include "clans/nats/NatsConnection.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace backend {

class ClanChat {
public:
    // Writes the chat server's configuration to <dataFolder>/chat/chat.conf
    // for a server on host:port.
    ClanChat(const std::filesystem::path& dataFolder, const std::string& host, int port,
             std::int64_t credentialLifetimeSeconds, std::int64_t nowSeconds);

    const std::filesystem::path& configurationFile() const { return configurationFile_; }
    std::string address() const;

    // A member's credentials text for his clan.
    std::string GrantMember(std::int64_t clanId, const std::string& uid, std::int64_t nowSeconds) const;

    // Publishes the backend's message action ("updated", "deleted") on the
    // message of `channel` sent at `messageTimetoken`.
    bool PublishAction(std::int64_t clanId, const std::string& channel, std::int64_t messageTimetoken,
                       const std::string& type, const std::string& value, std::int64_t nowMs, std::string& error);

    // Makes the clan's two streams (history, member data) where they are
    // missing. False and the reason when the chat server is not reached.
    bool EnsureClanStreams(std::int64_t clanId, std::string& error);
    // Publishes the backend's message on one of the clan's channels
    // ("chat", "events", "friendlies"): the text with its metadata and the
    // time token of `nowMs`. False and the reason when not delivered.
    bool PublishNotice(std::int64_t clanId, const std::string& channel, const std::string& text,
                       const nlohmann::json& metadata, std::int64_t nowMs, std::string& error);

private:
    clans::NatsConnection* connection(std::string& error);

    ChatAuthority authority_;
    std::string host_;
    int port_ = 0;
    std::int64_t lifetimeSeconds_ = 3600;
    std::filesystem::path configurationFile_;
    std::mutex lock_;
    std::unique_ptr<clans::NatsConnection> connection_;
};

} // namespace backend

namespace backend {

struct BackendState;

// The caller's chat credentials text for his clan; empty when the backend
// runs without a chat server.
std::string chatTokenFor(const BackendState& state, std::int64_t clanId, const std::string& uid, std::int64_t nowMs);
// Tells the clan's members through the chat server. A chat server that is
// not reached is written to the log; the change the notice tells of stands.
void publishClanNotice(BackendState& state, std::int64_t clanId, const std::string& channel, const std::string& text,
                       const nlohmann::json& metadata, std::int64_t nowMs);
// The same for a message action on one of the clan's messages.
void publishClanAction(BackendState& state, std::int64_t clanId, const std::string& channel,
                       std::int64_t messageTimetoken, const std::string& type, const std::string& value, std::int64_t nowMs);
// Makes a new clan's streams (logged when the chat server is not reached).
void prepareClanChat(BackendState& state, std::int64_t clanId);

} // namespace backend
