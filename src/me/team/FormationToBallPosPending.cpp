// The dead-ball formation movement belongs to the formation code, which is
// not here yet: calls to it stop, naming it.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

float cTeam::formationToBallPos(v3d* /*ballLocation*/, TeamID /*teamInPlay*/,
                                cFormation::cFormationOptions* /*options*/) {
    throw std::logic_error("cTeam::formationToBallPos not built yet");
}

}  // namespace ME
