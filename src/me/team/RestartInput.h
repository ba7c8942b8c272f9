#pragma once
// The user's pass at the answered pause of the current state, as a restart
// (throw-in, goal kick, keeper kick) takes it in place of the computer's
// choice. Inputs come from users and, online, from peers; the match accepts
// them checked (CheckInputAtPause), and a kick uses an input only in that
// form: one that fails the check is no answer at all, so the computer's
// choice stands.
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputCheck.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"

namespace ME {

inline Ref<MatchInputPass> answeredPassInput(cMatch& m) {
    if (!m.interactions) return nullptr;
    InteractionPause* pause = m.interactions->GetInteractedPauseAtTime(m.time);
    Ref<MatchInputPass> input = pause ? pause->GetInput<MatchInputPass>() : nullptr;
    // The same check and clamp the match applies when it takes an input in;
    // for an input it took in, nothing changes.
    if (!input || !CheckInputAtPause(*input, *pause)) return nullptr;
    return input;
}

}  // namespace ME
