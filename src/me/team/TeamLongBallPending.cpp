// The intended receiver of the attackers' targeted pass comes with the
// side's long-ball and space-ball evaluation, which is not here yet.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

void cTeam::CalculateTargettedPassReceiver() {
    throw std::logic_error("cTeam::CalculateTargettedPassReceiver not built yet");
}

}  // namespace ME
