#pragma once
// The cosmetics section of the server metadata: the catalogue's badges,
// banners, kits and stadium pieces, each a list. The core stores it for the
// cosmetics screens; an entry's record is theirs and is kept as the backend
// sends it.
#include <nlohmann/json.hpp>

#include <vector>

namespace GVX {

struct CosmeticData {
    std::vector<nlohmann::json> Badges, Banners, Kits, StadiumCornerFlags, StadiumPitchStyles, StadiumSeats;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Badges", s.Badges);
        v("Banners", s.Banners);
        v("Kits", s.Kits);
        v("StadiumCornerFlags", s.StadiumCornerFlags);
        v("StadiumPitchStyles", s.StadiumPitchStyles);
        v("StadiumSeats", s.StadiumSeats);
    }
};

struct CosmeticDataContainer {
    GVX::CosmeticData Cosmetics;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Cosmetics", s.Cosmetics);
    }
};

}  // namespace GVX
