#pragma once
// The kinds of rewarded video: what a video is asked for and what its reward
// is (the backend decides the reward by the kind). The kind's name is also
// the advert's placement name.
#include <cstdint>
#include <string>

namespace GVX {

enum class RewardVideoType : std::int32_t {
    MatchPackTimer = 0,   // timed match-pack slot 1
    MatchPackTimer2 = 1,  // slot 2
    MatchPackTimer3 = 2,  // slot 3
    MatchPackTimer4 = 3,  // slot 4
    None = 4,
    TrainingFacilitiesUpgradeTimer = 5,
    StadiumUpgradeTimer = 6,
    PlayerSpotlight = 7,
};

std::string RewardVideoTypeName(RewardVideoType kind);

}  // namespace GVX
