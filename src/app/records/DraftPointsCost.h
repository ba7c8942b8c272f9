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

// A tier table from its JSON form, the tier keys required.
template <class Table>
Table ReadTierTable(const nlohmann::json& object) {
    RequireTierKeys(object);
    Table table;
    Json::Read(object, table);
    return table;
}
}  // namespace DraftPointsTables

struct DraftPointsValue {
    std::int32_t Silver = 0, Green = 0, Blue = 0, Purple = 0, Gold = 0;

    static DraftPointsValue FromJson(const nlohmann::json& object) {
        return DraftPointsTables::ReadTierTable<DraftPointsValue>(object);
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

// The tiers and the value of every other card type.
struct DraftPointsCost : DraftPointsValue {
    std::int32_t LimitedEdition = 0;

    static DraftPointsCost FromJson(const nlohmann::json& object) {
        return DraftPointsTables::ReadTierTable<DraftPointsCost>(object);
    }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        DraftPointsValue::Fields(s, v);
        v("LimitedEdition", s.LimitedEdition);
    }
};

}  // namespace GVX
