#pragma once
// How a match played with nobody at a device answers the interaction pauses
// that hold its generation. Computer-managed, both sides are the computer's:
// a pause of such a side is answered once its drawn reaction time has gone
// by on the match's real-time clock, and the kick the engine planned stands;
// one whose reaction time is longer than the pause lasts (the side misses it)
// is timed out when the pause runs out. Unattended, nobody answers: every
// pause is timed out after PAUSE_TIMEOUT, as in a match nobody touches.
// The headless runner and the match scene controller both answer through it
// (by way of MatchFrameDriver), so both play the same match.
namespace ME {

class cMatch;
class InteractionPause;

// Real seconds a pause nobody answers holds generation before it is timed
// out, as the match server does.
constexpr double PAUSE_TIMEOUT = 6.0;

enum class PauseAnswers { Unattended, ComputerManaged };

class ComputerManagedAnswers {
public:
    explicit ComputerManagedAnswers(PauseAnswers answers) : unattended_(answers == PauseAnswers::Unattended) {}

    // Marks both sides computer-managed (unless unattended). Call it once the
    // engine is made and before the match is first updated: the reaction
    // time is drawn when a pause is made.
    void Manage(cMatch& match) const;

    // Answers or times out the pause that has held generation for `waited`
    // real seconds, once its time has come; true when it did.
    bool Answer(cMatch& match, InteractionPause& pause, double waited) const;

private:
    bool unattended_;
};

}  // namespace ME
