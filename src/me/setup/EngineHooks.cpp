/*
 * Forwards each engine call to the host's callback when one is installed and otherwise gives a
 * fixed fallback, so callers need no test of their own. The emptiness test matters because calling
 * an empty std::function throws std::bad_function_call. The forwarding keeps no state, except that
 * intro requests nobody took are counted per thread, outside any one record.
 */
#include "me/setup/EngineHooks.h"

#include <array>
#include <utility>

namespace ME {

namespace {

// The positions of a mask, one per bit from the lowest.
constexpr std::array<const char*, 16> kPositionNames = {"GK", "DL", "DC", "DR", "DML", "DMC", "DMR", "ML",
                                                        "MC", "MR", "AML", "AMC", "AMR", "FL", "FC", "FR"};

}  // namespace

void EngineHooks::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& params,
                           bool logAttribution) const {
    if (analyticsEvent) analyticsEvent(eventName, params, logAttribution);
}

void EngineHooks::GenerateUIEvents(cState* state) const {
    if (uiEventsForState) uiEventsForState(state);
}

void EngineHooks::BeginMatchUIEvents() const {
    if (uiEventsBeginMatch) uiEventsBeginMatch();
}

void EngineHooks::AddSkip(float start, float end) const {
    if (addSkip) addSkip(start, end);
}

std::optional<EngineHooks::SkipPeriod> EngineHooks::CurrentSkip(float time) const {
    // An empty result can mean either no hook or no period in force; callers cannot tell which.
    return currentSkip ? currentSkip(time) : std::nullopt;
}

std::string EngineHooks::Text(std::string_view key) const { return text ? text(key) : std::string(key); }

std::string EngineHooks::PositionLabel(int positionMask) const {
    if (positionLabel) return positionLabel(positionMask);
    std::string label;
    // Bits from 16 up have no name and are ignored. Mask 72 (8 + 64) sets bits 3 and 6 and gives
    // "DR,DMR".
    for (std::size_t bit = 0; bit < kPositionNames.size(); ++bit) {
        if (!(static_cast<unsigned>(positionMask) & (1u << bit))) continue;
        if (!label.empty()) label += ",";
        label += kPositionNames[bit];
    }
    return label;
}

std::string EngineHooks::RoleDescription(int role) const {
    return roleDescription ? roleDescription(role) : std::string();
}

void EngineHooks::OnSubstitutionCheck() const {
    if (substitutionCheck) substitutionCheck();
}

float EngineHooks::EndReplay(float time) const { return endReplay ? endReplay(time) : time; }

std::string EngineHooks::DataFolder() const { return dataFolder.empty() ? std::string("data") : dataFolder; }

namespace {
// Shared by all records on a thread, and never reset here, so compare counts before and after.
thread_local int headlessIntroRequests = 0;
}  // namespace

void EngineHooks::StartGameIntro(std::function<void()> onDone) const {
    if (startGameIntro) startGameIntro(std::move(onDone));
    else ++headlessIntroRequests;
}

bool EngineHooks::ConnectionWasAReconnect() const { return connectionWasReconnect ? connectionWasReconnect() : false; }

int EngineHooks::HeadlessIntroRequests() { return headlessIntroRequests; }

const EngineHooks& EngineHooks::headless() {
    // Built on the first call; the returned reference stays valid until program exit.
    static const EngineHooks none;
    return none;
}

}  // namespace ME
