/*
 * Builds the card and currency lists a pack opening shows and picks the colours that go with them.
 * PackReveal::Of takes its cards from the first source that is not empty: the players handed in,
 * the owned cards of the result, then the bare static records. Each entry becomes a PackRevealCard
 * through cardOf, and a final sort by rising rating puts the featured player last, where
 * Featured() and bestCardType read him. The trigger and colour helpers are plain lookups on the
 * pack or card type.
 */
#include "economy/packs/PackReveal.h"

#include "app/data/StaticData.h"
#include "economy/shop/CaseInsensitiveJson.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {

using nlohmann::json;

std::int32_t intOf(const json& object, const char* key, std::int32_t otherwise) {
    const json* v = object.is_object() ? Shop::FindMember(object, key) : nullptr;
    return v && v->is_number() ? v->get<std::int32_t>() : otherwise;
}

std::string textOf(const json& object, const char* key) {
    const json* v = object.is_object() ? Shop::FindMember(object, key) : nullptr;
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// The static record of a player: the pack's own ("newPlayerData", keyed by
// ID or a list), else the static data's.
json recordOf(const json& pack, std::int32_t id) {
    // The pack's own record comes first, so a player the static data lacks still gets his name and
    // rating.
    if (const json* records = Shop::FindMember(pack, "newPlayerData")) {
        if (records->is_object()) {
            if (auto it = records->find(std::to_string(id)); it != records->end() && it->is_object()) return *it;
        } else if (records->is_array()) {
            // A list has no keys, so it is searched by PlayerID; the -1 fallback keeps a record
            // without one from matching a real ID.
            for (const json& r : *records)
                if (intOf(r, "PlayerID", -1) == id) return r;
        }
    }
    if (auto it = StaticData::PlayerDataDict.find(id); it != StaticData::PlayerDataDict.end()) {
        const PlayerData& p = it->second;
        return {{"PlayerID", p.PlayerID}, {"Forename", p.Forename}, {"Surname", p.Surname}, {"Rating", p.Rating},
                {"Position", p.Position}, {"CardType", p.CardType}, {"CountryDataID", p.CountryDataID}};
    }
    return json::object();
}

PackRevealCard cardOf(std::int32_t id, const json& card, const json& record) {
    PackRevealCard c;
    c.playerId = id;
    const std::string forename = textOf(record, "Forename"), surname = textOf(record, "Surname");
    c.name = forename.empty() ? surname : surname.empty() ? forename : forename + " " + surname;
    c.rating = intOf(record, "Rating", 0);
    c.position = intOf(record, "Position", 0);
    c.countryId = intOf(record, "CountryDataID", 0);
    // The owned card's type, else the record's.
    c.cardType = intOf(card, "CardType", intOf(record, "CardType", 0));
    return c;
}

// The map key is the ID. A key that is no number falls back to the card's own PlayerID, and -1
// means neither gave one.
std::int32_t idOf(const std::string& key, const json& card) {
    try {
        return std::stoi(key);
    } catch (const std::exception&) {
        return intOf(card, "PlayerID", -1);
    }
}

}  // namespace

PackReveal PackReveal::Of(const json& pack, const std::string& packType, const std::map<std::int32_t, json>& players) {
    PackReveal reveal;
    reveal.packType = packType;
    if (!players.empty()) {
        for (const auto& [id, given] : players) {
            json record = recordOf(pack, id);
            // A given entry with a Rating counts as a full record and replaces the one looked up;
            // an entry without it still supplies the card type.
            if (given.is_object() && given.contains("Rating")) record = given;
            reveal.cards.push_back(cardOf(id, given, record));
        }
    } else {
        const json* updated = Shop::FindMember(pack, "updatedData");
        const json* owned = updated && updated->is_object() ? Shop::FindMember(*updated, "GVX_Players") : nullptr;
        if (owned && owned->is_object() && !owned->empty()) {
            for (const auto& [key, card] : owned->items()) {
                const std::int32_t id = idOf(key, card);
                if (id >= 0) reveal.cards.push_back(cardOf(id, card, recordOf(pack, id)));
            }
        } else if (const json* records = Shop::FindMember(pack, "newPlayerData")) {
            // A result that lists only the records of its players.
            if (records->is_object()) {
                for (const auto& [key, record] : records->items())
                    if (record.is_object()) reveal.cards.push_back(cardOf(idOf(key, record), record, record));
            } else if (records->is_array()) {
                for (const json& record : *records)
                    if (record.is_object()) reveal.cards.push_back(cardOf(intOf(record, "PlayerID", 0), record, record));
            }
        }
    }
    if (packType != "Initial") {
        const json* added = Shop::FindMember(pack, "addedItems");
        const auto amountOf = [&](const char* key) -> std::int64_t {
            const json* v = added && added->is_object() ? Shop::FindMember(*added, key) : nullptr;
            return v && v->is_number() ? v->get<std::int64_t>() : 0;
        };
        // Zero and negative amounts get no entry. The order of these two lines is the order the
        // scene shows the currencies in.
        if (const auto cash = amountOf("FreeCurrency"); cash > 0) reveal.currencies.push_back({true, cash});
        if (const auto coins = amountOf("PremiumCurrency"); coins > 0) reveal.currencies.push_back({false, coins});
    }
    // Ratings 85, 70, 85 become 70, 85, 85, and of the two equal ones the later in the pack ends
    // last and is featured.
    std::stable_sort(reveal.cards.begin(), reveal.cards.end(),
                     [](const PackRevealCard& a, const PackRevealCard& b) { return a.rating < b.rating; });
    if (!reveal.cards.empty()) reveal.bestCardType = reveal.cards.back().cardType;
    return reveal;
}

std::string PackReveal::PackTrigger(const std::string& packType) {
    // "Gold#3" gives "Gold"; without a "#" find returns npos and substr keeps the whole text.
    std::string part0 = packType.substr(0, packType.find('#'));
    if (part0 == "Free") return "free";
    if (part0 == "Initial") return "diamond";
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(part0.begin(), part0.end(), part0.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return part0;
}

Color PackReveal::PackColour(const std::string& trigger) {
    static const std::map<std::string, Color> colours = {
        {"bronze", {0.72f, 0.45f, 0.2f, 1}}, {"silver", {0.75f, 0.77f, 0.8f, 1}}, {"gold", {0.95f, 0.76f, 0.15f, 1}},
        {"diamond", {0.35f, 0.85f, 0.95f, 1}}, {"free", {0.2f, 0.75f, 0.35f, 1}}, {"clan", {0.55f, 0.3f, 0.8f, 1}},
    };
    auto it = colours.find(trigger);
    return it == colours.end() ? Color{0.5f, 0.5f, 0.55f, 1} : it->second;
}

// -1 is the bestCardType of a reveal without cards. A type outside -1 to 4 gives no colour, and
// the scene then keeps the one it has.
std::optional<Color> PackReveal::FlamesColour(std::int32_t bestCardType) {
    auto rgb = [](int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    switch (bestCardType) {
        case -1: return Color{1, 1, 1, 1};
        case 0: return rgb(164, 164, 164);
        case 1: return rgb(107, 226, 44);
        case 2: return rgb(59, 183, 241);
        case 3: return rgb(164, 74, 214);
        case 4: return rgb(241, 216, 51);
        default: return std::nullopt;
    }
}

Color PackReveal::CardColour(std::int32_t cardType) {
    // The sign test keeps -1 from taking the white that FlamesColour gives it; it gets the red
    // below, as types above 4 do.
    if (const auto base = FlamesColour(cardType); base && cardType >= 0) return *base;
    // The special cards: a deep red frame.
    return {0.78f, 0.16f, 0.24f, 1};
}

}  // namespace GVX
