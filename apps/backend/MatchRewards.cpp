/*
 * Turns a filled MatchGrant into the JSON that goes into the end-of-match reply and that
 * applyMatchResult keeps in the record, leaving out the parts the grant does not have.
 */
#include "MatchRewards.h"

namespace backend {

nlohmann::json matchRewards(const MatchGrant& grant) {
    nlohmann::json rewards = nlohmann::json::object();
    if (grant.pack)
        rewards["matchReward"] = {
            {"packData", {{"PackID", grant.pack->packId}, {"PackOpenTime", 0}, {"ExpirationTime", 0}}},
            {"slotAvailable", grant.pack->inTimedSlot}};
    if (!grant.divisionUpdate.is_null()) rewards["divisionUpdate"] = grant.divisionUpdate;
    rewards["cashAmount"] = grant.cash;
    // A settled friendly's grant carries cash alone, so its XP sum is 0 and this block stays out;
    // applyMatchResult grants at least kPlayXp.
    if (grant.xp() > 0)
        rewards["battlePassData"] = {{"BPXPAdded", grant.xp()},
                                     {"BPLevelUpAmt", grant.levelsGained},
                                     {"BPXPDetailed",
                                      {{"playGameXP", grant.playXp},
                                       {"matchResultXP", grant.resultXp},
                                       {"cleanSheetXP", grant.cleanSheetXp},
                                       {"goalXP", grant.goalXp}}}};
    return rewards;
}

} // namespace backend
