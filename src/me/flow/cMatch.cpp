#include "me/flow/cMatch.h"

#include "me/flow/RealtimeCountdown.h"

#include "me/flow/cCommentary.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cUpdater.h"
#include "me/interaction/MatchInputs.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cMedic.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cPlayerCollision.h"
#include "me/pitch/cReferee.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

namespace ME {

thread_local cMatch* cMatch::instance = nullptr;

cMatch::cMatch() : updater(std::make_unique<cUpdater>()), goals{cGoal(-1.0f), cGoal(1.0f)} { constructMatchRoot(); }

cMatch::~cMatch() {
    if (instance == this) instance = nullptr;
    // A countdown left running reads this match's clock, which dies with it:
    // the next match's frames would read a dead clock.
    if (RealtimeCountdown* c = RealtimeCountdown::Instance(); c && c->ReadsClock(realtimeClock)) c->StopCountdown(false);
    destroyMatchRoot();
    // Teams (and the players they own) go first, while the person list still
    // stands; persons that outlive the match must not reach back into it.
    ball.reset();
    teams.clear();
    for (cPerson* p : persons) p->match = nullptr;
    persons.clear();
}

}  // namespace ME
