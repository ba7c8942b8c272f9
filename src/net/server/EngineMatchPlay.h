#pragma once
// The engine in its server role behind the match runner's seam: the match
// of the fixture the runner built (or the built-in one), played through the
// shared match frame driver on a thread of its own that moves exactly one
// frame each time the runner's tick asks, so that a paused runner holds the
// engine. A side a user plays is user-managed: its interaction pauses wait
// for the runner (the user's input, or the runner's time-out); the other
// sides are computer-managed and answer their pauses as such a side does.
// Generation waits at the half-time break until the runner releases it.
// The runner's tactics, inputs and time-outs reach the match only while its
// thread is parked between frames.
//
// One object plays one match after another: each match runs on a thread of
// its own with the match length and the interaction text picker set for it,
// and leaves the thread's pause overlay and engine pools empty when it ends,
// so that nothing of one match reaches the next.
#include "net/server/ServerMatchPlay.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ME {
class cMatch;
class MatchFrameDriver;
}  // namespace ME

namespace net::server {

class EngineMatchPlay final : public ServerMatchPlay {
public:
    explicit EngineMatchPlay(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}
    ~EngineMatchPlay() override;

    void Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture,
               std::array<bool, 2> userSides) override;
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
    std::int32_t PlayerOfTheMatchId() const override;
    std::vector<float> GoalTimes() const override;
    std::optional<HeldPause> HeldUserPause() override;
    std::optional<PauseNotice> NoticeOfPause(std::int32_t pauseId) override;
    void TimeOutPause(std::int32_t pauseId) override;
    bool HeldAtBreak() override;
    void ReleaseBreak() override;
    HighlightFacts Highlight() override;
    void SetHighlight(int state, int type) override;
    std::vector<SkipStretch> TakeSkipStretches() override;
    PlaybackMarks TakePlaybackMarks() override;

    // Why the last match stopped short ("" when it reached its end or runs).
    std::string stopReason() const;

    // The match lengths the engine plays, in real minutes.
    static constexpr float MIN_LENGTH = 1.0f;
    static constexpr float MAX_LENGTH = 90.0f;

private:
    void play(int seed, float lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture,
              std::array<bool, 2> userSides);
    void park(ME::cMatch& match, std::unique_lock<std::mutex>& lock);
    // Waits for the thread to stand between frames; the parked match or none.
    ME::cMatch* parkedMatch(std::unique_lock<std::mutex>& lock);
    void stopThread();

    std::string dataFolder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    int permits_ = 0;
    bool frameDone_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    std::string stop_;
    std::deque<std::vector<std::uint8_t>> messages_;
    std::array<int, 2> score_{0, 0};
    std::array<bool, 2> userSides_{false, false};
    // The match and its driver while the thread waits between frames (none
    // before the first frame and after the end); read and changed only then.
    ME::cMatch* parked_ = nullptr;
    ME::MatchFrameDriver* driver_ = nullptr;
    float time_ = 0.0f;
    std::array<std::vector<std::optional<ME::cPlayerStats>>, 2> stats_;  // as of the newest frame
    std::int32_t playerOfTheMatch_ = 0;
    std::vector<float> goalTimes_;  // as of the newest frame
    std::vector<SkipStretch> stretches_;  // marked by the engine, not yet taken
    PlaybackMarks marks_;  // the states generated not yet taken, the phases as of the newest frame
};

}  // namespace net::server
