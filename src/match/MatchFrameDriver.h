#pragma once
// The one driver of a whole match, shared by the headless runner (and
// through it the tests and benchmarks) and the match scene controller, so
// that the same fixture, seed and answers play the same match whatever the
// frame length or speed. The match moves in steps of STEP display seconds
// on a fixed grid (0, STEP, 2 STEP, ...), whatever the frames: a frame plays
// the steps its display time has reached, none or many. Each step generates
// up to the step's time, drains the state messages written (their trace
// hash), and moves the match's real-time clock by the step, which answers or
// times out a pause that holds generation. The end-of-period wait for a good
// moment to blow the whistle is limited in real seconds on that clock: were
// it moved by the frames, a long frame (fast mode, the top speed) would let
// the limit run out in fewer generated states than short ones.
//
// Generation stops at the state that shows the final whistle to the viewer:
// a frame far ahead of generation (fast mode, or after a long stop) would
// otherwise go on writing the states of the players walking off for as long
// as the frame reaches, and the trace would depend on the frame.
#include "match/ComputerManagedAnswers.h"
#include "match/scene/TraceHash.h"
#include "me/flow/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace ME {

class cMatch;
class cState;
struct EngineHooks;

class MatchFrameDriver {
public:
    explicit MatchFrameDriver(PauseAnswers answers = PauseAnswers::Unattended);
    ~MatchFrameDriver();
    MatchFrameDriver(const MatchFrameDriver&) = delete;
    MatchFrameDriver& operator=(const MatchFrameDriver&) = delete;

    // Before the engine is made: the hooks note when the viewer is shown the
    // end (after calling the state hook they held).
    void InstallHooks(EngineHooks& hooks);
    // Once the engine is made, before its first update: the match keeps its
    // end-of-period waits on this driver's clock; sides are managed as asked.
    void Attach(cMatch& match);
    // Leaves the match (its clock goes back to its own); a match that
    // outlives the driver must be left first.
    void Detach();

    using MessageFn = std::function<void(std::span<const std::uint8_t> message, const cState* state)>;

    // Display seconds (and real seconds on the match's clock) of one step.
    static constexpr float STEP = 0.5f;
    // The display time of the next step.
    float nextStepTime() const { return next_; }
    // Plays the next step: generation to its time, then (unless
    // `releaseBreak` is false) the break released when generation is held at
    // one, the messages drained to `onMessage`, `afterDrain`, and the clock.
    void Step(const MessageFn& onMessage = {},
              const std::function<void()>& afterDrain = {}, bool releaseBreak = true);
    // Hands each message written since the last call, in order, with the
    // state it carries (none when the engine kept none), then drops it;
    // hashed unless hashing is off.
    void DrainMessages(const MessageFn& onMessage = {});
    // Whether generation is held at a break (half time, before or in extra
    // time) that nobody has released yet.
    bool HeldAtBreak() const;
    void ReleaseBreak();

    bool reachedEnd() const { return reachedEnd_; }
    void SetTraceHash(bool on) { hashing_ = on; }
    std::uint64_t TraceHash() const { return hash_.Value(); }
    std::size_t messages() const { return messages_; }
    std::size_t messageBytes() const { return messageBytes_; }
    const ManualClock& clock() const { return clock_; }
    const ComputerManagedAnswers& answers() const { return answers_; }

private:
    void stateShown(const cState* state);
    void advanceClock(double seconds);

    ComputerManagedAnswers answers_;
    cMatch* match_ = nullptr;
    ManualClock clock_;
    float next_ = 0.0f;
    float lastGenerated_ = -1.0f;
    double lastMoved_ = 0.0;
    bool reachedEnd_ = false;
    bool hashing_ = true;
    MatchTraceHash hash_;
    std::size_t messages_ = 0;
    std::size_t messageBytes_ = 0;
};

}  // namespace ME
