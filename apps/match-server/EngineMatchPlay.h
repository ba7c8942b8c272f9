#pragma once
// The engine in its server role behind the match runner's seam: the match
// of the built-in fixture from the runner's seed, played by the headless
// runner's loop on a thread of its own that moves exactly one frame each
// time the runner's tick asks (so a paused runner holds the engine), with
// both sides' interaction pauses answered as computer-managed sides do.
// The runner's tactics reach the match only while its thread is parked
// between frames.
#include "net/server/ServerMatchPlay.h"

namespace ME {
class cMatch;
}

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class EngineMatchPlay final : public net::server::ServerMatchPlay {
public:
    explicit EngineMatchPlay(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}
    ~EngineMatchPlay() override;

    void Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture) override;
    std::vector<std::vector<std::uint8_t>> Advance() override;
    bool Finished() const override;
    std::array<int, 2> Score() const override;
    float Time() const override;
    std::optional<std::vector<std::int32_t>> LineUp(int side) override;
    std::string TestTactics(int side, const ME::Ref<ME::cTactics>& tactics) override;
    void ApplyTactics(int side, const ME::Ref<ME::cTactics>& tactics) override;
    bool AddInput(int side, const ME::Ref<ME::MatchInput>& input) override;
    void RegisterPauseReady(int side, std::int32_t pauseId, float networkTime) override;
    std::vector<std::optional<ME::cPlayerStats>> PlayerStats(int side) const override;

private:
    std::string dataFolder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    int permits_ = 0;
    bool frameDone_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    std::deque<std::vector<std::uint8_t>> messages_;
    std::array<int, 2> score_{0, 0};
    // The match while its thread waits between frames (none before the
    // first frame and after the end); read and changed only then.
    ME::cMatch* parked_ = nullptr;
    float time_ = 0.0f;
    std::array<std::vector<std::optional<ME::cPlayerStats>>, 2> stats_;  // as of the newest frame
};
