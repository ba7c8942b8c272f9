#pragma once
// App-wide values of the older constants holder: the platform name sent with
// every backend request, the language tables, the Unix epoch, the text keys
// of the tactics mentality control and a few flags. Fixed at build time;
// only usingRTL changes, set by the translation service from the language.
#include "platform/DateTime.h"

#include <atomic>
#include <map>
#include <string>

class Constants {
public:
    static constexpr const char* ASSET_BUNDLE_BUILD_TYPE = "Android";

    // Test switch: every translated text shows as "zzz", so a text that does
    // not go through translation stands out. Off as shipped.
    static inline std::atomic<bool> ZULU_MODE{false};

    // Languages the user may pick: code -> the language's own name.
    static const std::map<std::string, std::string, std::less<>>& AVAILABLE_LANGUAGES();
    // Language code for each supported device language.
    static const std::map<std::string, std::string, std::less<>>& DEFAULT_LANGUAGE();

    static constexpr std::int64_t UnixEpochTicks = DateTime::UnixEpochTicks;
    // 1970-01-01 00:00:00, universal time.
    static DateTime UnixEpochTime() { return DateTime::FromTicks(UnixEpochTicks, DateTimeKind::Utc); }

    // Tactics mentality (0 to 4) -> text key.
    static const std::map<int, std::string>& instructionMentalityStrings();

    static inline std::atomic<bool> runOnce{true};
    // Whether the chosen language is written right to left; the date
    // formats read it.
    static inline std::atomic<bool> usingRTL{false};
};
