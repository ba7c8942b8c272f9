#pragma once
// A recorded match event: one typed thing that happened on the pitch (a goal,
// shot, pass, tackle, card ...) with its simulation time, main player (by
// line-up number) and side, and its position packed into 32 bits. The event
// classes themselves (MatchEvents.h) derive their fields from the engine state
// that caused them; the match event manager lists and counts them and every
// statistics view draws them.
#include "match/stats/StatsPositionConverter.h"
#include "me/flow/MatchEventType.h"
#include "me/geometry/meConst.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace stats {

using ME::TeamID;

// The kinds of recorded events are the engine's own enumeration.
using ::MatchEventType;

// The name of a type, for log lines.
const char* MatchEventTypeName(MatchEventType type);

// AWAY for HOME and HOME for every other value.
TeamID OtherSide(TeamID team);

class MatchEvent {
public:
    // While false every player is drawn, whatever the events' lists say.
    static bool FilterPlayers;

    float eventTime = 0.0f;
    std::uint32_t ballPosition = 0;
    std::int32_t playerOnBall = 0;
    MatchEventType eventType = MatchEventType::None;
    TeamID team = TeamID::UNDEFINED;
    // Players a view draws as part of this event and so leaves out of its
    // player layer; made on the first addition.
    std::unique_ptr<std::map<TeamID, std::vector<std::int32_t>>> playersToNotRender;

    MatchEvent() = default;
    virtual ~MatchEvent() = default;
    MatchEvent(const MatchEvent&) = delete;
    MatchEvent& operator=(const MatchEvent&) = delete;

    // A developer hook; the recorded events do nothing in it.
    virtual void DebugEvent() {}

    void SetBallPosition(const StatsVector& position);
    StatsVector BallPosition() const;
    // The orientation in which the statistics views draw the pitch: x negated.
    static StatsVector GetCorrectPosition(const StatsVector& position);
    bool ShouldRenderPlayer(TeamID side, std::int32_t player) const;
    void AddPlayerToNotRender(TeamID side, std::int32_t player);

    MatchEventType EventType() const { return eventType; }
    std::int32_t PlayerOnBall() const { return playerOnBall; }
    TeamID Team() const { return team; }
    float Time() const { return eventTime; }
};

using MatchEventPtr = std::shared_ptr<MatchEvent>;

}  // namespace stats
