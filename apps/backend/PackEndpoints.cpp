// The pack family: opening owned packs, the free pack, the timed
// match-pack slots, the extra-slot pack and the end-of-season ladder (pack
// and cosmetic purchases are the shop's, ShopEndpoints.cpp). Prices come
// from the backend's catalogue; every charge is checked against the stored
// balance and the reply carries the new balances.
#include "Catalogue.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "PackOpening.h"
#include "PlayerPool.h"
#include "RequestFields.h"
#include "SeasonEndPacks.h"

#include <algorithm>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kFreePackEveryMs = 4LL * 3600 * 1000;
constexpr std::int64_t kFreePackCash = 100;
constexpr std::int64_t kTimedPackUnlockMs = 3LL * 3600 * 1000;
constexpr std::int64_t kTimedSlots = 4;

std::uint64_t seedOf(const CallContext& call, std::int64_t salt) {
    return std::hash<std::string>{}(call.uid) ^ static_cast<std::uint64_t>(call.nowMs) ^
           (static_cast<std::uint64_t>(salt) << 32);
}

json openOwnedPack(CallContext& call) {
    const std::string fullId = textField(call.body, "packID");
    optionalBool(call.body, "returnAllPlayerData", false);
    auto& packs = userData(call.record)["GVX_Packs"];
    if (!packs.is_object() || packs.value(fullId, 0) < 1)
        throw Refusal("User does not current own a pack with the following id ==> " + fullId);
    const auto pack = packOfHeldKey(fullId);
    if (!pack) throw Refusal("no pack with ID " + fullId);
    packs[fullId] = packs[fullId].get<std::int64_t>() - 1;
    const bool last = packs[fullId] == 0;
    if (last) packs.erase(fullId);
    json reply = openPack(call.record, *pack, seedOf(call, pack->id));
    // The reply's counts overwrite the client's by key: the last one opened
    // is sent as none left, so the client holds it no more either.
    if (last) reply["updatedData"]["GVX_Packs"][fullId] = 0;
    return reply;
}

json freePack(CallContext& call) {
    auto& data = userData(call.record);
    const std::int64_t next = data.value("FreePackNextAvailable", std::int64_t{0});
    if (next > call.nowMs) return {{"OutOfSync", {{"updatedTimer", next}}}};
    data["FreePackNextAvailable"] = call.nowMs + kFreePackEveryMs;
    credit(call.record, "GVX_Cash", kFreePackCash);
    json reply = packResult(call.record, json::object(), kFreePackCash, 0);
    reply["updatedData"]["FreePackNextAvailable"] = data["FreePackNextAvailable"];
    return reply;
}

// Coins to open a timed pack before its time: its tier's full price while
// its timer has not been started, else two coins per minute left (rounded
// to the nearest minute, halves up), at least one.
std::int64_t timedPackOpenPrice(const PackDefinition& pack, std::int64_t openTime, std::int64_t nowMs) {
    if (openTime <= 0) return pack.openNowCost;
    const std::int64_t minutes = (openTime - nowMs + 30'000) / 60'000;
    return minutes < 1 ? 1 : 2 * minutes;
}

json& timedSlot(CallContext& call, std::int64_t slot) {
    if (slot < 0 || slot >= kTimedSlots) throw BadRequest("\"slotID\" must be 0 to 3");
    auto& slots = userData(call.record)["TimedPacks"];
    const std::string key = std::to_string(slot);
    if (!slots.is_object() || !slots.contains(key) || slots[key].value("PackID", std::string()).empty())
        throw Refusal("no pack in timed slot " + key);
    return slots[key];
}

json startTimedSlot(CallContext& call) {
    const auto slot = intField(call.body, "slotID");
    auto& timed = timedSlot(call, slot);
    for (const auto& [key, other] : userData(call.record)["TimedPacks"].items())
        if (other.value("PackOpenTime", std::int64_t{0}) > call.nowMs)
            throw Refusal("the pack in slot " + key + " is unlocking already");
    if (timed.value("PackOpenTime", std::int64_t{0}) > 0) throw Refusal("this pack has been started already");
    timed["PackOpenTime"] = call.nowMs + kTimedPackUnlockMs;
    return {{"updatedSlotID", std::to_string(slot)}, {"updatedSlotData", timed}};
}

json openTimedSlot(CallContext& call) {
    const auto slot = intField(call.body, "slotID");
    const bool pay = boolField(call.body, "payedToOpen");
    auto& timed = timedSlot(call, slot);
    const std::int64_t openTime = timed.value("PackOpenTime", std::int64_t{0});
    const bool ready = openTime > 0 && openTime <= call.nowMs;
    if (!ready) {
        if (!pay) throw Refusal("this pack is not unlocked yet", {{"balances", balances(call.record)}});
    }
    // A slot holding a pack this backend does not know is refused, never opened for nothing.
    const auto pack = packOfFullId(timed.value("PackID", std::string()));
    if (!pack) throw Refusal("the pack in timed slot " + std::to_string(slot) + " is not one this backend has");
    if (!ready) charge(call.record, "Credits", timedPackOpenPrice(*pack, openTime, call.nowMs));
    userData(call.record)["TimedPacks"].erase(std::to_string(slot));
    json reply = openPack(call.record, *pack, seedOf(call, slot));
    // The emptied slot, so that the client's slots follow the store's.
    reply["updatedData"]["TimedPacks"] = {{std::to_string(slot), nullptr}};
    return reply;
}

// The extra slot's pack opens at once for the price of a timed pack whose
// timer has not run: its tier's full price.
json openLastChance(CallContext& call) {
    const bool opening = boolField(call.body, "isOpening");
    auto& extra = userData(call.record)["ExtraSlotPack"];
    const json packId = extra.value("PackID", json(0));
    if (packId == 0 || packId == "" || packId.is_null()) throw Refusal("no pack waiting in the extra slot");
    json reply = {{"wasOpened", opening}};
    if (opening) {
        const auto pack = packId.is_string() ? packOfFullId(packId.get<std::string>())
                                             : findPack(packId.is_number_integer() ? packId.get<std::int64_t>() : -1);
        // A pack this backend does not know is refused, never opened for nothing.
        if (!pack) throw Refusal("the pack in the extra slot is not one this backend has");
        charge(call.record, "Credits", timedPackOpenPrice(*pack, 0, call.nowMs));
        reply.update(openPack(call.record, *pack, seedOf(call, pack->id)));
    }
    extra = {{"PackID", 0}, {"ExpirationTime", 0}};
    reply["updatedData"]["Credits"] = userData(call.record)["Credits"];
    return reply;
}

// The next pack of the ladder: credits for the club value missing to its
// threshold, which the club value is then lifted to.
json raiseEndOfSeasonPack(CallContext& call) {
    auto& data = userData(call.record);
    auto& season = data["EndOfSeasonData"];
    const std::int64_t achieved = endOfSeasonStep(season);
    if (achieved < 1) throw Refusal("no end-of-season pack to raise");
    if (achieved >= kSeasonEndPackCount) throw Refusal("the end-of-season pack is at its top already");
    const std::int64_t clubValue = data.value("Club_Value", std::int64_t{0});
    charge(call.record, "Credits", seasonEndRankUpPrice(clubValue, achieved + 1));
    data["Club_Value"] = std::max(clubValue, seasonEndPackThreshold(achieved + 1));
    setEndOfSeasonStep(season, achieved + 1);
    return {{"data",
             {{"updatedEndOfSeason", season},
              {"updatedCredits", data["Credits"]},
              {"updatedClubValue", data["Club_Value"]}}}};
}

json openEndOfSeasonPack(CallContext& call) {
    auto& data = userData(call.record);
    auto& season = data["EndOfSeasonData"];
    const std::int64_t achieved = endOfSeasonStep(season);
    if (achieved < 1) throw Refusal("no end-of-season pack to open");
    auto& players = playersOf(call.record);
    json updated = json::object();
    for (const auto id : drawPlayers(players, static_cast<std::size_t>(seasonEndPackPlayers(achieved)), seedOf(call, achieved))) {
        players[std::to_string(id)] = playerCard(id);
        updated[std::to_string(id)] = playerRecord(id);
    }
    setEndOfSeasonStep(season, 0);
    return {{"data", {{"updatedPlayers", updated}, {"updatedUserData", data}}}};
}

} // namespace

void addPackEndpoints(EndpointTable& table) {
    table["OpenPackGVX"] = {false, Access::User, true, openOwnedPack};
    table["GiveFreePack"] = {false, Access::User, true, freePack};
    table["StartTimedPackSlot"] = {false, Access::User, true, startTimedSlot};
    table["OpenTimedPackSlot"] = {false, Access::User, true, openTimedSlot};
    table["OpenLastChanceMatchPack"] = {false, Access::User, true, openLastChance};
    table["PurchaseNextEOSPack"] = {false, Access::User, true, raiseEndOfSeasonPack};
    table["OpenEOSRewardPack"] = {false, Access::User, true, openEndOfSeasonPack};
}

} // namespace backend
