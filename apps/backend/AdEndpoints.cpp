// The rewarded videos of the local advert stand-in. The backend, not the
// client, says what a video is worth: a view is opened for a reward kind
// (StartAdView), the stand-in shows its advert for the length the backend
// answers, and only then, once, does GrantAdReward give that kind's reward
// by the backend's own rules; the client sends no amount. A kind whose
// reward cannot be given now opens no view.
//
// Kinds (the client's RewardVideoType): 0 to 3 the timed match-pack slots
// 1 to 4 (ten minutes off the slot's running timer), 5 and 6 the training
// facility's and the stadium's running upgrade (ten minutes off, once per
// upgrade, the rule of the facilities' own request ClaimRewardedVideoTime,
// whose record of granted upgrades both keep), 7 the spotlight offers (the
// period's refresh by video).
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "RequestFields.h"
#include "SpotlightRefresh.h"

#include "ui/club/map/FacilityPrices.h"

#include <algorithm>

namespace backend {
namespace {

using nlohmann::json;
namespace prices = GVX::FacilityPrices;

constexpr std::int64_t kAdvertMs = 3000;          // how long the stand-in's advert runs
constexpr std::int64_t kViewLifetimeMs = 600000;  // a view not claimed by then lapses
constexpr std::int64_t kTimedPackVideoMs = 600000;
constexpr std::int64_t kSpotlightKind = 7;
constexpr std::int64_t kTrainingKind = 5;
constexpr std::int64_t kStadiumKind = 6;
constexpr const char* kOpenView = "AdView";

// The running timed pack of a match-pack kind's slot, or none.
json* runningSlot(CallContext& call, std::int64_t kind) {
    json& slots = userData(call.record)["TimedPacks"];
    if (!slots.is_object()) return nullptr;
    const auto slot = slots.find(std::to_string(kind));
    if (slot == slots.end() || !slot->is_object()) return nullptr;
    const std::int64_t opens = slot->value("PackOpenTime", std::int64_t{0});
    return opens > call.nowMs ? &*slot : nullptr;
}

// A facility kind's upgrade: where its end time is kept and its name in
// the record of upgrades that had their video.
const char* facilityTimer(std::int64_t kind) { return kind == kStadiumKind ? "stadium" : "training"; }
std::int64_t facilityEndMs(const json& data, std::int64_t kind) {
    const json* end = nullptr;
    if (kind == kStadiumKind) {
        const auto facility = data.find("GVX_Facility");
        if (facility != data.end() && facility->is_object() && facility->contains("BuildTime")) end = &(*facility)["BuildTime"];
    } else if (const auto training = data.find("GVX_TrainingFacilityUpgradeTime"); training != data.end()) {
        end = &*training;
    }
    return end && end->is_number_integer() ? end->get<std::int64_t>() : 0;
}
std::string facilityNotRewardable(CallContext& call, std::int64_t kind) {
    const std::int64_t end = facilityEndMs(userData(call.record), kind);
    if (end <= call.nowMs) return "no upgrade is running";
    const json granted = call.record.value("RewardedVideoTime", json::object());
    if (granted.is_object() && granted.value(facilityTimer(kind), std::int64_t{0}) == end)
        return "this upgrade has had its rewarded video";
    return "";
}

// Why the kind's reward cannot be given now, or empty.
std::string notRewardable(CallContext& call, std::int64_t kind) {
    if (kind >= 0 && kind <= 3) return runningSlot(call, kind) ? "" : "no pack is unlocking in this slot";
    if (kind == kTrainingKind || kind == kStadiumKind) return facilityNotRewardable(call, kind);
    if (kind == kSpotlightKind)
        return spotlightVideoRefreshOpen(call) ? "" : "the spotlight's video refresh is not the next one";
    return "no rewarded video of this kind";
}

json startAdView(CallContext& call) {
    const std::int64_t kind = intField(call.body, "kind");
    if (const std::string why = notRewardable(call, kind); !why.empty()) throw Refusal(why);
    const std::string id = randomHex(12);
    call.record[kOpenView] = {{"viewId", id}, {"kind", kind}, {"startedMs", call.nowMs}};
    return {{"viewId", id}, {"kind", kind}, {"advertMs", kAdvertMs}};
}

json grantAdReward(CallContext& call) {
    const std::string id = textField(call.body, "viewId");
    const json view = call.record.value(kOpenView, json());
    if (!view.is_object() || view.value("viewId", std::string()) != id) throw Refusal("no advert view with this ID is open");
    const std::int64_t started = view.value("startedMs", std::int64_t{0});
    if (call.nowMs - started < kAdvertMs) throw Refusal("the advert has not run its length");
    call.record.erase(kOpenView);
    if (call.nowMs - started > kViewLifetimeMs) throw Refusal("this advert view has lapsed");
    const std::int64_t kind = view.value("kind", std::int64_t{-1});
    if (const std::string why = notRewardable(call, kind); !why.empty()) throw Refusal(why);
    auto& data = userData(call.record);
    json reply = {{"kind", kind}};
    if (kind == kSpotlightKind) {
        refreshSpotlightByVideo(call);
        reply["SpotlightRefreshCount"] = data["SpotlightRefreshCount"];
    } else if (kind == kTrainingKind || kind == kStadiumKind) {
        const std::int64_t end = std::max(call.nowMs, facilityEndMs(data, kind) - prices::RewardedVideoMs);
        if (kind == kStadiumKind) data["GVX_Facility"]["BuildTime"] = end;
        else data["GVX_TrainingFacilityUpgradeTime"] = end;
        json& granted = call.record["RewardedVideoTime"];
        if (!granted.is_object()) granted = json::object();
        granted[facilityTimer(kind)] = end;
        reply[kind == kStadiumKind ? "facilityUpgradeEndTime" : "updatedTrainingFacilityUpgradeTime"] = end;
    } else {
        json& slot = *runningSlot(call, kind);
        slot["PackOpenTime"] = std::max<std::int64_t>(0, slot.value("PackOpenTime", std::int64_t{0}) - kTimedPackVideoMs);
        reply["TimedPacks"] = data["TimedPacks"];
    }
    return reply;
}

} // namespace

void addAdEndpoints(EndpointTable& table) {
    table["StartAdView"] = {false, Access::User, true, startAdView};
    table["GrantAdReward"] = {false, Access::User, true, grantAdReward};
}

} // namespace backend
