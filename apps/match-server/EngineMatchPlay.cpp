/*
 * Runs one match on a worker thread and lets the server's thread step it. The two sides meet on
 * mutex_ and the single condition variable changed_: the worker publishes score, figures and time
 * in onFrame, sets frameDone_ and sleeps, and Advance hands it a permit to go on. Messages queue
 * up from onMessage until an Advance call takes them. Methods that touch the match itself first
 * wait for the worker to park and keep the lock while they use parked_, whereas the plain getters
 * return the last published values without waiting.
 */
#include "EngineMatchPlay.h"

#include "MatchRun.h"
#include "me/flow/cMatch.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/cMatchStats.h"

#include <algorithm>

EngineMatchPlay::~EngineMatchPlay() {
    {
        // The inner block releases the lock before the join. The worker must take mutex_ again to
        // wake from its wait, so joining with the lock held would never return.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void EngineMatchPlay::Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture) {
    matchrun::RunOptions options;
    options.seed = seed;
    options.dataFolder = dataFolder_;
    options.fixture = std::move(fixture);
    // Without a record of its own the server plays the built-in fixture as
    // the engine builds it (the clients build the same), not the runner's squads.
    options.defaultPlayers = true;
    options.traceHash = false;
    options.lengthMinutes = std::clamp(static_cast<float>(lengthMinutes), matchrun::MIN_LENGTH, matchrun::MAX_LENGTH);
    // Called on the worker thread. The bytes are copied because a span owns nothing and the queue
    // outlives the callback.
    options.onMessage = [this](const ME::cMatch&, const ME::cState&, std::span<const std::uint8_t> message) {
        std::lock_guard lock(mutex_);
        messages_.emplace_back(message.begin(), message.end());
    };
    options.onFrame = [this](ME::cMatch& match) {
        std::unique_lock lock(mutex_);
        // While the match has no statistics, the score and figures of the frame before stay in
        // place.
        if (match.matchStats) {
            score_ = {match.matchStats->team(ME::TeamID::HOME).score, match.matchStats->team(ME::TeamID::AWAY).score};
            for (int side : {0, 1}) {
                const auto& figures = match.matchStats->team(side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY).playerStats;
                stats_[static_cast<std::size_t>(side)].assign(figures.begin(), figures.end());
            }
        }
        time_ = match.time;
        parked_ = &match;
        frameDone_ = true;
        changed_.notify_all();
        // The wait gives up mutex_, which lets the server's thread read the results and use
        // parked_. A permit granted before the worker gets here is not lost, because the predicate
        // looks at the count and not at the notification.
        changed_.wait(lock, [this] { return permits_ > 0 || stopping_; });
        parked_ = nullptr;
        // Tested before the permit is spent, so a stop wins even when a permit is waiting.
        if (stopping_) throw std::runtime_error("the server stopped the match");
        --permits_;
        frameDone_ = false;
    };
    // Held until Start returns, so the new thread's first callback cannot touch the shared state
    // before thread_ is assigned. The options are captured by copy because the local ones end with
    // this call.
    std::lock_guard lock(mutex_);
    permits_ = 0;
    thread_ = std::thread([this, options] {
        const auto result = matchrun::playMatch(options);
        std::lock_guard lock(mutex_);
        // The result's score replaces the one from the last frame, and finished_ releases every
        // caller still waiting for a frame that will not come.
        score_ = {result.sides[0].score, result.sides[1].score};
        parked_ = nullptr;
        finished_ = true;
        changed_.notify_all();
    });
}

std::vector<std::vector<std::uint8_t>> EngineMatchPlay::Advance() {
    std::unique_lock lock(mutex_);
    // Before Start and after the end no worker would answer a permit, so this hands over what is
    // queued and does not wait.
    if (!thread_.joinable() || finished_) {
        std::vector<std::vector<std::uint8_t>> out(messages_.begin(), messages_.end());
        messages_.clear();
        return out;
    }
    // Wait for the frame under way to end, let one more frame run, and wait for it.
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (!finished_) {
        ++permits_;
        changed_.notify_all();
        // frameDone_ is still true from the previous frame until the worker wakes, so it cannot
        // serve as the test alone. Permits go 0 to 1 here, the worker takes it back to 0 and
        // clears frameDone_ in one locked step, and only the next onFrame makes both conditions
        // true.
        changed_.wait(lock, [this] { return (frameDone_ && permits_ == 0) || finished_; });
    }
    std::vector<std::vector<std::uint8_t>> out(messages_.begin(), messages_.end());
    messages_.clear();
    return out;
}

bool EngineMatchPlay::Finished() const {
    std::lock_guard lock(mutex_);
    // An ended match with messages still queued does not count as finished, so a caller that loops
    // until this is true also collects the last ones.
    return finished_ && messages_.empty();
}

std::array<int, 2> EngineMatchPlay::Score() const {
    std::lock_guard lock(mutex_);
    return score_;
}

float EngineMatchPlay::Time() const {
    std::lock_guard lock(mutex_);
    return time_;
}

namespace {

ME::TeamID teamOf(int side) { return side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY; }

}  // namespace

// Holding mutex_ keeps the worker from leaving its wait while the match is read. Gives nullopt
// before Start, after the end and when the side has no line-up.
std::optional<std::vector<std::int32_t>> EngineMatchPlay::LineUp(int side) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return std::nullopt;
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (!parked_) return std::nullopt;
    const auto tactics = parked_->getTeamTactics(teamOf(side), true);
    if (!tactics || !tactics->lineUp) return std::nullopt;
    return std::vector<std::int32_t>(tactics->lineUp->begin(), tactics->lineUp->end());
}

std::string EngineMatchPlay::TestTactics(int side, const ME::Ref<ME::cTactics>& tactics) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return "the match is not running";
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (!parked_) return "the match is not running";
    if (!tactics || !tactics->lineUp) return "no line-up";
    try {
        const auto changes = parked_->testTeamTactics(tactics.get(), teamOf(side));
        if (changes.success) return "";
        // A failed swap that gives a reason is reported first. Otherwise the instruction result's
        // reason is used, and the general text only when that one is empty too.
        if (!changes.swapResult.success && !changes.swapResult.reason.empty()) return changes.swapResult.reason;
        return changes.instResult.reason.empty() ? std::string("the tactics are not valid") : changes.instResult.reason;
    } catch (const std::exception& e) {
        return e.what();  // tactics the engine cannot read are no tactics
    }
}

void EngineMatchPlay::ApplyTactics(int side, const ME::Ref<ME::cTactics>& tactics) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return;
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (!parked_ || !tactics || !tactics->lineUp) return;
    try {
        parked_->setTeamTactics(tactics.get(), teamOf(side));
    } catch (const std::exception&) {
        // Tested before they were stored: the engine keeps the tactics it has.
    }
}

// False when no match is parked, it has no interactions or the input is null; otherwise the
// engine's own answer.
bool EngineMatchPlay::AddInput(int side, const ME::Ref<ME::MatchInput>& input) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return false;
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (!parked_ || !parked_->interactions || !input) return false;
    return parked_->interactions->AddInput(input.get(), teamOf(side));
}

void EngineMatchPlay::RegisterPauseReady(int side, std::int32_t pauseId, float networkTime) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return;
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    if (parked_ && parked_->interactions)
        parked_->interactions->RegisterPauseReady(teamOf(side), {pauseId, networkTime}, time_);
}

std::vector<std::optional<ME::cPlayerStats>> EngineMatchPlay::PlayerStats(int side) const {
    std::lock_guard lock(mutex_);
    // Any side other than 0 reads the second entry, as in teamOf. The copy is made under the lock,
    // so the caller's list does not change with later frames.
    return stats_[side == 0 ? 0 : 1];
}
