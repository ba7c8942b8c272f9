/*
 * Counts rewards rather than copies: each reward whose key the account holds adds one, however
 * many packs lie under that key.
 */
#include "ui/club/landing/SeasonPassClaims.h"

#include <cctype>

namespace GVX {

std::string SeasonPassPackKey(const PackReward& reward) {
    std::string id = reward.packID;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // Id "gold" with type 2 gives "Gold#SeasonPass#2".
    if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    return id + "#SeasonPass#" + std::to_string(reward.packType);
}

namespace {
bool unopened(const BattlePassReward* reward, const std::map<std::string, std::int32_t>& packs) {
    // The cast gives null both for a missing reward and for one that is not a pack.
    const auto* pack = dynamic_cast<const PackReward*>(reward);
    if (!pack) return false;
    auto it = packs.find(SeasonPassPackKey(*pack));
    return it != packs.end() && it->second > 0;
}
}  // namespace

int SeasonPassClaimCount(const std::vector<BattlePassLevel>& levels, std::int32_t level, bool premium,
                         const std::map<std::string, std::int32_t>& packs) {
    int count = 0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const BattlePassLevel& entry = levels[i];
        // Skips rather than stops, so the levels need not be in ascending order.
        if (entry.Level > level) continue;
        if (unopened(entry.FreeReward.get(), packs)) ++count;
        if (premium && unopened(entry.PremiumReward.get(), packs)) ++count;
    }
    return count;
}

}  // namespace GVX
