/*
 * Computes footballers from their IDs by plain arithmetic, so nothing is stored and the same ID
 * gives the same record each time. playerRecord joins the names, the data ID and the rated values,
 * while playerCard gives the owned counterpart with its counters at zero. drawPlayers picks the
 * IDs from which callers then make cards and records.
 */
#include "PlayerPool.h"

#include <array>
#include <string>

namespace backend {
namespace {

const std::array<const char*, 12> kForenames = {"Alex", "Ben", "Carlos", "Dario", "Emil", "Femi",
                                                "Goran", "Hugo", "Ivan", "Jonas", "Kofi", "Luca"};
const std::array<const char*, 10> kSurnames = {"Ashford", "Brandt", "Castell", "Dunmore", "Eriksen",
                                               "Fairweather", "Grell", "Holloway", "Ibarra", "Jessup"};

// The captains carry the names of their name data entries, which the
// captain choice shows as the reply gives them.
std::string forename(std::int32_t id) {
    if (id == kClubCreationCaptains[0]) return "Rafael";
    if (id == kClubCreationCaptains[1]) return "Marek";
    return kForenames[static_cast<std::size_t>(id) % kForenames.size()];
}

// The factor 7 shares no divisor with the 10 surnames, so neighbouring IDs differ in surname: ID 1
// is Ben Holloway, ID 13 is Ben Brandt. A full name comes back after 60 IDs.
std::string surname(std::int32_t id) {
    if (id == kClubCreationCaptains[0]) return "Duarte";
    if (id == kClubCreationCaptains[1]) return "Novak";
    return kSurnames[static_cast<std::size_t>(id) * 7 % kSurnames.size()];
}

} // namespace

bool isClubCreationCaptain(std::int64_t playerId) {
    for (const std::int32_t captain : kClubCreationCaptains)
        if (playerId == captain) return true;
    return false;
}

// Pool IDs map one to one onto the data entries: 1 gives 5001, 400 gives 5400.
std::int32_t playerDataId(std::int32_t playerId) {
    if (isClubCreationCaptain(playerId)) return playerId;
    return kFirstPlayerDataId + (playerId - 1) % kPlayerDataEntries;
}

bool inPool(std::int64_t playerId) {
    return (playerId >= 1 && playerId <= kPoolSize) || isClubCreationCaptain(playerId);
}

nlohmann::json playerRecord(std::int32_t id) {
    // Position bits: one keeper in eleven, the rest spread over the outfield bits.
    const std::int32_t position = id % 11 == 1 ? 1 : (1 << (1 + id % 10));
    // A pool rating lies between 45 and 94: ID 2 gives 45 + 74 % 50 = 69. CardType must follow the
    // same rule as in playerCard, or card and record would disagree.
    return {{"PlayerID", id},
            {"PlayerDataID", playerDataId(id)},
            {"CountryDataID", 1 + id % 40},
            {"Position", position},
            // A captain is among the better players a new club has.
            {"Rating", isClubCreationCaptain(id) ? 78 + id % 3 : 45 + id * 37 % 50},
            {"Forename", forename(id)},
            {"Surname", surname(id)},
            {"Foot", id % 3 == 0 ? 1 : 0},
            {"Height", 170 + id % 25},
            {"Weight", 65 + id % 20},
            {"CardType", id % 4},
            {"Value", isClubCreationCaptain(id) ? 5000 : 1000 + id * 10}};
}

nlohmann::json playerCard(std::int32_t id) {
    return {{"PlayerID", id},       {"PlayerDataID", playerDataId(id)}, {"CardType", id % 4},   {"GamesPlayed", 0},
            {"GoalsScored", 0},     {"CleanSheets", 0},   {"Assists", 0},         {"ManOfTheMatch", 0},
            {"LastMatchRating", 0.0}};
}

// IDs outside the pool are dropped silently, so the result can be shorter than the list;
// duplicates stay.
nlohmann::json playerRecords(const std::vector<std::int32_t>& ids) {
    nlohmann::json records = nlohmann::json::array();
    for (const auto id : ids)
        if (inPool(id)) records.push_back(playerRecord(id));
    return records;
}

std::vector<std::int32_t> drawPlayers(const nlohmann::json& owned, std::size_t count, std::uint64_t seed) {
    std::vector<std::int32_t> drawn;
    std::uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The limit of 1600 tries ends the loop when the user owns nearly every player; the result
    // then holds fewer than `count` IDs, perhaps none.
    for (int tries = 0; drawn.size() < count && tries < 4 * kPoolSize; ++tries) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits are used because the low bits of such a generator repeat after short
        // cycles. The remainder plus one gives 1 to 400, which keeps the captains out of the draw.
        const auto id = static_cast<std::int32_t>(1 + (state >> 33) % kPoolSize);
        const std::string key = std::to_string(id);
        bool taken = owned.is_object() && owned.contains(key);
        for (const auto d : drawn) taken = taken || d == id;
        if (!taken) drawn.push_back(id);
    }
    return drawn;
}

} // namespace backend
