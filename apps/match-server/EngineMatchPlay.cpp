#include "EngineMatchPlay.h"

#include "MatchRun.h"
#include "me/flow/cMatch.h"
#include "me/setup/cMatchStats.h"

#include <algorithm>

EngineMatchPlay::~EngineMatchPlay() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void EngineMatchPlay::Start(int seed, double lengthMinutes) {
    matchrun::RunOptions options;
    options.seed = seed;
    options.dataFolder = dataFolder_;
    options.traceHash = false;
    options.lengthMinutes = std::clamp(static_cast<float>(lengthMinutes), matchrun::MIN_LENGTH, matchrun::MAX_LENGTH);
    options.onMessage = [this](const ME::cMatch&, const ME::cState&, std::span<const std::uint8_t> message) {
        std::lock_guard lock(mutex_);
        messages_.emplace_back(message.begin(), message.end());
    };
    options.onFrame = [this](ME::cMatch& match) {
        std::unique_lock lock(mutex_);
        if (match.matchStats)
            score_ = {match.matchStats->team(ME::TeamID::HOME).score, match.matchStats->team(ME::TeamID::AWAY).score};
        frameDone_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return permits_ > 0 || stopping_; });
        if (stopping_) throw std::runtime_error("the server stopped the match");
        --permits_;
        frameDone_ = false;
    };
    std::lock_guard lock(mutex_);
    permits_ = 0;
    thread_ = std::thread([this, options] {
        const auto result = matchrun::playMatch(options);
        std::lock_guard lock(mutex_);
        score_ = {result.sides[0].score, result.sides[1].score};
        finished_ = true;
        changed_.notify_all();
    });
}

std::vector<std::vector<std::uint8_t>> EngineMatchPlay::Advance() {
    std::unique_lock lock(mutex_);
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
        changed_.wait(lock, [this] { return (frameDone_ && permits_ == 0) || finished_; });
    }
    std::vector<std::vector<std::uint8_t>> out(messages_.begin(), messages_.end());
    messages_.clear();
    return out;
}

bool EngineMatchPlay::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_ && messages_.empty();
}

std::array<int, 2> EngineMatchPlay::Score() const {
    std::lock_guard lock(mutex_);
    return score_;
}
