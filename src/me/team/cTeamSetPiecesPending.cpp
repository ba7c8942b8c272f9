// The free-kick kind, the corner taker and the free-kick line belong to the
// set pieces, which are not part of the engine yet; until they are, the
// dead-ball code reaches them here and fails loudly with their names.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

cTeam::freeKickTypes cTeam::getFreeKickType(v3d*, cPlayer*, int) {
    throw std::logic_error("cTeam::getFreeKickType not built yet");
}

int cTeam::getCornerTaker(v3d*) { throw std::logic_error("cTeam::getCornerTaker not built yet"); }

Ref<v3d> cTeam::getFreeKickLineStart(v3d*) { throw std::logic_error("cTeam::getFreeKickLineStart not built yet"); }

}  // namespace ME
