#pragma once
// The hosting code's error relay: error lines of the match server are
// posted, as they happen, to a chat channel through a webhook whose address
// and bot token come from the server's configuration. A post never throws
// and never blocks longer than its time-out; an unreachable or refusing
// chat service leaves only a console line, and the caller goes on.
#include <functional>
#include <string>

namespace net::hosting {

struct ChatRelayConfig {
    std::string address;             // the chat service's message method; empty: no relay
    std::string token;               // the bot token (configuration only; never logged)
    std::string channel = "logs-errors";
    std::string caFile;
    long timeoutMs = 3000;
};

class ChatRelay {
public:
    explicit ChatRelay(ChatRelayConfig config, std::function<void(const std::string&)> console = {});

    // Posts the form token, channel, as_user "true", text. Returns whether the
    // chat service answered with a success status.
    bool Post(const std::string& text) const noexcept;

private:
    ChatRelayConfig config_;
    std::function<void(const std::string&)> console_;
};

}  // namespace net::hosting
