/*
 * Answers each cut-scene request by noting it as text and running its callback within the same
 * call, so a caller's follow-up work happens before the Start method returns. The delays are
 * ignored.
 */
#include "match/scene/MatchCutScenes.h"

#include <utility>

namespace ME {

void MatchCutScenes::note(std::string what, const Done& done) {
    // Noted before the callback runs, so a cut-scene requested from inside it lands after this one
    // in the list. An empty callback is allowed.
    asked_.push_back(std::move(what));
    if (done) done();
}

void MatchCutScenes::StartTZLIntro(Done done) { note("intro", done); }

void MatchCutScenes::StartGameIntro(Done done) { note("game intro", done); }

void MatchCutScenes::StartPostMatchWin(bool homeWin, float /*delay*/, Done done) {
    note(homeWin ? "win home" : "win away", done);
}

void MatchCutScenes::StartPostMatchDraw(float /*delay*/, Done done) { note("draw", done); }

void MatchCutScenes::StartPenaltyShootout(bool homeWin, float /*delay*/, int kickerID, Done done) {
    note(std::string("shootout ") + (homeWin ? "home " : "away ") + std::to_string(kickerID), done);
}

void MatchCutScenes::StartTZLGoalCelebration(bool home, int scorerID, Done done) {
    note(std::string("goal celebration ") + (home ? "home " : "away ") + std::to_string(scorerID), done);
}

void MatchCutScenes::StartHalfTime(float /*delay*/, Done done) { note("half time", done); }

void MatchCutScenes::Stop() { asked_.push_back("stop"); }

}  // namespace ME
