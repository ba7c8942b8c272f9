#pragma once
// The match server's count of how far its clients have played the match
// back: the match time a client's display has reached. The server paces its
// goal replays, voted skips and the time-outs of pauses a client never
// reached by it, so it goes as the clients' displays go: in real time
// through the states an online match shows in a highlight window (the play
// states, the walk-out, line-up and departures, the interactions' phases),
// and through a stoppage between them at the display's top speed (4 times
// real time before the kick-off), in one display frame, up to the start of
// the next such state or phase, as far as the states sent let it. It never
// goes slower than real time: a display that waits for states the server
// holds back (a pause) is counted as if it played on, so a pause its client
// never reaches is still timed out.
#include <utility>
#include <vector>

namespace net::server {

class ClientPlaybackClock {
public:
    // A state the engine generated: its start, its engine state and the one before it.
    struct StateMark {
        float time = 0.0f;
        int engineState = 0;
        int previousState = 0;
    };
    // An interaction phase: shown in real time from its start to its end; a
    // celebration's phase only until a replay resumes in it.
    struct PhaseMark {
        float start = 0.0f;
        float end = 0.0f;
        bool celebration = false;
    };
    // Display seconds per real second in a stoppage, after and before the kick-off.
    static constexpr double STOPPAGE_SPEED = 9999.0;
    static constexpr double PRE_KICK_OFF_SPEED = 4.0;
    // The real time a display takes to pass a stoppage: one frame of the
    // 60 frames a second the match scene asks for.
    static constexpr double DISPLAY_FRAME = 1.0 / 60.0;

    void Reset();
    // A state sent, in the order sent; one written again after a rollback
    // replaces those from its time on.
    void AddState(const StateMark& state);
    // Every phase the match holds now.
    void SetPhases(std::vector<PhaseMark> phases) { phases_ = std::move(phases); }
    // Where a replay resumes: the rest of a celebration after it is a stoppage.
    void SetReplayResume(double time) { replayResume_ = time; }
    // The playback moves on by `seconds` of real time.
    void Advance(double seconds);
    // The playback jumps on (a skip, a replay's end); never back.
    void JumpTo(double time);
    double Seconds() const { return seconds_; }

private:
    // Whether the display shows the match time in a highlight window.
    bool inWindow(double time) const;
    // The start of the first window after `time`; none: a negative value.
    double nextWindow(double time) const;
    // The end of the window at `time`: the next state's start or the end of
    // the phase it lies in, whichever is later; none: a negative value.
    double windowEnd(double time) const;
    const StateMark* stateAt(double time) const;

    double seconds_ = 0.0;
    // The start of the first state after the kick-off's; none: negative.
    double afterKickOff_ = -1.0;
    double replayResume_ = -1.0;
    std::vector<StateMark> states_;
    std::vector<PhaseMark> phases_;
};

}  // namespace net::server
