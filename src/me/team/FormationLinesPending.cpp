// The wide players' attacking influence and the formation's position lines
// belong to the formation lines code, which is not in the engine yet: the
// side's additional factors reach them here and stop loudly.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

void cTeam::CalculateWidePlayerAttackingInfluences() {
    throw std::logic_error("cTeam::CalculateWidePlayerAttackingInfluences not built yet");
}

void cTeam::CalculateFormationPositionLines() {
    throw std::logic_error("cTeam::CalculateFormationPositionLines not built yet");
}

}  // namespace ME
