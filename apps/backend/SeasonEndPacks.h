#pragma once
// The end-of-season reward ladder as the backend pays it: five packs, each
// reached by a club-value threshold, sent to the game as
// "endOfSeasonPackData". At a season's end the account's "packAchieved" is
// the pack its club value reaches (1 to 5); buying the next pack costs
// credits, a twentieth of the club value missing to its threshold, and lifts
// the club value to that threshold; opening the pack gives its players.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

inline constexpr std::int64_t kSeasonEndPackCount = 5;

// The ladder in the game's form: "PK", "SK", "PackName", "Description",
// "ClubValue", "CashAmount", "PackContent", "playerPicks".
const nlohmann::json& seasonEndPacks();
// The pack (1 to 5) a club value reaches: the highest whose threshold is
// not above it; the first pack's threshold is 0.
std::int64_t seasonEndPackFor(std::int64_t clubValue);
// The threshold of pack 1 to 5.
std::int64_t seasonEndPackThreshold(std::int64_t pack);
// The players pack 1 to 5 gives when opened.
std::int64_t seasonEndPackPlayers(std::int64_t pack);
// Credits to lift this club value to the threshold of the given pack:
// a twentieth of the difference, truncated; 0 when it is reached.
std::int64_t seasonEndRankUpPrice(std::int64_t clubValue, std::int64_t pack);

} // namespace backend
