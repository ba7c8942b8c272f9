/*
 * Reads a day's login reward; an entry that is no object leaves zeros.
 */
#include "economy/seasonpass/RewardRecords.h"

#include "app/json/JsonFields.h"

DailyLoginRewardsContents DailyLoginRewardsContents::FromJson(const nlohmann::json& entry) {
    DailyLoginRewardsContents contents;
    if (entry.is_object()) GVX::Json::Read(entry, contents);
    return contents;
}
