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
// A pause of the user's side is answered by the user while the display holds
// at it (the scene controller's client pause logic), never by the driver's
// clock. Whatever is still open of it when a step goes past its time is
// answered then: with the input given for it (a runner replaying a match
// from the user's inputs) or timed out. The display never shows a step past
// a pause it holds at, so the window and the runner answer between the same
// two steps, and the user's inputs taken by the engine are recorded.
//
// Generation stops at the state that shows the final whistle to the viewer:
// a frame far ahead of generation (fast mode, or after a long stop) would
// otherwise go on writing the states of the players walking off for as long
// as the frame reaches, and the trace would depend on the frame.
#include "match/ComputerManagedAnswers.h"
#include "match/UserPauseInputs.h"
#include "match/scene/TraceHash.h"
#include "me/flow/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <vector>

namespace ME {

class cMatch;
class cState;
struct EngineHooks;

class MatchFrameDriver {
public:
    explicit MatchFrameDriver(PauseAnswers answers = PauseAnswers::Unattended, TeamID userSide = TeamID::UNDEFINED);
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

    // Inputs for the user's pauses, by pause id, handed to the engine when a
    // step goes past a pause still open (a match played again from them).
    void SetUserInputs(std::vector<UserPauseInput> inputs) { given_ = std::move(inputs); }
    // The inputs the engine took at the user's pauses, in the order taken.
    const std::vector<UserPauseInput>& userInputs() const { return taken_; }

private:
    void answerUserPauses(float stepTime);
    void noteUserInputs();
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
    std::vector<UserPauseInput> given_;
    std::vector<UserPauseInput> taken_;
    std::set<std::int32_t> noted_;
};

}  // namespace ME
