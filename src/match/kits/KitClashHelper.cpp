/*
 * Works in two steps over the static data's group list: the first records which groups hold each
 * kit, the second draws a kit from the groups recorded for neither. The two lists on the object
 * carry the result between the steps, so the test has to run on the current IDs before an
 * alternative is asked for. Neither step changes the kit IDs; the caller gets the new one as a
 * return value.
 */
#include "match/kits/KitClashHelper.h"

#include "app/data/StaticData.h"
#include "platform/Debug.h"
#include "platform/Random.h"

#include <algorithm>
#include <string>

namespace {

const std::vector<GVX::KitClashGroup>& groups() {
    static const std::vector<GVX::KitClashGroup> none;
    // Without static data there are no groups, so nothing clashes and nothing is on offer.
    return GVX::StaticData::KitClashData ? *GVX::StaticData::KitClashData : none;
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool KitClashHelper::KitsAreClashing() {
    // Cleared first so that a second call does not add to the earlier result. A kit listed in no
    // group never clashes, not even with itself. With groups 3 {12, 40} and 5 {7}, kits 12 and 40
    // clash through 3, while 12 and 7 do not.
    groupsContainingHomeID.clear();
    groupsContainingAwayID.clear();
    for (const GVX::KitClashGroup& group : groups()) {
        if (contains(group.KitIDs, homeKitID)) groupsContainingHomeID.push_back(group.KitGroupID);
        if (contains(group.KitIDs, oppKitID)) groupsContainingAwayID.push_back(group.KitGroupID);
    }
    return std::any_of(groupsContainingHomeID.begin(), groupsContainingHomeID.end(),
                       [&](std::int32_t id) { return contains(groupsContainingAwayID, id); });
}

std::vector<std::int32_t> KitClashHelper::GetAvailableGroups() const {
    std::vector<std::int32_t> out;
    for (const GVX::KitClashGroup& group : groups())
        if (!contains(groupsContainingHomeID, group.KitGroupID) && !contains(groupsContainingAwayID, group.KitGroupID))
            out.push_back(group.KitGroupID);
    return out;
}

std::int32_t KitClashHelper::GetRandomIDFromGroup(const std::vector<std::int32_t>& groupIDs) const {
    if (groupIDs.empty()) return oppKitID;
    const std::int32_t groupID = groupIDs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(groupIDs.size())))];
    // The group of that ID (which is its position in the list).
    const std::vector<GVX::KitClashGroup>& all = groups();
    // Searched by ID, so the draw does not rely on the order of the list.
    auto group = std::find_if(all.begin(), all.end(), [&](const GVX::KitClashGroup& g) { return g.KitGroupID == groupID; });
    if (group == all.end() || group->KitIDs.empty()) return oppKitID;
    return group->KitIDs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(group->KitIDs.size())))];
}

std::int32_t KitClashHelper::GetAlternateKitID() {
    // An empty list is only logged; the draw below then returns the opponent's own kit, so the
    // result can equal oppKitID.
    const std::vector<std::int32_t> available = GetAvailableGroups();
    if (available.empty())
        Debug::LogError("Kits are clashing, and no kit-clash group holds neither kit: the opponent keeps kit " +
                        std::to_string(oppKitID));
    const std::int32_t newID = GetRandomIDFromGroup(available);
    Debug::LogError("Kits are clashing... Getting alternative kit for opponent");
    Debug::LogError("HomeKitID: " + std::to_string(homeKitID));
    Debug::LogError("OppKitID: " + std::to_string(oppKitID));
    Debug::LogError("NewOppKitID: " + std::to_string(newID));
    return newID;
}
