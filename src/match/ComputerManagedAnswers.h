#pragma once
// How a match played with nobody at a device answers the interaction pauses
// that hold its generation. Computer-managed, both sides are the computer's:
// a pause of such a side is answered once its drawn reaction time has gone
// by on the match's real-time clock, and the kick the engine planned stands;
// one whose reaction time is longer than the pause lasts (the side misses it)
// is timed out when the pause runs out. Unattended, nobody answers: every
// pause is timed out after PAUSE_TIMEOUT, as in a match nobody touches.
// A side a user plays (the match view's, or a runner's given the user's
// inputs) is not computer-managed: its pauses are never answered here, but
// by the user at the moment the display reaches them (MatchFrameDriver).
// The headless runner and the match scene controller both answer through it
// (by way of MatchFrameDriver), so both play the same match.
#include "me/geometry/meConst.h"

namespace ME {

class cMatch;
class InteractionPause;

// Real seconds a pause nobody answers holds generation before it is timed
// out, as the match server does.
constexpr double PAUSE_TIMEOUT = 6.0;

enum class PauseAnswers { Unattended, ComputerManaged };

class ComputerManagedAnswers {
public:
    explicit ComputerManagedAnswers(PauseAnswers answers, TeamID userSide = TeamID::UNDEFINED)
        : unattended_(answers == PauseAnswers::Unattended), userSide_(userSide) {}

    // Marks both sides but the user's computer-managed (unless unattended). Call it once the
    // engine is made and before the match is first updated: the reaction
    // time is drawn when a pause is made.
    void Manage(cMatch& match) const;

    // Answers or times out the pause that has held generation for `waited`
    // real seconds, once its time has come; true when it did. A pause of the
    // user's side is left alone.
    bool Answer(cMatch& match, InteractionPause& pause, double waited) const;

    TeamID userSide() const { return userSide_; }
    // Whether the pause is one of the user's side.
    bool IsUsersPause(const InteractionPause& pause) const;
    // Times the pause out as nobody answered it (the user's, at its end).
    static void TimeOut(cMatch& match, InteractionPause& pause);

private:
    bool unattended_;
    TeamID userSide_;
};

}  // namespace ME
