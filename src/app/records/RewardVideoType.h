#pragma once
// The kinds of rewarded video: what a watched advert shortens or refreshes.
// The enumerator's name is also the placement name given to the ad service.
#include <cstdint>

namespace GVX {

enum class RewardVideoType : std::int32_t {
    MatchPackTimer = 0,
    MatchPackTimer2 = 1,
    MatchPackTimer3 = 2,
    MatchPackTimer4 = 3,
    None = 4,
    TrainingFacilitiesUpgradeTimer = 5,
    StadiumUpgradeTimer = 6,
    PlayerSpotlight = 7,
};

}  // namespace GVX
