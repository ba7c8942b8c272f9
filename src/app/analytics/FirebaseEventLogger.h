#pragma once
// The static front through which every part of the program logs analytics
// events. Events leave as one JSON line each through the installed sink (the
// platform's analytics bridge, or a file or a test). With no sink installed
// the line goes to the console log, so an event is never lost without a
// trace.
//
// Line format: {"service":"analytics","event":NAME,"params":{...}} for the
// analytics service, and {"service":"attribution","event":NAME,"params":{...}}
// for the attribution copy. Parameters keep the caller's order.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class FirebaseEventLogger {
public:
    // One event parameter: a name with a text, whole-number or double value.
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;

        Parameter(std::string name_, std::string value_) : name(std::move(name_)), value(std::move(value_)) {}
        Parameter(std::string name_, const char* value_) : name(std::move(name_)), value(std::string(value_)) {}
        Parameter(std::string name_, std::int64_t value_) : name(std::move(name_)), value(value_) {}
        Parameter(std::string name_, int value_) : name(std::move(name_)), value(static_cast<std::int64_t>(value_)) {}
        Parameter(std::string name_, double value_) : name(std::move(name_)), value(value_) {}
    };

    using Sink = std::function<void(std::string_view jsonLine)>;

    // The core: analytics only. Empty names are ignored. "seasonNumber" is
    // appended to the caller's list when the season source knows it; until
    // then events go without it.
    static void LogEvent(const std::string& eventName, std::vector<Parameter>& paramList);
    static void LogEvent(const std::string& eventName, bool logAttribution);
    static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal,
                         bool logAttribution);
    static void LogEvent(const std::string& eventName, const std::string& paramName, int paramVal,
                         bool logAttribution);
    static void LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t paramVal,
                         bool logAttribution);
    static void LogEvent(const std::string& eventName, const std::string& paramName, double paramVal,
                         bool logAttribution);
    static void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& paramDict,
                         bool logAttribution);
    // Any parameter list, in its order, with the attribution copy when asked
    // (the form the engine's events arrive in).
    static void LogEvent(const std::string& eventName, const std::vector<Parameter>& params, bool logAttribution);

    // A pack's contents revealed: EVENT with the texts "type" (the key's
    // id, type and tier joined by "-") and "packRating", then "pack" + id +
    // type with "packRating"; analytics only. Nothing for an empty key,
    // "Free" or "Initial"; a key of fewer than three "#" parts is logged as
    // an error instead.
    static void LogPackEvent(const std::string& eventName, const std::string& packIdentifier, int packRatingValue);

    static bool IsLoggingEnabled() { return true; }
    static bool ShouldLog(const std::string& eventName) { return !eventName.empty(); }

    // Where the season number comes from: the customer data installs it once
    // it holds a record; it answers nothing while there is none.
    using SeasonSource = std::function<std::optional<std::int64_t>()>;
    static void SetSeasonSource(SeasonSource source);

    // The identity calls of the services, one line each:
    // {"service":SERVICE,"call":CALL[,"name":NAME][,"value":VALUE]}.
    // Services: "analytics", "attribution", "crashReport".
    static void ServiceCall(std::string_view service, std::string_view call, std::optional<std::string> value = {},
                            std::optional<std::string> name = {});

    // Installs the process-wide sink (an empty one restores the console log).
    // Lines may come from several threads; the front serialises them.
    static void SetSink(Sink sink);
    // The JSON line for an event, as the sink receives it.
    static std::string FormatLine(std::string_view service, const std::string& eventName,
                                  const std::vector<Parameter>& params);

private:
    static void Deliver(std::string text);
    static void Emit(std::string_view service, const std::string& eventName, const std::vector<Parameter>& params);
    static void LogOneParameter(const std::string& eventName, Parameter param, bool logAttribution);
};
