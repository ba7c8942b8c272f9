/*
 * Keeps a playback time that runs in real time inside windows worth showing and hurries through
 * the stoppages between them. Advance cuts the elapsed time into stretches: inWindow tells which
 * kind the clock is in, windowEnd or nextWindow how far it reaches. AddState keeps the states in
 * rising time order, which the binary searches depend on.
 */
#include "net/server/ClientPlaybackClock.h"

#include "match/scene/OnlineHighlightStates.h"
#include "me/flow/engineStates.h"

#include <algorithm>

namespace net::server {

namespace Scene = ME::OnlineHighlightStates;

void ClientPlaybackClock::Reset() {
    // In both marks below, -1 means not set.
    seconds_ = 0.0;
    afterKickOff_ = -1.0;
    replayResume_ = -1.0;
    states_.clear();
    phases_.clear();
}

// A state at or before the newest ones replaces them: after 10, 20, 30, a new state at 20 leaves
// 10 and the new 20. Times therefore rise strictly.
void ClientPlaybackClock::AddState(const StateMark& state) {
    while (!states_.empty() && states_.back().time >= state.time) states_.pop_back();
    // A kick-off mark at or after the new state came from a dropped one, so it is cleared and may
    // be set afresh. Otherwise the first mark stays.
    if (afterKickOff_ >= state.time) afterKickOff_ = -1.0;
    if (afterKickOff_ < 0.0 && state.previousState == ME::engineStates::KICK_OFF) afterKickOff_ = state.time;
    states_.push_back(state);
}

void ClientPlaybackClock::JumpTo(double time) { seconds_ = std::max(seconds_, time); }

// The last state at or before the time, or the first state if the time lies before it. With states
// at 10 and 20, time 15 gives 10, and 5 also gives 10.
const ClientPlaybackClock::StateMark* ClientPlaybackClock::stateAt(double time) const {
    if (states_.empty()) return nullptr;
    auto after = std::upper_bound(states_.begin(), states_.end(), time,
                                  [](double t, const StateMark& s) { return t < s.time; });
    return after == states_.begin() ? &states_.front() : &*(after - 1);
}

bool ClientPlaybackClock::inWindow(double time) const {
    if (const StateMark* state = stateAt(time); state && Scene::OpensAWindow(state->engineState)) return true;
    for (const PhaseMark& phase : phases_) {
        // The start itself is outside and the end inside, which is why nextWindow aims slightly
        // past the start.
        if (!(phase.start < time && time <= phase.end)) continue;
        if (phase.celebration && phase.start <= replayResume_ && replayResume_ <= phase.end) continue;
        return true;
    }
    return false;
}

// Gives -1 when no window lies ahead. A phase from 30 to 35 gives 30.01, a time inWindow accepts.
double ClientPlaybackClock::nextWindow(double time) const {
    double next = -1.0;
    auto earlier = [&next](double t) {
        if (next < 0.0 || t < next) next = t;
    };
    for (auto it = std::upper_bound(states_.begin(), states_.end(), time,
                                    [](double t, const StateMark& s) { return t < s.time; });
         it != states_.end(); ++it)
        if (Scene::OpensAWindow(it->engineState)) {
            earlier(it->time);
            break;
        }
    // The display stops just inside a phase it has not shown.
    for (const PhaseMark& phase : phases_)
        if (phase.start + 0.01 > time && phase.end > phase.start) earlier(phase.start + 0.01);
    return next;
}

// The nearest change after the time, be it a state or a phase edge, or -1 for none. The window may
// go on beyond it; Advance asks inWindow again there.
double ClientPlaybackClock::windowEnd(double time) const {
    double end = -1.0;
    auto earlier = [&end](double t) {
        if (end < 0.0 || t < end) end = t;
    };
    auto next = std::upper_bound(states_.begin(), states_.end(), time,
                                 [](double t, const StateMark& s) { return t < s.time; });
    if (next != states_.end()) earlier(next->time);
    for (const PhaseMark& phase : phases_) {
        if (phase.start > time) earlier(phase.start);
        if (phase.end > time) earlier(phase.end);
    }
    return end;
}

void ClientPlaybackClock::Advance(double seconds) {
    double left = std::max(0.0, seconds);
    // Each pass crosses one stretch: a window to its next boundary, or a stoppage.
    for (int pass = 0; left > 1e-9 && pass < 64; ++pass) {
        if (states_.empty() || inWindow(seconds_)) {
            const double end = windowEnd(seconds_);
            // No boundary ahead: the remaining time passes at normal pace.
            if (end <= seconds_) {
                seconds_ += left;
                return;
            }
            const double step = std::min(left, end - seconds_);
            seconds_ += step;
            left -= step;
            continue;
        }
        // A stoppage: no further than the states sent, up to the next window.
        double limit = static_cast<double>(states_.back().time) - 0.01;
        if (const double window = nextWindow(seconds_); window >= 0.0) limit = std::min(limit, window);
        // The clock has caught up with the states it knows, so there is nothing to skip.
        if (limit <= seconds_) {
            seconds_ += left;
            return;
        }
        // Once play has kicked off, a stoppage costs one display frame at most: from 40 with the
        // limit at 55, the clock lands on 55 in a single pass.
        if (afterKickOff_ >= 0.0 && seconds_ >= afterKickOff_) {
            const double taken = std::min(left, DISPLAY_FRAME);
            seconds_ = std::max(limit, seconds_ + taken);
            left -= taken;
            continue;
        }
        // Before that, the stoppage is run through at a faster pace. needed is the real time it
        // takes; what is left over goes to the next pass.
        const double needed = (limit - seconds_) / PRE_KICK_OFF_SPEED;
        if (needed >= left) {
            seconds_ += left * PRE_KICK_OFF_SPEED;
            return;
        }
        seconds_ = limit;
        left -= needed;
    }
    // Stretches too short to count one by one: the rest in real time.
    seconds_ += left;
}

}  // namespace net::server
