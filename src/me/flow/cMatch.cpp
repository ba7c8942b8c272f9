#include "me/flow/cMatch.h"

#include "me/flow/MatchInputs.h"
#include "me/flow/MatchInteractions.h"
#include "me/flow/MatchRollbacks.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cUpdater.h"
#include "me/geometry/cLinesman.h"
#include "me/geometry/cMedic.h"
#include "me/geometry/cPhysio.h"
#include "me/geometry/cPlayerCollision.h"
#include "me/geometry/cReferee.h"
#include "me/setup/cSquad.h"
#include "me/geometry/cBall.h"
#include "me/geometry/cPerson.h"
#include "me/team/cTeam.h"

namespace ME {

thread_local float cMatch::simTime = 0.0f;
thread_local cMatch* cMatch::instance = nullptr;

cMatch::cMatch() : updater(std::make_unique<cUpdater>()), goals{cGoal(-1.0f), cGoal(1.0f)} { constructMatchRoot(); }

cMatch::~cMatch() {
    if (instance == this) instance = nullptr;
    destroyMatchRoot();
    // Teams (and the players they own) go first, while the person list still
    // stands; persons that outlive the match must not reach back into it.
    ball.reset();
    teams.clear();
    for (cPerson* p : persons) p->match = nullptr;
    persons.clear();
}

}  // namespace ME
