// The shape both sides hold while the ball stays near goal after a corner
// or a free kick. Not here yet.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

float cTeam::formationToCornerBallPos(v3d* /*ballPos*/, TeamID /*teamInPlay*/, cFormationOptions* /*options*/) {
    throw std::logic_error("cTeam::formationToCornerBallPos not built yet");
}

}  // namespace ME
