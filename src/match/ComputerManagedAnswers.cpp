/*
 * Settles interaction pauses that hold up match generation, either by accepting the planned kick
 * or by timing out, and clears the live data's pause flags so play can go on.
 */
#include "match/ComputerManagedAnswers.h"

#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/team/cTeam.h"

namespace ME {

void ComputerManagedAnswers::Manage(cMatch& match) const {
    if (unattended_) return;
    // With an undefined user side, both teams become bots.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (cTeam* team = match.team(side)) team->isBot = side != userSide_;
}

bool ComputerManagedAnswers::IsUsersPause(const InteractionPause& pause) const {
    // Without the first test, an undefined user side would match a chain whose team is also
    // undefined.
    return userSide_ != TeamID::UNDEFINED && pause.chain && pause.chain->team == userSide_;
}

void ComputerManagedAnswers::TimeOut(cMatch& match, InteractionPause& pause) {
    pause.TimedOut();
    match.interactions->liveData.prePause = false;
    match.interactions->liveData.pause = false;
}

bool ComputerManagedAnswers::Answer(cMatch& match, InteractionPause& pause, double waited) const {
    if (pause.interacted || IsUsersPause(pause)) return false;
    if (unattended_ || !pause.botPause) {
        if (waited <= PAUSE_TIMEOUT) return false;
        pause.TimedOut();
    } else if (waited >= pause.botReactionTime) {
        // No input: the side's own planned kick stands.
        pause.SetInteracted(InteractionPause::eType::Unknown);
    } else if (waited >= pause.duration) {
        pause.TimedOut();
    } else {
        return false;
    }
    match.interactions->liveData.prePause = false;
    match.interactions->liveData.pause = false;
    return true;
}

}  // namespace ME
