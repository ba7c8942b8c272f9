/*
 * Answers from one ordered table which season-end pack a club value reaches, what each pack holds
 * and what a step up costs. Packs are numbered from 1 and rows from 0, so the functions shift by
 * one between them. Lookups by pack number clamp it first, so a number out of range means the
 * nearest pack.
 */
#include "SeasonEndPacks.h"

#include <algorithm>
#include <array>
#include <string>

namespace backend {
namespace {

using nlohmann::json;

struct PackRow {
    const char* name;
    const char* description;
    // The lowest club value that reaches the pack. Rows must stay in rising order of it, because
    // seasonEndPackFor takes the last row that fits.
    std::int64_t threshold;
    std::int32_t cardType; // the card backing the game draws for the pack's cards
};

// Thresholds by club value; a new club holds 1000.
constexpr std::array<PackRow, kSeasonEndPackCount> kRows{{
    {"gvx-eos-pack-bronze", "gvx-eos-pack-bronze-description", 0, 0},
    {"gvx-eos-pack-silver", "gvx-eos-pack-silver-description", 1000, 1},
    {"gvx-eos-pack-gold", "gvx-eos-pack-gold-description", 2000, 2},
    {"gvx-eos-pack-elite", "gvx-eos-pack-elite-description", 4000, 3},
    {"gvx-eos-pack-legend", "gvx-eos-pack-legend-description", 8000, 4},
}};

// Every season's end opens one pick of three players, whatever the pack.
constexpr std::int32_t kPicks = 1;

} // namespace

const json& seasonEndPacks() {
    // Built on the first call and shared by reference afterwards; C++ makes this initialisation
    // run once even when threads race to it.
    static const json table = [] {
        json list = json::array();
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const auto pack = static_cast<std::int64_t>(i + 1);
            const PackRow& row = kRows[i];
            list.push_back({{"PK", "EOSPACK"},
                            {"SK", "PACK#" + std::to_string(pack)},
                            {"PackName", row.name},
                            {"Description", row.description},
                            {"ClubValue", row.threshold},
                            {"CashAmount", 0},
                            {"PackContent", json::array({{{"CardType", row.cardType},
                                                          {"AmountOfCardType", seasonEndPackPlayers(pack)}}})},
                            {"playerPicks", json::array({{{"AmountofPlayerPicks", kPicks}, {"CardType", row.cardType}}})},
                            {"createdAt", "2026-01-01T00:00:00Z"},
                            {"updatedAt", "2026-01-01T00:00:00Z"}});
        }
        return list;
    }();
    return table;
}

std::int64_t seasonEndPackFor(std::int64_t clubValue) {
    // Pack 1 is the floor, so a negative club value still gets it. A value of 2500 passes the rows
    // at 0, 1000 and 2000 and ends at pack 3.
    std::int64_t pack = 1;
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].threshold <= clubValue) pack = static_cast<std::int64_t>(i + 1);
    return pack;
}

std::int64_t seasonEndPackThreshold(std::int64_t pack) {
    // The clamp comes before the cast, since pack 0 less 1 would turn into a huge index.
    return kRows[static_cast<std::size_t>(std::clamp<std::int64_t>(pack, 1, kSeasonEndPackCount) - 1)].threshold;
}

// One player more than the pack's number: pack 3 holds 4, and pack 0 is read as pack 1 and holds
// 2.
std::int64_t seasonEndPackPlayers(std::int64_t pack) { return std::clamp<std::int64_t>(pack, 1, kSeasonEndPackCount) + 1; }

std::int64_t seasonEndRankUpPrice(std::int64_t clubValue, std::int64_t pack) {
    // A twentieth of the missing club value, rounded down: from 1500 to pack 4 at 4000 it is 2500
    // / 20 = 125. A pack already reached gives a gap of 0 or less and costs 0.
    return std::max<std::int64_t>(0, (seasonEndPackThreshold(pack) - clubValue) / 20);
}

} // namespace backend
