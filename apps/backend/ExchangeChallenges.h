#pragma once
// The player-exchange challenges this backend runs: each trades a number of
// owned cards that meet its criteria (a minimum average rating, counts of
// nationalities and of positions) for one named footballer on a captain
// card, once per account, between its start and end on the backend's clock.
// The list comes from the configuration ("exchangeChallenges") or, without
// one, is the season's own set. The client is sent the list with the
// customer data; whether an exchange meets a challenge is decided here from
// the stored cards and the pool's records, never from what the client says.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// The most cards a challenge may ask for (the exchange screen's slots).
inline constexpr std::int64_t kMostChallengeCards = 6;
// The card type a challenge's footballer comes on (the captain card).
inline constexpr std::int64_t kChallengeCardType = 5;

// The season's own challenges: two running until the season's finish and
// one opening a week before it.
nlohmann::json defaultExchangeChallenges(std::int64_t seasonFinishMs);

// The configured list in the client's record form ("PK", "PlayerID",
// "Criteria" {"PlayersRequired", "MinRating", "Nationality", "Position"},
// "Title", "Description", "StartDate", "EndDate"). Throws
// std::runtime_error naming the first fault: a key missing or used twice, a
// footballer outside the pool, 1 to kMostChallengeCards cards, counts above
// the cards asked for, a start not before the end.
nlohmann::json checkedExchangeChallenges(const nlohmann::json& list);

// The static records of the challenges' footballers, by player ID (text).
nlohmann::json challengeFootballers(const nlohmann::json& challenges);

// The challenge with this key, when it is running at nowMs and not among
// the account's completed keys; otherwise a Refusal saying why.
const nlohmann::json& runningChallenge(const nlohmann::json& challenges, const std::string& key, std::int64_t nowMs,
                                       const nlohmann::json& completed);

// Whether the offered owned cards meet the challenge: as many as it asks
// for, no season-pass card, the average of their ratings (halves to even)
// at least its minimum, and each nationality and position count met. A
// position counts a card that plays the first position group sharing a bit
// with the challenge's mask. Throws a Refusal naming the first criterion missed.
void checkChallengeCriteria(const nlohmann::json& challenge, const nlohmann::json& ownedCards,
                            const std::vector<std::int64_t>& offered);

} // namespace backend
