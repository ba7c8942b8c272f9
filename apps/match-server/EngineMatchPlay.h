#pragma once
// The engine in its server role behind the match runner's seam: the match
// of the built-in fixture from the runner's seed, played by the headless
// runner's loop on a thread of its own that moves exactly one frame each
// time the runner's tick asks (so a paused runner holds the engine), with
// both sides' interaction pauses answered as computer-managed sides do.
#include "net/server/ServerMatchPlay.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class EngineMatchPlay final : public net::server::ServerMatchPlay {
public:
    explicit EngineMatchPlay(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}
    ~EngineMatchPlay() override;

    void Start(int seed, double lengthMinutes) override;
    std::vector<std::vector<std::uint8_t>> Advance() override;
    bool Finished() const override;
    std::array<int, 2> Score() const override;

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
};
