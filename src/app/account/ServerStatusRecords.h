#pragma once
// The small records the backend sends to steer the client: the app versions
// it accepts, which runtime errors the client ignores or asks to report, the
// maintenance state, and the season timer data that replies carry as
// "timerData".
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "Version" member of the customer metadata. A list the backend leaves
// out is empty.
struct VersionContainer {
    std::vector<std::string> IOS;
    std::vector<std::string> Android;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("IOS", s.IOS);
        v("Android", s.Android);
    }
};

struct ErrorSettings {
    std::vector<std::string> ErrorIgnoreList;
    std::vector<std::string> ErrorsReportBugModalToggleList;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ErrorIgnoreList", s.ErrorIgnoreList);
        v("ErrorsReportBugModalToggleList", s.ErrorsReportBugModalToggleList);
    }
};

struct Maintenance {
    bool Enabled = false;
    // A translation key that explains the maintenance.
    std::optional<std::string> Reason;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Enabled", s.Enabled);
        v("Reason", s.Reason);
    }
};

// Season-pass finish and end times and the backend's clock, milliseconds
// after the Unix epoch, with the maintenance state.
struct TimerData {
    std::int64_t SeasonPassFinishDate = 0;
    std::int64_t SeasonPassEndDate = 0;
    std::int64_t CurrentServerTime = 0;
    ::Maintenance Maintenance;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("SeasonPassFinishDate", s.SeasonPassFinishDate);
        v("SeasonPassEndDate", s.SeasonPassEndDate);
        v("CurrentServerTime", s.CurrentServerTime);
        v("Maintenance", s.Maintenance);
    }
};
