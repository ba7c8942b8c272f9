#pragma once
// The end of a match is never lost: the result is written to a file before
// it is posted, the post is retried a bounded number of times (each call
// with its time-out, a growing pause between), and the file goes only once
// the backend has taken the result. A server started again finds a result
// left behind and posts it first. A retry that the backend answers with
// "this match has ended already" means an earlier attempt, timed out on our
// side, did arrive: the result is posted.
#include "net/server/ServerBackendCalls.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace net::server {

struct OutboxPolicy {
    int attempts = 5;
    std::chrono::milliseconds firstPause{500};  // doubled after each failed attempt
};

struct PendingResult {
    MatchUsers users;
    nlohmann::json body;       // the end-of-match body
    std::string failureReason;  // not empty: a match failure instead of a result
};

class MatchResultOutbox {
public:
    MatchResultOutbox(const ServerBackendCalls& calls, std::filesystem::path file, OutboxPolicy policy = {},
                      std::function<void(const std::string&)> log = {});

    // Keeps the result and posts it; true once the backend has it.
    bool Post(const PendingResult& result);
    // Posts a result a previous run left behind; true when there was none or it went.
    bool PostLeftOver();

    bool HasPending() const;
    // The parsed reply of the post that took the result (its rewards).
    const nlohmann::json& acceptedReply() const { return accepted_; }

private:
    bool send(const PendingResult& result);

    const ServerBackendCalls& calls_;
    std::filesystem::path file_;
    OutboxPolicy policy_;
    std::function<void(const std::string&)> log_;
    nlohmann::json accepted_;
};

}  // namespace net::server
