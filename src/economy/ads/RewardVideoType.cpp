/*
 * Turns a reward kind into its enumerator's name, which the logs, the toast and the advert's
 * placement text all show.
 */
#include "economy/ads/RewardVideoType.h"

namespace GVX {

std::string RewardVideoTypeName(RewardVideoType kind) {
    switch (kind) {
    case RewardVideoType::MatchPackTimer: return "MatchPackTimer";
    case RewardVideoType::MatchPackTimer2: return "MatchPackTimer2";
    case RewardVideoType::MatchPackTimer3: return "MatchPackTimer3";
    case RewardVideoType::MatchPackTimer4: return "MatchPackTimer4";
    case RewardVideoType::None: return "None";
    case RewardVideoType::TrainingFacilitiesUpgradeTimer: return "TrainingFacilitiesUpgradeTimer";
    case RewardVideoType::StadiumUpgradeTimer: return "StadiumUpgradeTimer";
    case RewardVideoType::PlayerSpotlight: return "PlayerSpotlight";
    }
    // Reached only by a number outside the enum, which is written as its digits: 9 becomes "9".
    return std::to_string(static_cast<int>(kind));
}

}  // namespace GVX
