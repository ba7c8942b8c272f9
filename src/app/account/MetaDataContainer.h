#pragma once
// The customer metadata inside the customer record: daily-login rewards, the
// app versions the backend accepts, the backend's clock and the runtime-error
// settings. The daily-login rewards belong to a feature that is not built
// yet and are kept as the backend sends them (JSON values).
#include "app/account/ServerStatusRecords.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

struct MetaDataContainer {
    using json = nlohmann::json;

    // Daily-login rewards by key; kept, not read.
    std::map<std::string, json> DailyLoginRewardsDict;
    // The accepted app versions: "IOS" and "Android", lists of version texts.
    VersionContainer Version;
    // The backend's current time, milliseconds after the Unix epoch.
    std::int64_t ServerTime = 0;
    // Which runtime errors are ignored and which open the report dialog.
    ::ErrorSettings ErrorSettings;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DailyLoginRewardsDict", s.DailyLoginRewardsDict);
        v("Version", s.Version);
        v("ServerTime", s.ServerTime);
        v("ErrorSettings", s.ErrorSettings);
    }
};
