/*
 * Turns event names and typed parameters into single JSON lines and hands them to one process-wide
 * sink, or to Debug::Log while no sink is set. The convenience forms of LogEvent build a parameter
 * list and pass it to the form that takes a modifiable list, which adds the season number; the
 * attribution copy goes out afterwards, without that addition. Emit formats a line and Deliver
 * hands it over, while ServiceCall builds its own shape of line and joins at Deliver. The sink and
 * the season source are shared state, each behind its own lock and each called with that lock
 * held.
 */
#include "app/analytics/FirebaseEventLogger.h"

#include "platform/Debug.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace {

// Built on first use, so lines can be logged even while other globals are still being initialised.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

FirebaseEventLogger::Sink& sinkSlot() {
    static FirebaseEventLogger::Sink sink;
    return sink;
}

// Kept apart from the sink's lock, so a season source may itself send a ServiceCall line. It must
// not call LogEvent or SetSeasonSource, which would take this non-recursive lock again on the same
// thread.
std::mutex& seasonMutex() {
    static std::mutex m;
    return m;
}

FirebaseEventLogger::SeasonSource& seasonSlot() {
    static FirebaseEventLogger::SeasonSource source;
    return source;
}

nlohmann::ordered_json paramsToJson(const std::vector<FirebaseEventLogger::Parameter>& params) {
    // Starts as an object so that an event with no parameters prints {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A repeated name keeps its first position and takes the last value, so a reused list holding
    // seasonNumber twice still prints it once. A double that is NaN or infinite is printed as
    // null.
    for (const auto& p : params) std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    return out;
}

}  // namespace

void FirebaseEventLogger::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

std::string FirebaseEventLogger::FormatLine(std::string_view service, const std::string& eventName,
                                            const std::vector<Parameter>& params) {
    nlohmann::ordered_json line;
    line["service"] = std::string(service);
    line["event"] = eventName;
    line["params"] = paramsToJson(params);
    // Names come from callers and may hold any bytes; never fail a log line
    // over an invalid character.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void FirebaseEventLogger::SetSeasonSource(SeasonSource source) {
    std::lock_guard<std::mutex> lock(seasonMutex());
    seasonSlot() = std::move(source);
}

// The sink runs under the lock, which keeps lines from several threads apart. A sink must
// therefore not log through this class or call SetSink, as the same thread would wait for itself.
void FirebaseEventLogger::Deliver(std::string text) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sinkSlot()) sinkSlot()(text);
    else Debug::Log(text);
}

void FirebaseEventLogger::Emit(std::string_view service, const std::string& eventName,
                               const std::vector<Parameter>& params) {
    Deliver(FormatLine(service, eventName, params));
}

void FirebaseEventLogger::ServiceCall(std::string_view service, std::string_view call, std::optional<std::string> value,
                                      std::optional<std::string> name) {
    nlohmann::ordered_json line;
    line["service"] = std::string(service);
    line["call"] = std::string(call);
    // Absent parts are left out of the line altogether, while a present but empty text is still
    // written.
    if (name) line["name"] = *name;
    if (value) line["value"] = *value;
    Deliver(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The other forms end here for their analytics line. The list is changed in place, so callers that
// must keep theirs unchanged pass a copy.
void FirebaseEventLogger::LogEvent(const std::string& eventName, std::vector<Parameter>& paramList) {
    if (!ShouldLog(eventName)) return;
    std::optional<std::int64_t> season;
    {
        // The inner scope frees this lock before Emit takes the sink's, so a slow sink doesn't
        // hold up threads that only need the season.
        std::lock_guard<std::mutex> lock(seasonMutex());
        if (seasonSlot()) season = seasonSlot()();
    }
    // Added to the caller's own list, so a caller that reuses it finds it there.
    if (season) paramList.emplace_back("seasonNumber", *season);
    Emit("analytics", eventName, paramList);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, bool logAttribution) {
    // Checked here as well as in the call below: that call would only skip the analytics line, and
    // an attribution line with an empty name would still go out.
    if (!ShouldLog(eventName)) return;
    std::vector<Parameter> none;
    LogEvent(eventName, none);
    if (logAttribution) Emit("attribution", eventName, {});
}

void FirebaseEventLogger::LogOneParameter(const std::string& eventName, Parameter param, bool logAttribution) {
    if (!ShouldLog(eventName)) return;
    // The list gets a copy because param is needed again for the attribution line, which must not
    // carry the season number added to the list.
    std::vector<Parameter> list{param};
    LogEvent(eventName, list);
    if (logAttribution) Emit("attribution", eventName, {std::move(param)});
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& paramVal, bool logAttribution) {
    LogOneParameter(eventName, Parameter(paramName, paramVal), logAttribution);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::string& paramName, int paramVal,
                                   bool logAttribution) {
    LogOneParameter(eventName, Parameter(paramName, paramVal), logAttribution);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::string& paramName,
                                   std::int64_t paramVal, bool logAttribution) {
    LogOneParameter(eventName, Parameter(paramName, paramVal), logAttribution);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::string& paramName, double paramVal,
                                   bool logAttribution) {
    LogOneParameter(eventName, Parameter(paramName, paramVal), logAttribution);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::vector<Parameter>& params,
                                   bool logAttribution) {
    if (!ShouldLog(eventName)) return;
    // Copied so that the season number reaches neither the caller's list nor the attribution line,
    // which is built from params.
    std::vector<Parameter> list = params;
    LogEvent(eventName, list);
    if (logAttribution) Emit("attribution", eventName, params);
}

// Splits the key at "#" and reorders the pieces. "Player#Gold#7" with rating 80 sends eventName
// with type "7-Player-Gold" and packRating "80", then a second event "pack7Player" with packRating
// "80".
void FirebaseEventLogger::LogPackEvent(const std::string& eventName, const std::string& packIdentifier,
                                       int packRatingValue) {
    if (packIdentifier.empty() || packIdentifier == "Free" || packIdentifier == "Initial") return;
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = packIdentifier.find('#', from);
        // Empty pieces are kept, so "a##b" counts as three parts; pieces after the third are
        // ignored.
        parts.push_back(packIdentifier.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() < 3) {
        Debug::LogError("Pack can't be logged due to identifier: " + packIdentifier);
        return;
    }
    // Sent as text, so the JSON holds "80" in quotes and not a number.
    const std::string rating = std::to_string(packRatingValue);
    std::vector<Parameter> event{{"type", parts[2] + "-" + parts[0] + "-" + parts[1]}, {"packRating", rating}};
    LogEvent(eventName, event);
    std::vector<Parameter> pack{{"packRating", rating}};
    LogEvent("pack" + parts[2] + parts[0], pack);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& paramDict,
                                   bool logAttribution) {
    if (!ShouldLog(eventName)) return;
    std::vector<Parameter> list;
    // A map iterates in key order, so these parameters come out sorted by name and not in the
    // order they were inserted.
    for (const auto& [k, v] : paramDict) list.emplace_back(k, v);
    LogEvent(eventName, list);
    if (logAttribution) {
        std::vector<Parameter> copy;
        for (const auto& [k, v] : paramDict) copy.emplace_back(k, v);
        Emit("attribution", eventName, copy);
    }
}
