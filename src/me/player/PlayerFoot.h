#pragma once
// The foot a footballer kicks with, or that he may use either. The values
// travel with saved states, so they never change. Records below the player
// (actions, turn results) need it, so it stands on its own; the player calls
// it cPlayer::Foot.
#include <cstdint>

namespace ME {

enum class PlayerFoot : std::int32_t { RIGHT = 0, LEFT = 1, BOTH = 2 };

}  // namespace ME
