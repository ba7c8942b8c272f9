#pragma once
// The club-value ("draft") point tables of the server metadata: per card
// tier, keyed by the tier's card-type number ("0" silver to "4" gold), and
// one value for every other card type ("LimitedEdition"). Each tier key is
// required: a table without one is refused when it is read.
#include "app/json/JsonFields.h"

#include <cstdint>

namespace GVX {

namespace DraftPointsTables {
// Throws Json::FormatError naming the first tier key ("0" to "4") the
// object lacks.
void RequireTierKeys(const nlohmann::json& object);
}  // namespace DraftPointsTables

struct DraftPointsCost {
    std::int32_t Silver = 0, Green = 0, Blue = 0, Purple = 0, Gold = 0;
    std::int32_t LimitedEdition = 0;

    // The table from its JSON form, the tier keys required.
    static DraftPointsCost FromJson(const nlohmann::json& object) {
        DraftPointsTables::RequireTierKeys(object);
        DraftPointsCost table;
        Json::Read(object, table);
        return table;
    }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("0", s.Silver);
        v("1", s.Green);
        v("2", s.Blue);
        v("3", s.Purple);
        v("4", s.Gold);
        v("LimitedEdition", s.LimitedEdition);
    }
};

struct DraftPointsValue {
    std::int32_t Silver = 0, Green = 0, Blue = 0, Purple = 0, Gold = 0;

    static DraftPointsValue FromJson(const nlohmann::json& object) {
        DraftPointsTables::RequireTierKeys(object);
        DraftPointsValue table;
        Json::Read(object, table);
        return table;
    }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("0", s.Silver);
        v("1", s.Green);
        v("2", s.Blue);
        v("3", s.Purple);
        v("4", s.Gold);
    }
};

}  // namespace GVX
