#pragma once
// One HTTPS exchange run off the main thread. Start hands the request to a
// small pool of network threads and returns at once; the caller checks
// Done() (the client polls it every 100 ms on the main thread) and then
// reads the outcome. The exchange trusts only the configured CA file and
// keeps peer and host checks on. Perform runs one exchange on the calling
// thread, for callers that block a worker of their own.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GVX {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;             // sent as is (POST)
    // Request headers in order, name to value.
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::string caFile;
};

struct HttpOutcome {
    long status = 0;          // 0 when no reply came
    std::string error;        // empty when the exchange worked and the status is below 400
    bool networkError = false;  // no reply: connection, TLS or time-out
    std::string body;
};

class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request) : request_(std::move(request)) {}

    static std::shared_ptr<HttpExchange> Start(HttpRequest request);
    static HttpOutcome Perform(const HttpRequest& request);

    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Readable once Done().
    const HttpOutcome& Outcome() const { return outcome_; }
    const HttpRequest& Request() const { return request_; }

    // Runs blocking work on a network thread (the token refresh).
    static void RunInBackground(std::function<void()> work);
    // The exchanges under way on any thread at this moment.
    static int Running();

private:
    HttpRequest request_;
    HttpOutcome outcome_;
    std::atomic<bool> done_{false};
};

}  // namespace GVX
