// Pack lookup and pack odds over the pack container the packs reply stored
// (StaticData::MetaDataPackData): the pack record of a full pack ID, and the
// chance of at least one card of each card type from a pack.
#include "app/data/StaticData.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {

// Folds three cases into a null pointer: the value is no object, the key is absent, or its value
// is JSON null. Otherwise the pointer leads into the given object and is valid only while that
// object lives unchanged.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The slot groups of a pack ("MetaData"."contents"); null without any.
const nlohmann::json* contents(const nlohmann::json& pack) {
    const nlohmann::json* meta = member(pack, "MetaData");
    const nlohmann::json* groups = meta ? member(*meta, "contents") : nullptr;
    return groups && groups->is_array() ? groups : nullptr;
}

// Card type -> probability entries of one odds table.
template <class Visit>
void forEachOdds(const nlohmann::json& table, Visit visit) {
    if (!table.is_object()) return;
    for (const auto& [key, value] : table.items()) {
        // Entries whose value is no number are passed over, so one odd entry does not spoil the
        // rest of the table.
        if (!value.is_number()) continue;
        std::int32_t cardType = 0;
        try {
            // stol throws when the key does not start with a number or the number is out of range,
            // and the entry is then skipped. It stops at the first character that is no digit, so
            // "12x" is read as 12.
            cardType = static_cast<std::int32_t>(std::stol(key));
        } catch (const std::exception&) {
            continue;
        }
        visit(cardType, value.template get<float>());
    }
}

}  // namespace

// Splits at each '#' and keeps empty fields, so n separators give n + 1 fields: "Gold##7" gives
// "Gold", "" and "7", and an empty text gives one empty field.
std::vector<std::string> StaticData::ConvertPackIDToStringArray(const std::string& packID) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto at = packID.find('#', start);
        fields.push_back(packID.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return fields;
}

std::optional<nlohmann::json> StaticData::GetPackDataFromFullPackID(const std::string& packID) {
    const auto fields = ConvertPackIDToStringArray(packID);
    // Type, tier and ID must all be there; fields after the third are ignored.
    if (fields.size() < 3) return std::nullopt;
    return GetPackDataByTypeAndID(fields[0], fields[1], fields[2]);
}

std::optional<nlohmann::json> StaticData::GetPackDataByTypeAndID(const std::optional<std::string>& type,
                                                                 const std::string& tier, const std::string& id) {
    if (!type || !MetaDataPackData) return std::nullopt;
    static const char* const lists[] = {"Tutorial", "Bronze", "Silver", "Gold", "Diamond", "Seasonal", "Custom"};
    // Only these list names are accepted, so a type cannot reach some other member of the
    // container.
    if (std::none_of(std::begin(lists), std::end(lists), [&](const char* name) { return *type == name; }))
        return std::nullopt;
    // Each type searches its own list, the tutorial packs included.
    const nlohmann::json* list = member(*MetaDataPackData, type->c_str());
    if (!list || !list->is_array()) return std::nullopt;
    // The type picks the list and is not part of the key: "Gold", "2", "7" looks for "Pack#2#7" in
    // the "Gold" list. The first match is returned as a copy, which does not depend on the
    // container afterwards.
    const std::string key = "Pack#" + tier + "#" + id;
    for (const auto& pack : *list) {
        const nlohmann::json* sk = member(pack, "SK");
        if (sk && sk->is_string() && sk->get<std::string>() == key) return pack;
    }
    return std::nullopt;
}

// Works through the chance of getting no card of a type: the (1 - p) factors of all the slot's
// tables are multiplied, as for independent draws, and the result is taken from 1. With p = 0.5 in
// two tables, 0.5 * 0.5 = 0.25 is left, which gives 75.
std::map<std::int32_t, float> StaticData::GetCardPercentages(const nlohmann::json& slot) {
    std::map<std::int32_t, float> noCard;
    if (const nlohmann::json* tables = member(slot, "packData"); tables && tables->is_array()) {
        for (const auto& table : *tables)
            forEachOdds(table, [&](std::int32_t cardType, float p) {
                // A type seen for the first time starts at 1, the neutral factor; try_emplace
                // leaves a running product alone.
                auto [it, added] = noCard.try_emplace(cardType, 1.0f);
                it->second = it->second * (1.0f - p);
            });
    }
    std::map<std::int32_t, float> percentages;
    for (const auto& [cardType, factor] : noCard) {
        const float x = (1.0f - factor) * 100.0f;
        // Rounds to a whole percent and caps at 99, so even a type with p = 1 gives 99. In the
        // default rounding mode nearbyint takes halves to the even number: 12.5 becomes 12.
        percentages[cardType] = std::min(std::nearbyint(x), 99.0f);
    }
    return percentages;
}

std::map<std::int32_t, float> StaticData::GetCardPercentages(const std::optional<std::string>& type,
                                                             const std::string& tier, const std::string& id) {
    const auto pack = GetPackDataByTypeAndID(type, tier, id);
    // The pointer leads into the local pack copy, so pack must stay alive until the odds are
    // worked out.
    const nlohmann::json* groups = pack ? contents(*pack) : nullptr;
    // Only the first slot of the first group is used. The emptiness tests must come before the
    // indexing, because a const JSON array does not check its index.
    if (!groups || groups->empty() || !(*groups)[0].is_array() || (*groups)[0].empty()) return {};
    return GetCardPercentages((*groups)[0][0]);
}

std::map<std::int32_t, std::int32_t> StaticData::GetPackContent(const std::optional<std::string>& type,
                                                                const std::string& tier, const std::string& id) {
    std::map<std::int32_t, std::int32_t> result;
    const auto pack = GetPackDataByTypeAndID(type, tier, id);
    const nlohmann::json* groups = pack ? contents(*pack) : nullptr;
    if (!groups) return result;
    for (std::size_t g = 0; g < groups->size(); ++g) {
        // A group that is no array is passed over but still uses up its index, so later groups
        // keep their own table position.
        if (!(*groups)[g].is_array()) continue;
        for (const auto& slot : (*groups)[g]) {
            // The group's index also picks the table: a slot in the second group reads
            // packData[1], not all its tables as GetCardPercentages does.
            const nlohmann::json* tables = member(slot, "packData");
            // A slot without a table for its group counts nothing.
            if (!tables || !tables->is_array() || g >= tables->size()) continue;
            forEachOdds((*tables)[g], [&](std::int32_t cardType, float p) {
                auto [it, added] = result.try_emplace(cardType, 1);
                it->second = it->second * static_cast<std::int32_t>(1.0f - p);
            });
        }
    }
    return result;
}

std::map<std::int32_t, std::int32_t> StaticData::GetNonCardPackContent(const std::optional<std::string>& type,
                                                                       const std::string& tier, const std::string& id,
                                                                       std::int32_t) {
    (void)GetPackDataByTypeAndID(type, tier, id);
    return {};
}

}  // namespace GVX
