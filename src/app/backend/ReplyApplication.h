#pragma once
// How the account takes the common parts of backend replies: purchase and
// reward totals, pack results and objective updates. The balances the
// backend sends are shown as they are: a total of 0 is a balance.
#include <nlohmann/json.hpp>

namespace GVX {

class EventManager;

struct ReplyApplication {
    using json = nlohmann::json;

    // A purchase reply: "updatedData"."Credits", then the pack result.
    static void UpdateItems(const json& reply);
    // A reward reply: under "updatedData" the cash, credits, timed-pack
    // slots, pack counts and players, then "newPlayerData"; nothing at all
    // without "updatedData".
    static void UpdateAccountRewardPack(const json& reply);
    // A pack result: "updatedData" players, "newPlayerData", cash, credits
    // and pack counts, each when present.
    static void ApplyPackResult(const json& packData);
    // Objective updates under the given object ("updatedAccountObjectiveData",
    // "updatedSeasonObjectiveData", "updatedDailyObjectiveData"), then
    // UpdateObjectives on the bus.
    static void ApplyObjectiveUpdates(const json& from, EventManager& events);
    // Static player records by player ID (or a list) into the store.
    static void RegisterPlayerData(const json& records);
};

}  // namespace GVX
