// The stadium, facility and training family: the stadium upgrade (started
// for cash, finished when its time has come or early for credits), the
// training drills in the training slots, the training-facility upgrade and
// the time a rewarded video takes off a running upgrade. Times, levels and
// prices are the backend's, by the rules the client shows
// (ui/club/map/FacilityPrices.h); the replies carry the new balances and
// times.
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "RequestFields.h"

#include "ui/club/map/FacilityPrices.h"

#include <algorithm>

namespace backend {
namespace {

using nlohmann::json;

// A stadium upgrade may be asked for up to and including this level; a higher one is refused
// before anything is priced.
constexpr std::int64_t kTopStadiumLevel = 8;
// At this level completeTrainingUpgrade refuses. From level 9 it still goes through and stores 10.
constexpr std::int64_t kTopTrainingLevel = 10;
constexpr std::int64_t kHourMs = 3600LL * 1000;
constexpr std::int64_t kDrillTypes = 4;

namespace prices = GVX::FacilityPrices;

// The upgrades from `from` to `to` one level at a time: their cash and their
// build time.
std::int64_t stadiumUpgradeCost(std::int64_t from, std::int64_t to) {
    // The cash price is looked up by the level being left, so the loop runs from `from` to `to` -
    // 1. Going from 2 to 5 adds the prices of levels 2, 3 and 4; `from` equal to `to` costs 0.
    std::int64_t cash = 0;
    for (auto level = from; level < to; ++level) cash += prices::StartStadiumUpgradeCost(static_cast<std::int32_t>(level));
    return cash;
}
std::int64_t stadiumBuildMs(std::int64_t from, std::int64_t to) {
    // The build time is looked up by the level being reached, one step on from the cash loop.
    // Going from 2 to 5 adds the times of levels 3, 4 and 5.
    std::int64_t ms = 0;
    for (auto level = from + 1; level <= to; ++level) ms += prices::StadiumBuildMs(static_cast<std::int32_t>(level));
    return ms;
}
// The callers ask for this price only while `endMs` is still ahead of `nowMs`, so the time left
// handed on is above zero.
std::int64_t earlyPrice(std::int64_t endMs, std::int64_t nowMs) { return prices::FinishEarlyCredits(endMs - nowMs); }

// The request's own checks all stand before the charge, so a request they refuse has cost nothing
// and started nothing. The level itself stays as it is until completeStadiumUpgrade; only the end
// time and the target are written here.
json startStadiumUpgrade(CallContext& call) {
    const auto paymentType = intField(call.body, "paymenttype");
    const auto level = intField(call.body, "upgradelevel");
    auto& data = userData(call.record);
    auto& stadium = data["GVX_Facility"];
    if (level < 1) throw Refusal("Invalid stadium upgrade level");
    if (level > kTopStadiumLevel) throw Refusal("Stadium already max level!");
    if (stadium.value("Level", std::int64_t{0}) >= level)
        throw Refusal("Trying to level up stadium to a level you are already or lesser");
    // An upgrade whose time has come still counts as in progress until completeStadiumUpgrade sets
    // both fields to 0, so it must be collected before the next can start.
    if (stadium.value("BuildTime", std::int64_t{0}) >= 1 && stadium.value("UpgradeTargetLevel", std::int64_t{0}) >= 1)
        throw Refusal("Stadium upgrade already in progress");
    if (paymentType != 1) throw Refusal("Incorrect purchase Type");
    const std::int64_t current = stadium.value("Level", std::int64_t{1});
    charge(call.record, "GVX_Cash", stadiumUpgradeCost(current, level));
    // The end is kept as a point in time in milliseconds on the backend's clock, not as a
    // duration; completion and the rewarded video compare it with `nowMs`.
    stadium["BuildTime"] = call.nowMs + stadiumBuildMs(current, level);
    stadium["UpgradeTargetLevel"] = level;
    return {{"updatedFreeCurrency", data["GVX_Cash"]},
            {"updatedPremiumCurrency", data["Credits"]},
            {"facilityUpgradeEndTime", stadium["BuildTime"]},
            {"facilityUpgradeTargetLevel", level}};
}

json completeStadiumUpgrade(CallContext& call) {
    const bool pay = boolField(call.body, "payToFinish");
    auto& data = userData(call.record);
    auto& stadium = data["GVX_Facility"];
    const std::int64_t end = stadium.value("BuildTime", std::int64_t{0});
    if (end < 1) throw Refusal("User has not started a stadium upgrade yet");
    // Credits are taken only while time is left. Once the end has come, the upgrade finishes
    // without charge even when the request says payToFinish.
    if (end > call.nowMs) {
        if (!pay) throw Refusal("Stadium upgrade not finished yet");
        charge(call.record, "Credits", earlyPrice(end, call.nowMs));
    }
    // The target has to be read before it is set to 0 below. A record without a target keeps the
    // level it has.
    stadium["Level"] = stadium.value("UpgradeTargetLevel", stadium.value("Level", std::int64_t{1}));
    stadium["BuildTime"] = 0;
    stadium["UpgradeTargetLevel"] = 0;
    // The level is held in two places of the record, so a change to one has to be carried to the
    // other.
    data["GVX_Facility_Level"] = stadium["Level"];
    // The new slot goes at the end because a slot's ID is its index: the slots already there keep
    // their IDs and their running drills.
    data["GVX_Training"]["TrainingSlots"].push_back(emptyTrainingSlot());
    return {{"updatedPremiumCurrency", data["Credits"]},
            {"updatedFacilityObj", stadium},
            {"updatedFacilityLevel", stadium["Level"]}};
}

// Returns a reference into the stored record, so writing to it changes the account. Appending to
// the slot list may invalidate it.
json& trainingSlot(CallContext& call, std::int64_t slot) {
    auto& slots = userData(call.record)["GVX_Training"]["TrainingSlots"];
    // The sign is tested before the cast to an unsigned index, where -1 would become a huge
    // number.
    if (slot < 0 || slot >= static_cast<std::int64_t>(slots.size()))
        throw Refusal("no training slot " + std::to_string(slot));
    return slots[static_cast<std::size_t>(slot)];
}

json startDrill(CallContext& call) {
    const auto player = intField(call.body, "playerId");
    const auto slotId = intField(call.body, "trainingSlotId");
    const auto drill = intField(call.body, "drillType");
    if (drill < 0 || drill >= kDrillTypes) throw BadRequest("\"drillType\" must be 0 to 3");
    if (!playersOf(call.record).contains(std::to_string(player)))
        throw Refusal("Player with ID:" + std::to_string(player) + " is not owned by user");
    auto& data = userData(call.record);
    // A player trains in one slot at a time, so all slots are searched and not just the one asked
    // for. A slot without a PlayerID reads as -1, the mark of an empty one.
    for (const auto& other : data["GVX_Training"]["TrainingSlots"])
        if (other.value("PlayerID", std::int64_t{-1}) == player) throw Refusal("this player is training already");
    auto& slot = trainingSlot(call, slotId);
    if (slot.value("PlayerID", std::int64_t{-1}) != -1) throw Refusal("this training slot is taken");
    // Drill types run 0 to 3 and last one hour more than their number: type 0 takes one hour, type
    // 3 four. The training level is copied in now, so a later change of it leaves this drill's
    // reward as it was.
    slot = {{"PlayerID", player},
            {"DrillCompleteTime", call.nowMs + (drill + 1) * kHourMs},
            {"DrillType", drill},
            {"DrillState", 1},
            {"DrillLevel", data["GVX_Training"].value("Level", std::int64_t{1})}};
    return {{"GVX_Training", data["GVX_Training"]}};
}

json completeDrill(CallContext& call) {
    const auto slotId = intField(call.body, "trainingSlotId");
    const bool pay = boolField(call.body, "payToFinish");
    auto& slot = trainingSlot(call, slotId);
    const std::int64_t player = slot.value("PlayerID", std::int64_t{-1});
    if (player == -1) throw Refusal("no drill runs in this training slot");
    const std::int64_t end = slot.value("DrillCompleteTime", std::int64_t{0});
    if (end > call.nowMs) {
        if (!pay) throw Refusal("this drill has not finished yet");
        charge(call.record, "Credits", earlyPrice(end, call.nowMs));
    }
    const std::string key = std::to_string(player);
    auto& card = playersOf(call.record)[key];
    // The reward is built from the slot and so must come before the slot is emptied. The boost is
    // one above the level noted at the start: a drill begun at level 3 gives 4. A new drill
    // replaces the card's earlier one.
    card["TrainingDrill"] = {{"Boost", 1 + slot.value("DrillLevel", std::int64_t{1})},
                             {"Level", slot.value("DrillLevel", std::int64_t{1})},
                             {"Duration", 3},
                             {"DrillType", slot.value("DrillType", std::int64_t{0})}};
    slot = emptyTrainingSlot();
    auto& data = userData(call.record);
    return {{"updatedPremiumCurrency", data["Credits"]},
            {"GVX_Training", data["GVX_Training"]},
            {"GVX_Players", {{key, card}}}};
}

// The stored time is the wait before the next level may be taken, not the end of a build: the
// level rises at once and a new wait begins.
json completeTrainingUpgrade(CallContext& call) {
    const bool instant = optionalBool(call.body, "instantfinish", false);
    auto& data = userData(call.record);
    const std::int64_t level = data.value("GVX_TrainingFacilityLevel", std::int64_t{0});
    if (level >= kTopTrainingLevel) throw Refusal("Training already at max level");
    const std::int64_t due = data.value("GVX_TrainingFacilityUpgradeTime", std::int64_t{0});
    if (due > call.nowMs) {
        if (!instant) throw Refusal("Cannot upgrade at this time");
        charge(call.record, "Credits", prices::TrainingUpgradeCredits(due - call.nowMs));
    }
    data["GVX_TrainingFacilityLevel"] = level + 1;
    // The wait grows with the level just reached: going from 2 to 3 sets the next one to three
    // hours. With no time stored, the first upgrade passes without a wait or a charge.
    data["GVX_TrainingFacilityUpgradeTime"] = call.nowMs + (level + 1) * kHourMs;
    return {{"updatedCredits", data["Credits"]},
            {"updatedTrainingFacilityUpgradeTime", data["GVX_TrainingFacilityUpgradeTime"]},
            {"updatedTrainingFacilityLevel", level + 1}};
}

// A rewarded video takes ten minutes off the running stadium upgrade
// (rewardType 6) or training-facility upgrade (5), once per upgrade: the
// end time it was granted for is kept, and the next upgrade has another.
json rewardedVideoTime(CallContext& call) {
    const auto kind = intField(call.body, "rewardType");
    auto& data = userData(call.record);
    auto& granted = call.record["RewardedVideoTime"];
    if (!granted.is_object()) granted = json::object();
    const char* timer = kind == 6 ? "stadium" : kind == 5 ? "training" : nullptr;
    if (!timer) throw BadRequest("\"rewardType\" must be 6 (stadium) or 5 (training facility)");
    // A reference to whichever end time is meant, so the assignment below writes straight into the
    // record.
    json& end = kind == 6 ? data["GVX_Facility"]["BuildTime"] : data["GVX_TrainingFacilityUpgradeTime"];
    // A missing or non-integer end time counts as 0, which the next check refuses as no running
    // upgrade.
    const std::int64_t endMs = end.is_number_integer() ? end.get<std::int64_t>() : 0;
    if (endMs <= call.nowMs) throw Refusal("no upgrade is running");
    if (granted.value(timer, std::int64_t{0}) == endMs) throw Refusal("this upgrade has had its rewarded video");
    // Never set before now: with four minutes left the upgrade ends at once, not six minutes ago.
    end = std::max(call.nowMs, endMs - prices::RewardedVideoMs);
    // The shortened time is kept, not the one before. An end of 12:30 becomes 12:20 in both
    // places, so a second claim finds them equal and is refused.
    granted[timer] = end;
    if (kind == 6) return {{"facilityUpgradeEndTime", end}};
    return {{"updatedTrainingFacilityUpgradeTime", end}};
}

} // namespace

void addFacilityEndpoints(EndpointTable& table) {
    table["StartFacilityLevelUpgrade"] = {false, Access::User, true, startStadiumUpgrade};
    table["CompleteFacilityLevelUpgrade"] = {false, Access::User, true, completeStadiumUpgrade};
    table["StartTrainingDrill"] = {false, Access::User, true, startDrill};
    table["CompleteTrainingDrill"] = {false, Access::User, true, completeDrill};
    // The training-facility upgrade has a path of its own (it has none in the
    // client's table and would post to the bare base address).
    table["CompleteTrainingFacilityUpgrade"] = {false, Access::User, true, completeTrainingUpgrade};
    table["ClaimRewardedVideoTime"] = {false, Access::User, true, rewardedVideoTime};
}

} // namespace backend
