/*
 * Looks up the answered pause at the match's time and runs its input through the check, which may
 * adjust targets in place; the pointer handed out stays the pause's.
 */
#include "me/team/SetPieceInput.h"

#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputCheck.h"
#include "me/interaction/MatchInteractions.h"

namespace ME {

MatchInput* validSetPieceInput(cMatch& m) {
    if (!m.interactions) return nullptr;
    InteractionPause* pause = m.interactions->GetInteractedPauseAtTime(m.time);
    if (!pause || !pause->input) return nullptr;
    if (!CheckInputAtPause(*pause->input, *pause)) return nullptr;
    return pause->input.get();
}

}  // namespace ME
