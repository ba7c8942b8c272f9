#include "MatchRewards.h"

namespace backend {

nlohmann::json matchRewards(const MatchGrant& grant) {
    nlohmann::json rewards = nlohmann::json::object();
    if (grant.pack)
        rewards["matchReward"] = {
            {"packData", {{"PackID", grant.pack->packId}, {"PackOpenTime", 0}, {"ExpirationTime", 0}}},
            {"slotAvailable", grant.pack->inTimedSlot}};
    rewards["cashAmount"] = grant.cash;
    return rewards;
}

} // namespace backend
