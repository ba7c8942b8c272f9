/*
 * Sends one text as a URL-encoded form through SendHttp and reports the outcome both as a bool and
 * as a console line.
 */
#include "net/hosting/ChatRelay.h"

#include "net/hosting/HttpPost.h"

#include <iostream>

namespace net::hosting {

ChatRelay::ChatRelay(ChatRelayConfig config, std::function<void(const std::string&)> console)
    : config_(std::move(config)), console_(std::move(console)) {
    // Calling an empty std::function throws, and Post would turn that into false before sending
    // anything, so a default sink is set here.
    if (!console_) console_ = [](const std::string& line) { std::cout << line << std::endl; };
}

// An exception leaving a noexcept function would end the process, so the handler below turns each
// one into false.
bool ChatRelay::Post(const std::string& text) const noexcept {
    try {
        if (config_.address.empty()) return false;
        console_("inside send msg to slack");
        HttpRequest request;
        request.url = config_.address;
        request.contentType = "application/x-www-form-urlencoded";
        // The values are encoded one by one, so an "&" or "=" inside the text cannot start a new
        // form field.
        request.body = "token=" + FormEncode(config_.token) + "&channel=" + FormEncode(config_.channel) +
                       "&as_user=true&text=" + FormEncode(text);
        request.caFile = config_.caFile;
        request.timeoutMs = config_.timeoutMs;
        const HttpReply reply = SendHttp(request);
        // Status 0 means that no HTTP answer came. Otherwise the body is printed, for refusals
        // too.
        console_(reply.status == 0 ? "chat relay unreachable: " + reply.error : reply.body);
        return reply.ok();
    } catch (...) {
        return false;
    }
}

}  // namespace net::hosting
