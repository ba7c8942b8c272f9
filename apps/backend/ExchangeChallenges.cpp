/*
 * Defines the exchange challenges, in which a user gives up a number of cards for one footballer,
 * and judges an offer against them. The default list and a list passed through
 * checkedExchangeChallenges are both built by challenge, so they have the same members, and the
 * later functions read these with at() and no further checks. For an offer, runningChallenge finds
 * the entry by key and time, and checkChallengeCriteria then tests the cards. A faulty list throws
 * std::runtime_error, an unacceptable offer a Refusal.
 */
#include "ExchangeChallenges.h"

#include "Endpoint.h"
#include "PlayerPool.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr std::int64_t kSeasonPassCardType = 6;
// The position groups a challenge's position mask is read as, in the
// order they are tried (goalkeeper, left back, centre back, right back,
// defensive midfield, centre midfield, left wing, attacking midfield, right
// wing, centre forward).
constexpr std::int32_t kPositionGroups[] = {1, 18, 4, 72, 32, 256, 9344, 2048, 37376, 16384};

// Widens a mask to the first whole group it shares a bit with. Mask 2 becomes 18 (16 + 2), so a
// player with only bit 16 counts too; mask 6 (4 + 2) also becomes 18, because 18 is tried before
// 4.
std::int32_t positionGroup(std::int32_t mask) {
    for (const std::int32_t group : kPositionGroups)
        if (group & mask) return group;
    return 0;
}

// A map of whole-number keys (texts) to counts of at least 1, none above `most`.
json checkedCounts(const json& counts, const std::string& what, std::int64_t most) {
    // A criterion left out means no demand, so it becomes an empty object that the later loops
    // pass over.
    if (counts.is_null()) return json::object();
    if (!counts.is_object()) throw std::runtime_error(what + " is not an object of counts");
    for (const auto& [key, count] : counts.items()) {
        // stoi accepts a number followed by other text, so the characters used are compared with
        // the key's length: "12a" uses 2 of 3 and is rejected. checkChallengeCriteria calls stoi
        // on these keys with no handler and relies on this check.
        std::size_t used = 0;
        try {
            (void)std::stoi(key, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != key.size()) throw std::runtime_error(what + " key \"" + key + "\" is not a number");
        // The caller passes the number of cards the challenge takes as most, since a demand for 7
        // players out of 6 cards could not be met.
        if (!count.is_number_integer() || count.get<std::int64_t>() < 1 || count.get<std::int64_t>() > most)
            throw std::runtime_error(what + " \"" + key + "\" must count 1 to " + std::to_string(most) + " cards");
    }
    return counts;
}

json challenge(const char* key, std::int32_t footballer, std::int64_t cards, std::int64_t minRating, json nationality,
               json position, const char* title, const char* description, std::int64_t start, std::int64_t end) {
    return {{"PK", key},
            {"PlayerID", footballer},
            {"Criteria",
             {{"PlayersRequired", cards}, {"MinRating", minRating}, {"Nationality", std::move(nationality)},
              {"Position", std::move(position)}}},
            {"Title", title},
            {"Description", description},
            {"StartDate", start},
            {"EndDate", end}};
}

} // namespace

// The first two challenges start at time 0 and so are open until the season finishes; the third
// opens seven days before that. In the first, {"4", 2} asks that two of the six cards play in
// position group 4.
json defaultExchangeChallenges(std::int64_t seasonFinishMs) {
    return json::array({
        challenge("season-back-line", 332, 6, 0, json::object(), {{"4", 2}}, "gvx-exchange-challenge-back-line",
                  "gvx-exchange-challenge-back-line-description", 0, seasonFinishMs),
        challenge("season-high-rated", 362, 5, 70, json::object(), json::object(), "gvx-exchange-challenge-high-rated",
                  "gvx-exchange-challenge-high-rated-description", 0, seasonFinishMs),
        challenge("season-nations", 388, 6, 0, {{"1", 2}}, json::object(), "gvx-exchange-challenge-nations",
                  "gvx-exchange-challenge-nations-description", seasonFinishMs - 7 * kDayMs, seasonFinishMs),
    });
}

// One faulty entry rejects the whole list. Missing members take defaults that the checks then
// judge: no "PlayersRequired" reads as 0 and fails, no dates read as 0 and 0 and fail, while no
// "MinRating" reads as 0 and means no minimum.
json checkedExchangeChallenges(const json& list) {
    if (!list.is_array()) throw std::runtime_error("exchangeChallenges is not a list");
    json checked = json::array();
    std::set<std::string> keys;
    for (const auto& entry : list) {
        if (!entry.is_object()) throw std::runtime_error("an exchange challenge is not an object");
        const std::string key = entry.value("PK", std::string());
        if (key.empty()) throw std::runtime_error("an exchange challenge has no \"PK\"");
        const std::string named = "exchange challenge \"" + key + "\"";
        // Keys must be unique because runningChallenge stops at the first match and completion is
        // recorded by key alone.
        if (!keys.insert(key).second) throw std::runtime_error(named + " is listed twice");
        const std::int64_t footballer = entry.value("PlayerID", std::int64_t{0});
        // Tested on the 64-bit value, before the cast to 32 bits below could change it.
        if (!inPool(footballer)) throw std::runtime_error(named + " gives a footballer outside the pool");
        const json criteria = entry.value("Criteria", json::object());
        const std::int64_t cards = criteria.value("PlayersRequired", std::int64_t{0});
        if (cards < 1 || cards > kMostChallengeCards)
            throw std::runtime_error(named + " must ask for 1 to " + std::to_string(kMostChallengeCards) + " cards");
        const std::int64_t minRating = criteria.value("MinRating", std::int64_t{0});
        if (minRating < 0 || minRating > 100) throw std::runtime_error(named + " has a minimum rating outside 0 to 100");
        const std::int64_t start = entry.value("StartDate", std::int64_t{0});
        const std::int64_t end = entry.value("EndDate", std::int64_t{0});
        if (start >= end) throw std::runtime_error(named + " does not start before it ends");
        checked.push_back(challenge(key.c_str(), static_cast<std::int32_t>(footballer), cards, minRating,
                                    checkedCounts(criteria.value("Nationality", json()), named + " nationality", cards),
                                    checkedCounts(criteria.value("Position", json()), named + " position", cards),
                                    entry.value("Title", std::string()).c_str(),
                                    entry.value("Description", std::string()).c_str(), start, end));
    }
    return checked;
}

// Keyed by footballer id, so two challenges giving the same footballer share one record.
json challengeFootballers(const json& challenges) {
    json records = json::object();
    for (const auto& c : challenges) {
        const auto id = c.at("PlayerID").get<std::int32_t>();
        records[std::to_string(id)] = playerRecord(id);
    }
    return records;
}

// The result refers into challenges, so that list must outlive its use. Both dates are inclusive:
// a request at exactly "StartDate" or "EndDate" passes. If completed is not an array, nothing
// counts as completed.
const json& runningChallenge(const json& challenges, const std::string& key, std::int64_t nowMs, const json& completed) {
    for (const auto& c : challenges) {
        if (c.at("PK") != key) continue;
        if (nowMs < c.at("StartDate").get<std::int64_t>()) throw Refusal("the exchange challenge has not started");
        if (nowMs > c.at("EndDate").get<std::int64_t>()) throw Refusal("the exchange challenge has ended");
        if (completed.is_array() && std::find(completed.begin(), completed.end(), json(key)) != completed.end())
            throw Refusal("the exchange challenge is completed already");
        return c;
    }
    throw Refusal("no exchange challenge \"" + key + "\" is running");
}

// Each offered id must be a key of ownedCards, or at() throws a JSON error instead of a Refusal.
// The criteria are counted separately, so one player can serve a country and a position demand at
// once.
void checkChallengeCriteria(const json& challenge, const json& ownedCards, const std::vector<std::int64_t>& offered) {
    const json& criteria = challenge.at("Criteria");
    const auto cards = criteria.at("PlayersRequired").get<std::size_t>();
    if (offered.size() != cards) throw Refusal("the exchange challenge takes " + std::to_string(cards) + " players");
    std::vector<json> records;
    double ratings = 0;
    for (const auto id : offered) {
        if (ownedCards.at(std::to_string(id)).value("CardType", std::int64_t{0}) == kSeasonPassCardType)
            throw Refusal("season-pass cards cannot be exchanged");
        // The rating, country and position come from the pool record, not the owned card. An id
        // outside the pool gets an empty record, which adds 0 to the ratings and has no position.
        records.push_back(inPool(id) ? playerRecord(static_cast<std::int32_t>(id)) : json::object());
        ratings += records.back().value("Rating", 0);
    }
    const std::int64_t minRating = criteria.at("MinRating").get<std::int64_t>();
    // The average is rounded before the comparison: for a minimum of 70 with five cards, a total
    // of 348 (69.6) passes and 347 (69.4) does not. By default nearbyint takes halves to the even
    // number, so 69.5 becomes 70 but 68.5 becomes 68.
    if (minRating > 0 && std::nearbyint(ratings / static_cast<double>(cards)) < static_cast<double>(minRating))
        throw Refusal("the players' average rating is below " + std::to_string(minRating));
    for (const auto& [country, count] : criteria.at("Nationality").items()) {
        const int wanted = std::stoi(country);
        const auto have = std::count_if(records.begin(), records.end(),
                                        [&](const json& r) { return r.value("CountryDataID", 0) == wanted; });
        if (have < count.get<std::int64_t>())
            throw Refusal("the exchange challenge needs " + count.dump() + " players of country " + country);
    }
    for (const auto& [mask, count] : criteria.at("Position").items()) {
        const std::int32_t group = positionGroup(std::stoi(mask));
        // One shared bit with the group is enough, so a player with several positions can count
        // towards several demands.
        const auto have = std::count_if(records.begin(), records.end(),
                                        [&](const json& r) { return (r.value("Position", 0) & group) != 0; });
        if (have < count.get<std::int64_t>())
            throw Refusal("the exchange challenge needs " + count.dump() + " players of position " + mask);
    }
}

} // namespace backend
