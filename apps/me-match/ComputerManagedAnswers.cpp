/*
 * Flags the match's teams as bots up front, then settles a pause by how long it has waited and
 * lifts the match's pause flags.
 */
#include "ComputerManagedAnswers.h"

#include "MatchRun.h"

#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/team/cTeam.h"

namespace matchrun {

void ComputerManagedAnswers::Manage(ME::cMatch& match) const {
    if (unattended_) return;
    for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY})
        if (ME::cTeam* team = match.team(side)) team->isBot = true;
}

bool ComputerManagedAnswers::Answer(ME::cMatch& match, ME::InteractionPause& pause, double waited) const {
    // A pause already interacted with returns here, leaving the live flags untouched.
    if (pause.interacted) return false;
    if (unattended_ || !pause.botPause) {
        if (waited <= PAUSE_TIMEOUT) return false;
        pause.TimedOut();
    } else if (waited >= pause.botReactionTime) {
        // No input: the side's own planned kick stands.
        pause.SetInteracted(ME::InteractionPause::eType::Unknown);
    } else if (waited >= pause.duration) {
        // Reached only when the reaction time exceeds the duration: with 5 against 3, a wait of 3
        // times out, but a first call at 6 is answered above.
        pause.TimedOut();
    } else {
        return false;
    }
    match.interactions->liveData.prePause = false;
    match.interactions->liveData.pause = false;
    return true;
}

}  // namespace matchrun
