#pragma once
// The bookkeeping of a match's interaction registry written out as text:
// its counters, every chain with its phases, every pause and every result.
// Two moments of a match compare equal when their texts do, and a
// difference reads as what changed.
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchPauseResult.h"

#include <sstream>
#include <string>

namespace enginetest {

inline std::string interactionBookkeeping(const ME::MatchInteractions& in) {
    using namespace ME;
    std::ostringstream out;
    out << "next chain " << in.nextChainID << ", next pause " << in.nextPauseID << ", pauses " << in.totalPauses
        << ", highlight " << in.initialHighlightTimeSet << " " << in.nextHighlightTime << ", shown phases end "
        << in.previousPhaseEndTime << "\n";
    for (const Ref<InteractionChain>& c : in.interactionChains) {
        out << "chain " << c->chainID << " team " << static_cast<int>(c->team) << " start " << c->startTime
            << " concluded " << c->concluded << " conclusion " << static_cast<int>(c->conclusion) << " paused "
            << c->atLeastOnePauseAdded << " first " << (c->firstPause ? c->firstPause->pauseID : -1) << " last "
            << (c->lastPause ? c->lastPause->pauseID : -1) << "\n";
        for (const Ref<InteractionPhase>& p : c->phases)
            out << "  phase " << static_cast<int>(p->type) << " " << p->startTime << " to " << p->endTime << " shown "
                << p->shownPhase << "\n";
    }
    for (const Ref<InteractionPause>& p : in.pendingPauses)
        out << "pause " << p->pauseID << " of chain " << (p->chain ? p->chain->chainID : -1) << " at " << p->pauseTime
            << " state " << p->stateTime << " answered " << p->interacted << " first " << p->firstPauseInChain << "\n";
    for (const Ref<MatchPauseResult>& r : in.pauseResults)
        out << "result " << static_cast<int>(r->conclusion) << " at " << r->time << " of chain "
            << (r->chain ? r->chain->chainID : -1) << "\n";
    return out.str();
}

}  // namespace enginetest
