#pragma once
// A group of kits that clash with each other; the groups stand in the order
// of their IDs, each ID being the group's position in the list.
#include <cstdint>
#include <vector>

namespace GVX {

struct KitClashGroup {
    std::int32_t KitGroupID = 0;
    std::vector<std::int32_t> KitIDs;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("KitGroupID", s.KitGroupID);
        v("KitIDs", s.KitIDs);
    }
};

}  // namespace GVX
