#pragma once
// The customer metadata inside the customer record: daily-login rewards, the
// app versions the backend accepts, the backend's clock and the runtime-error
// settings. The nested records belong to features that are not built yet and
// are kept as the backend sends them (JSON values).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

struct MetaDataContainer {
    using json = nlohmann::json;

    // Daily-login rewards by key; kept, not read.
    std::map<std::string, json> DailyLoginRewardsDict;
    // The accepted app versions: "IOS" and "Android", lists of version texts.
    json Version = json::object();
    // The backend's current time, milliseconds after the Unix epoch.
    std::int64_t ServerTime = 0;
    // Which runtime errors are ignored and which open the report dialog.
    json ErrorSettings = json::object();

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DailyLoginRewardsDict", s.DailyLoginRewardsDict);
        v("Version", s.Version);
        v("ServerTime", s.ServerTime);
        v("ErrorSettings", s.ErrorSettings);
    }
};
