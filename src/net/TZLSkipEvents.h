#pragma once
// The skip registry's events on the match-day bus: a new skippable period
// (also the payload of the server's new-period call), the local user's vote,
// and a vote the server counted (also the payload of its vote call).
#include "match/day/MatchdayEventManager.h"

#include <cstdint>
#include <optional>
#include <string>

class TZLSkipEvent : public ME::MatchdayEventBase {
public:
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    std::int32_t ID = -1;

    TZLSkipEvent() = default;
    TZLSkipEvent(float start, float end, std::int32_t id) : StartTime(start), EndTime(end), ID(id) {}
    const char* TypeName() const override { return "TZLSkipEvent"; }
};

class TZLSkipInputEvent : public ME::MatchdayEventBase {
public:
    std::int32_t skipID = 0;
    std::string playerID;

    TZLSkipInputEvent() = default;
    TZLSkipInputEvent(std::int32_t id, std::string player) : skipID(id), playerID(std::move(player)) {}
    const char* TypeName() const override { return "TZLSkipInputEvent"; }
};

class TZLSkipUpdateEvent : public ME::MatchdayEventBase {
public:
    std::int32_t skipID = 0;
    std::optional<std::string> playerID;  // none when the server sent none

    TZLSkipUpdateEvent() = default;
    TZLSkipUpdateEvent(std::int32_t id, std::optional<std::string> player) : skipID(id), playerID(std::move(player)) {}
    const char* TypeName() const override { return "TZLSkipUpdateEvent"; }
};
