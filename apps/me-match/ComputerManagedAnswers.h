#pragma once
// How the runner answers the interaction pauses that hold a match's
// generation. By default both sides are computer-managed: a pause of such a
// side is answered once its drawn reaction time has gone by on the runner's
// clock, and the kick the engine planned stands; one whose reaction time is
// longer than the pause lasts (the side misses it) is timed out when the
// pause runs out. Unattended, nobody answers: every pause is timed out after
// PAUSE_TIMEOUT, as in a match nobody touches.
namespace ME {
class cMatch;
class InteractionPause;
}  // namespace ME

namespace matchrun {

class ComputerManagedAnswers {
public:
    explicit ComputerManagedAnswers(bool unattended) : unattended_(unattended) {}

    // Marks both sides computer-managed (unless unattended). Call it once the
    // engine is made and before the match is first updated: the reaction
    // time is drawn when a pause is made.
    void Manage(ME::cMatch& match) const;

    // Answers or times out the pause that has held generation for `waited`
    // seconds of the runner's clock, once its time has come; true when it did.
    bool Answer(ME::cMatch& match, ME::InteractionPause& pause, double waited) const;

private:
    bool unattended_;
};

}  // namespace matchrun
