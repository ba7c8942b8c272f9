#pragma once
// Whether the user club's home kit and an opponent's kit look too much
// alike to meet on one pitch, by the static data's kit-clash groups (kits in
// a common group clash), and, when they do, another kit for the opponent
// from a group that holds neither kit. The pre-match screen asks it before
// it draws the opponent's kit. The alternative is drawn from the runtime's
// general generator, never the match engine's.
#include <cstdint>
#include <vector>

class KitClashHelper {
public:
    KitClashHelper(std::int32_t awayKitID, std::int32_t homeKitID) : homeKitID(homeKitID), oppKitID(awayKitID) {}

    std::int32_t homeKitID;
    std::int32_t oppKitID;
    std::vector<std::int32_t> groupsContainingHomeID;
    std::vector<std::int32_t> groupsContainingAwayID;

    // Fills the two lists of groups (in list order) and says whether they
    // share one. Run it before GetAlternateKitID.
    bool KitsAreClashing();
    // A kit of a random group that holds neither kit (logged); the
    // opponent's own kit, with an error, when no group is left.
    std::int32_t GetAlternateKitID();
    // The groups in neither list, in list order.
    std::vector<std::int32_t> GetAvailableGroups() const;
    // A random kit of a random group of the list; the opponent's own kit
    // when the list is empty or the group drawn holds no kits.
    std::int32_t GetRandomIDFromGroup(const std::vector<std::int32_t>& groupIDs) const;
};
