#pragma once
// The objectives the backend sets and tracks: three daily ones, renewed
// (progress 0, unclaimed) at each of the backend's UTC days, two of the
// season, set afresh when a dated season ends, and two of the account,
// set once. Each counts one thing a played match brings (a match played,
// a win, a goal scored, a clean sheet) towards its target; it is
// "complete" once the target is reached, and its reward is paid by the
// objective claim, once. The objectives are written in the account
// document's own form ("ID", "Type", "Name", "Description", "Value" with
// the target first, "complete", "claimed", "ProgressValue", "Category",
// "Reward"), so the game reads them as they are stored. Only the backend's
// own objectives (found by ID in its table) are counted and renewed; an
// objective of another ID is kept as it stands.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

// The record member holding the backend day (days since the Unix epoch,
// UTC) whose daily objectives the record holds.
inline constexpr const char* kObjectivesDay = "ObjectivesDay";
// The record member holding the objectives the last match moved on, in the
// match-ready form ("updatedDailyObjectiveData", "updatedSeasonObjectiveData",
// "updatedAccountObjectiveData"), until the match-ready data hands them over.
inline constexpr const char* kLastMatchObjectives = "LastMatchObjectives";

// Sets the objectives a record lacks and renews the daily ones when the
// day has changed since they were set. True when it changed the record.
bool renewObjectives(nlohmann::json& record, std::int64_t nowMs);

// The season's objectives set afresh (at a dated season's end).
void restartSeasonObjectives(nlohmann::json& record);

// A played match counted (goals seen from this side): returns the
// objectives it moved on, in the match-ready form (an empty object when
// none moved), and keeps them under kLastMatchObjectives as well.
nlohmann::json countMatchForObjectives(nlohmann::json& record, std::int64_t goalsFor, std::int64_t goalsAgainst);

} // namespace backend
