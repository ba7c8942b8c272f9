#pragma once
// The compact kit, badge and banner of a team in the match data: the
// colour set of a kit or badge by its cosmetic id, and the banner's id. The
// badge carries its own ID beside the colour set's id.
#include <array>
#include <cstdint>
#include <string>

namespace GVX {

struct TeamColorData {
    std::int32_t id = 0;
    std::string PrimaryColour, SecondaryColour, TertiaryColour;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("id", s.id);
        v("PrimaryColour", s.PrimaryColour);
        v("SecondaryColour", s.SecondaryColour);
        v("TertiaryColour", s.TertiaryColour);
    }
};

// Its own ID is another field than the base's id.
struct TeamBadgeData : TeamColorData {
    std::int32_t ID = 0;

    // The three colours in order: primary, secondary, tertiary.
    std::array<std::string, 3> ToColourArray() const { return {PrimaryColour, SecondaryColour, TertiaryColour}; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        TeamColorData::Fields(s, v);
    }
};

struct TeamKitData : TeamColorData {};

struct TeamBannerData {
    std::int32_t ID = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
    }
};

}  // namespace GVX
