#pragma once
// The customer record as the backend keeps it: the user-data document under
// "Userdata" and the account's own flags, with the defaults of a new
// account; the balances and the charges made against them; and the reply of
// the customer-record load with its metadata and timer data.
#include "Endpoint.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

nlohmann::json newCustomerRecord();
// A training slot with no player in it.
nlohmann::json emptyTrainingSlot();
nlohmann::json& userData(nlohmann::json& record);

// {"GVX_Cash": ..., "Credits": ..., "Club_Value": ...}
nlohmann::json balances(const nlohmann::json& record);

// Takes `cost` from the balance named by its document member ("Credits",
// "GVX_Cash" or "Club_Value"); a balance below the cost is refused with the
// balances (an equal balance passes), a negative cost is a bad request.
void charge(nlohmann::json& record, const char* balance, std::int64_t cost);
void credit(nlohmann::json& record, const char* balance, std::int64_t amount);

// The side records every reply may carry.
nlohmann::json metaData(const BackendState& state, std::int64_t nowMs);
nlohmann::json timerData(const BackendState& state, std::int64_t nowMs);

// The end-of-season pack reached, as a step from 0 (none) up. The record
// holds it as text ("packAchieved"); records written before hold a number,
// which is read as well.
std::int64_t endOfSeasonStep(const nlohmann::json& season);
void setEndOfSeasonStep(nlohmann::json& season, std::int64_t step);

// The owned players, by player ID text.
nlohmann::json& playersOf(nlohmann::json& record);
// Removes the owned players: from the squad, the line-up (their places
// become -1) and the training slots.
void removePlayers(nlohmann::json& record, const std::vector<std::int64_t>& ids);
// Credits for finishing timed work early: 10 for every started quarter of an
// hour left until `endMs` (0 when it has passed).
std::int64_t finishEarlyPrice(std::int64_t endMs, std::int64_t nowMs);

} // namespace backend
