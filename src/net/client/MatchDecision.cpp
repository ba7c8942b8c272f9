/*
 * Reads the backend's reply about a lost match into a MatchDecision and runs the repeated asking.
 * Start gives the worker a shared state; the worker leaves its result there under the lock, and
 * Poll takes it out and joins the thread. Cancel and Stop raise the stop flag in that same state.
 * The worker never touches the running and cancelled flags, which belong to the query object
 * alone.
 */
#include "net/client/MatchDecision.h"

#include "app/json/JsonFields.h"
#include "net/runners/UserMatchCalls.h"
#include "platform/Debug.h"

namespace QuillonSpace {

using nlohmann::json;

MatchDecisionQuery::Ask MatchDecisionQuery::ask = [](const std::string& gameSessionId) -> std::optional<json> {
    const ME::UserCallResult result = ME::UserMatchCalls::Post("GetMatchDecision", {{"gameSessionId", gameSessionId}});
    if (!result.ok) {
        Debug::LogError("MatchDecisionQuery: the backend gave no decision: " + result.error);
        return std::nullopt;
    }
    return result.reply;
};

MatchDecision MatchDecision::Read(const json& reply) {
    MatchDecision decision;
    if (!reply.is_object()) return decision;
    const auto decided = reply.find("decided");
    // Only a JSON true counts: a missing field, the text "true" or the number 1 leaves the
    // decision Undecided.
    if (decided == reply.end() || *decided != true) return decision;
    const auto outcome = reply.find("outcome");
    if (outcome == reply.end() || !outcome->is_string()) return decision;
    if (*outcome == "failed") {
        decision.outcome = Outcome::Failed;
        const auto reason = reply.find("reason");
        if (reason != reply.end() && reason->is_string()) decision.reason = reason->get<std::string>();
        return decision;
    }
    if (*outcome != "played") return decision;
    const auto rewards = reply.find("rewards");
    if (rewards != reply.end() && rewards->is_object()) {
        GVX::ResultData read;
        try {
            GVX::Json::Read(*rewards, read);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("MatchDecision: the rewards do not read: ") + e.what());
            return decision;
        }
        decision.rewards = std::move(read);
    }
    // Set only after the rewards were read, so rewards that throw leave the match Undecided and
    // the worker may ask again. A played match without a rewards object still counts as Played.
    decision.outcome = Outcome::Played;
    return decision;
}

MatchDecisionQuery::~MatchDecisionQuery() { Stop(); }

void MatchDecisionQuery::Start(const std::string& gameSessionId, std::chrono::milliseconds waitAtMost) {
    if (Running()) return;
    // A cancelled worker may still be finishing, and assigning over a joinable std::thread would
    // terminate the program, so it is joined first.
    Stop();
    running_ = true;
    cancelled_ = false;
    shared_ = std::make_shared<Shared>();
    worker_ = std::thread([shared = shared_, gameSessionId, waitAtMost, ask = ask] {
        const auto until = std::chrono::steady_clock::now() + waitAtMost;
        MatchDecision decision;
        for (;;) {
            if (ask)
                if (const std::optional<json> reply = ask(gameSessionId)) decision = MatchDecision::Read(*reply);
            std::unique_lock<std::mutex> lock(shared->lock);
            // Gives up when another pause would pass the bound: with 30 s and quick replies the
            // last ask comes at about 29 s. A wait of zero still asks once.
            if (decision.outcome != MatchDecision::Outcome::Undecided || shared->stop ||
                std::chrono::steady_clock::now() + ASK_EVERY > until)
                break;
            shared->wake.wait_for(lock, ASK_EVERY, [&] { return shared->stop; });
            if (shared->stop) break;
        }
        // The loop's own lock ended with its scope, so locking again here does not deadlock.
        std::lock_guard<std::mutex> lock(shared->lock);
        shared->done = decision;
    });
}

std::optional<MatchDecision> MatchDecisionQuery::Poll() {
    if (!running_ || !shared_) return std::nullopt;
    std::optional<MatchDecision> done;
    {
        std::lock_guard<std::mutex> lock(shared_->lock);
        done.swap(shared_->done);
    }
    if (!done) return std::nullopt;
    if (worker_.joinable()) worker_.join();
    running_ = false;
    // A cancelled query still has its worker joined above, but its answer is dropped.
    if (cancelled_) return std::nullopt;
    return done;
}

void MatchDecisionQuery::Cancel() {
    if (!running_ || !shared_) return;
    cancelled_ = true;
    {
        std::lock_guard<std::mutex> lock(shared_->lock);
        shared_->stop = true;
    }
    shared_->wake.notify_all();
}

void MatchDecisionQuery::Stop() {
    if (shared_) {
        std::lock_guard<std::mutex> lock(shared_->lock);
        shared_->stop = true;
    }
    if (shared_) shared_->wake.notify_all();
    if (worker_.joinable()) worker_.join();
    running_ = false;
    cancelled_ = false;
}

}  // namespace QuillonSpace
