#pragma once
// The backend's decision of an online match that a client lost before the
// server's end reached it (the server died, or would not take the client
// back): the client asks the backend, as its signed-in user and by the
// match's game session, how the match was decided, and returns to the menu
// with that instead of with nothing. The backend is the only judge: a
// match it has not decided yet is asked for again each second, within a
// bound, on a worker thread, and the answer reaches the main thread
// through Poll, once a frame.
#include "net/wire/ResultData.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace QuillonSpace {

struct MatchDecision {
    enum class Outcome {
        Undecided,  // the backend had not decided within the wait, or could not be asked
        Played,     // the result counted; `rewards` are the user's own
        Failed,     // the match counts for nobody; `reason` says why
    };
    Outcome outcome = Outcome::Undecided;
    std::string reason;
    std::optional<GVX::ResultData> rewards;

    // Reads the backend's answer; Undecided when it is not a decision
    // (nothing decided yet, a refusal, a reply that does not read).
    static MatchDecision Read(const nlohmann::json& reply);
};

class MatchDecisionQuery {
public:
    // One ask of the backend: its reply, none when the call failed. The
    // default posts "GetMatchDecision" with the signed-in user's identity.
    using Ask = std::function<std::optional<nlohmann::json>(const std::string& gameSessionId)>;
    static Ask ask;

    static constexpr std::chrono::milliseconds ASK_EVERY{1000};
    static constexpr std::chrono::milliseconds WAIT_AT_MOST{30000};

    MatchDecisionQuery() = default;
    ~MatchDecisionQuery();
    MatchDecisionQuery(const MatchDecisionQuery&) = delete;
    MatchDecisionQuery& operator=(const MatchDecisionQuery&) = delete;

    // Starts asking (a query under way is left to go on).
    void Start(const std::string& gameSessionId, std::chrono::milliseconds waitAtMost = WAIT_AT_MOST);
    bool Running() const { return running_ && !cancelled_; }
    // Once the asking is over: the decision (Undecided when the wait ran
    // out), given once; none before, and none of a cancelled query.
    std::optional<MatchDecision> Poll();
    // Stops the asking without waiting: what it would have found is
    // dropped (the client is back in its match).
    void Cancel();
    // Stops the asking and waits for the worker.
    void Stop();

private:
    struct Shared {
        std::mutex lock;
        std::condition_variable wake;
        bool stop = false;
        std::optional<MatchDecision> done;
    };
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    bool running_ = false;
    bool cancelled_ = false;
};

}  // namespace QuillonSpace
