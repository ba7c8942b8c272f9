#pragma once
// The ends of a club's seasons, as the backend alone decides them from its
// own records, table and clock.
//
// A division season is the division's games ("overallDivGames", ten): the
// result that completes them ends it. By its points against the division's
// lines (DivisionTable) the club is champion (the title line: up one, or
// staying in the top division), promoted (the promotion line: up one, or
// staying in the top division), mid-table (the mid-table line: staying) or
// relegated (below it: down one; nobody goes down from the bottom, whose
// line is 0). The finish is counted in the division's history
// ("GVX_DivisionTrackedData"), the club starts the next division season in
// its new division with no games and no points, the club holds the
// finish's division pack (gold for the title, silver for a promotion,
// bronze otherwise, under "<Tier>#Division#<division>" until opened), and
// the result carries the division update {"reward": the pack's full ID,
// "promoType"}.
//
// The dated season (the backend's finish and end times) ends for an
// account at its first request after the finish time, once: its results,
// the highest and the current division of the season and the season-pass
// level reached are summed up ("seasonResetData", sent with every customer
// record until the next season's end), the season's results are cleared,
// an end-of-season pick is opened with the pack the club value reaches
// (SeasonEndPacks), the season pass starts afresh and the game stage is the
// new season's, so the game shows the summary, the ladder, the pick and the
// pack at its next start. A division season
// that has games left runs on into the next season. Once the end time has
// passed, the backend's window moves on: the next finish thirty days after
// the end, and a reset window as long as the last.
//
// An account an earlier backend made holds a division id outside the table
// (10, its bottom division): on load it is the bottom division, id 0.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace backend {

struct BackendConfig;

// The division update's kinds, as the game reads them.
enum class PromotionType : std::int32_t { Relegation = 0, NoChange = 1, Promotion = 2, Champions = 3 };

struct DivisionFinish {
    PromotionType kind = PromotionType::NoChange;
    std::int32_t division = 0; // the division of the next division season
};

// Where a division season with these points ends (a division id outside the
// table is read as the bottom one).
DivisionFinish divisionFinish(std::int32_t division, std::int64_t points);

// After a result: when the division's games are all played, the division
// season ends and its update {"reward", "promoType"} is returned; otherwise
// null.
nlohmann::json endDivisionSeasonIfPlayed(nlohmann::json& record);

// A division id outside the table made the bottom one; true when it was.
bool mendDivisionId(nlohmann::json& record);

// What a record needs when it is loaded: a division id outside the table
// made the bottom one, and the dated season's end applied once the
// backend's clock is past the season's finish. True when it changed the
// record.
bool mendOnLoad(nlohmann::json& record, const BackendConfig& config, std::int64_t nowMs, const std::string& uid);

// The season's end applied to the account now (the test accounts' forced
// reset does this without waiting for the dates): returns the
// "seasonResetData" sent with the record.
nlohmann::json endDatedSeason(nlohmann::json& record, std::int64_t nowMs, const std::string& uid);

// The kept season reset data, sent as "seasonResetData", or null.
nlohmann::json seasonResetData(const nlohmann::json& record);
// The record's members no client is shown.
void stripSeasonBookkeeping(nlohmann::json& reply);

// Moves the window on while the clock is past its end; true when it moved.
bool moveSeasonWindow(BackendConfig& config, std::int64_t nowMs);

} // namespace backend
