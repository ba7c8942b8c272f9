// Rolling every person of the match back to a time: runs, rotations and
// independent intervals, and for the players also form and confidence; the
// persons waiting for an event get it again at that time. A member of the
// pitch's cPerson that needs the players and the event queue, so it lives
// with the players.
#include "me/pitch/cPerson.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cUpdater.h"
#include "me/pitch/RunningEngine.h"
#include "me/player/cForm.h"
#include "me/player/cPlayer.h"

#include <stdexcept>
#include <vector>

namespace ME {

void cPerson::syncPersonsToTime(float liveTime, bool requeue) {
    cMatch* m = RunningEngine::simulatedMatch();
    if (!m) throw std::logic_error("cPerson::syncPersonsToTime: no engine root with a match is set up");
    const std::vector<cPerson*> persons = m->persons;
    // Refuse before touching anyone: a half-done rollback would be worse than none.
    for (cPerson* p : persons) {
        if (p->personType != personTypes::PLAYER) continue;
        auto* pl = dynamic_cast<cPlayer*>(p);
        if (!pl || !pl->form || !pl->confidence)
            throw std::logic_error(
                "cPerson::syncPersonsToTime: a PLAYER person without a player's form and confidence");
    }
    for (cPerson* p : persons) {
        const bool restored = p->rollBackTo(liveTime);
        if (p->personType == personTypes::PLAYER) {
            auto* pl = static_cast<cPlayer*>(p);
            pl->form->formList.chopEndAtTime(liveTime);
            pl->confidence->matchList.chopEndAtTime(liveTime);
            // Put back as they stood, when that was recorded.
            if (!restored) p->indyList.chopIndyEnd(liveTime);
        }
        // Only a person that was waiting for an event gets one again.
        if (requeue && m->updater->removeType(cEvent::PERSON, p))
            m->updater->add(liveTime, cEvent::PERSON, p, eventStates::NONE);
    }
}

}  // namespace ME
