#pragma once
// One blocking HTTP(S) request with a time-out, as the match server's
// outside calls need it (backend calls, the fleet's REST interface, the
// chat relay). Never throws: a transport failure comes back as status 0
// with the reason in `error`.
#include <string>
#include <vector>

namespace net::hosting {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::string> headers;  // "Name: value"
    std::string caFile;                // the only CA trusted for HTTPS; empty: the system's
    long timeoutMs = 10000;
};

struct HttpReply {
    long status = 0;  // 0: no reply
    std::string body;
    std::string error;
    bool ok() const { return status >= 200 && status < 300; }
};

HttpReply SendHttp(const HttpRequest& request);

// The text URL-encoded as a form value.
std::string FormEncode(const std::string& text);

}  // namespace net::hosting
