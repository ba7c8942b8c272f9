#pragma once
// The recorded match event classes. Each constructor derives its fields from
// the engine state that caused the event (its time, sides, players on the
// ball, information dictionaries, runs and the running match's ball) and, as
// a side effect, adds the event's position to its side's thirds and, for goals
// and cards, queues a rating change. The builders (the per-state statistics
// step and the streamed-goal bookkeeping) hand each event to the match event
// manager; crosses and dribbles are listed first and settle their own
// counting when they are completed.
#include "match/stats/MatchEvent.h"
#include "me/geometry/Ref.h"

#include <cstdint>
#include <vector>

namespace ME {
class cState;
class cRun;
}  // namespace ME

namespace stats {

enum class PassType : std::int32_t { Normal = 0, Headed = 1, Lobbed = 2, Long = 3, Short = 4, Through = 5 };
enum class IncidentType : std::int32_t { None = 0, Warning = 1, YellowCard = 2, SecondYellowCard = 3, RedCard = 4 };

class ScoreEvent : public MatchEvent {
public:
    bool ownGoal = false;
    std::int32_t assistingPlayer = -1;
    TeamID assistingTeam = TeamID::UNDEFINED;
    std::uint32_t ballNextState = 0;
    std::uint32_t shooterPosition = 0;

    ScoreEvent(ME::cState& state, bool ownGoal, bool hasAssist, TeamID scorerTeam, std::int32_t scorer,
               TeamID assistTeam, std::int32_t assister);
    std::int32_t Scored() const { return playerOnBall; }
    std::int32_t Assist() const { return assistingPlayer; }
    TeamID AssistingTeam() const { return assistingTeam; }
    bool OwnGoal() const { return ownGoal; }
    StatsVector GetBallNextState() const { return StatsPositionConverter::UnconvertPosition(ballNextState); }
    StatsVector GetShotPosition() const { return StatsPositionConverter::UnconvertPosition(shooterPosition); }
};

class ShotEvent : public MatchEvent {
public:
    std::uint32_t shooterPosition = 0;
    bool onTarget = false;
    bool shotBlocked = false;

    ShotEvent(ME::cState& state, bool onTarget, bool blocked);
    StatsVector ShooterPosition() const { return StatsPositionConverter::UnconvertPosition(shooterPosition); }
    bool ShotOnTarget() const { return onTarget; }
    bool ShotBlocked() const { return shotBlocked; }
};

class PassEvent : public MatchEvent {
public:
    static constexpr float ShortPassMaxDist = 12.0f;
    static constexpr float LongPassMinDist = 40.0f;

    std::int32_t playerPassing = -1;
    PassType passType = PassType::Normal;
    std::uint32_t passedFromPosition = 0;

    PassEvent() = default;
    PassEvent(ME::cState& state, std::int32_t playerPassing);
    std::int32_t PassedBall() const { return playerPassing; }
    StatsVector PositionPassedFrom() const { return StatsPositionConverter::UnconvertPosition(passedFromPosition); }
    PassType GetPassType() const { return passType; }

    // Short, through, long or normal from the stored start and end.
    void CalculatePassType(ME::cState& state);
    bool IsPassAThroughPass(const StatsVector& passerPosition, const StatsVector& passedToPosition) const;
    std::vector<StatsVector> GrabAllDefenderPositions() const;
    static bool IsPositionInRangeOfPass(const StatsVector& startOfLine, const StatsVector& endOfLine,
                                        const StatsVector& pointToCheck);
    static float getSideOfLine(const StatsVector& startOfLine, const StatsVector& endOfLine,
                               const StatsVector& pointToCheck);
};

class InterceptedPassEvent : public PassEvent {
public:
    TeamID teamLostBall = TeamID::UNDEFINED;

    explicit InterceptedPassEvent(ME::cState& state);
    TeamID TeamIntercepted() const { return teamLostBall; }
    std::int32_t PlayerIntercepted() const { return playerPassing; }
};

class CrossEvent : public MatchEvent {
public:
    std::int32_t playerPassing = -1;
    std::int32_t index = -1;
    std::uint32_t passerPosition = 0;

    CrossEvent() { eventType = MatchEventType::Cross; }
    // Completes an event just listed without statistics: counts it as a
    // cross, or replaces it in the list by a pass at the same place.
    void InitEvent(ME::cState& state);
    // The cross rule; stores the passer's position as a side effect.
    bool IsCrossEvent(ME::cState& state);
    std::int32_t Passed() const { return playerPassing; }
    StatsVector PasserPosition() const { return StatsPositionConverter::UnconvertPosition(passerPosition); }
};

class TackleEvent : public MatchEvent {
public:
    std::int32_t playerTackled = 0;
    std::uint32_t positionOfTackle = 0;
    bool isClearance = false;

    TackleEvent(ME::cState& state, std::int32_t tackled, TeamID team, bool isClearance, const StatsVector& posOfBall);
    std::int32_t GetPlayerTackled() const { return playerTackled; }
    bool IsTackleClearance() const { return isClearance; }
    StatsVector Position() const { return StatsPositionConverter::UnconvertPosition(positionOfTackle); }
    TeamID GetTackledTeam() const { return OtherSide(team); }
};

class FailedTackle : public MatchEvent {
public:
    std::int32_t playerWhoFailed = -1;
    TeamID failedTeam = TeamID::UNDEFINED;

    FailedTackle(ME::cState& state, std::int32_t failingPlayer, TeamID failedTeam, const StatsVector& ballPosition);
    std::int32_t GetPlayerWhoFailed() const { return playerWhoFailed; }
    TeamID GetFailedTeam() const { return failedTeam; }
};

class DribbleEvent : public MatchEvent {
public:
    float dribbleFinishTime = 0.0f;
    std::uint32_t dribbleFinishPosition = 0;
    std::uint32_t dribbleStartPosition = 0;
    bool hasBeenIntercepted = false;
    std::int32_t intercepter = -1;
    std::int32_t index = -1;

    DribbleEvent() { eventType = MatchEventType::Dribble; }
    void InitEvent(float startTime, const StatsVector& startPosition, std::int32_t playerOnBall, TeamID team);
    void SetDribbleIntercepted(std::int32_t intercepter);
    // Stores the end; a dribble shorter than the tracker's minimum leaves the
    // list, a longer one is counted at once.
    void OnDribbleFinish(const StatsVector& finishingPosition, float finishingTime);
    bool Intercepted() const { return hasBeenIntercepted; }
    void SetIntercepted(bool value) { hasBeenIntercepted = value; }
    StatsVector DribbleStartPosition() const { return StatsPositionConverter::UnconvertPosition(dribbleStartPosition); }
    StatsVector DribbleEndPosition() const { return StatsPositionConverter::UnconvertPosition(dribbleFinishPosition); }
};

class ClearanceEvent : public MatchEvent {
public:
    std::uint32_t ballAfterClearnace = 0;

    ClearanceEvent(ME::cState& state, const StatsVector& position);
    StatsVector GetBallAfterClearance() const { return StatsPositionConverter::UnconvertPosition(ballAfterClearnace); }
};

class SmotherEvent : public MatchEvent {
public:
    std::int32_t playerSmotherd = 0;
    MatchEventType lastEventType = MatchEventType::None;
    // The engine's own runs of those states, shared with its saved states.
    ME::Ref<ME::cRun> smotherdRun;
    ME::Ref<ME::cRun> smotherdsPreviousRun;
    ME::Ref<ME::cRun> keeperRun;

    explicit SmotherEvent(ME::cState& state);
    static bool IsStateASmother(const ME::cState& state);
    std::int32_t GetPlayerSmotherd() const { return playerSmotherd; }
    MatchEventType LastEventType() const { return lastEventType; }
    std::vector<StatsVector> GetSmotherdRunPoints() const;
    std::vector<StatsVector> GetSmotherdPrevRunPoints() const;
    std::vector<StatsVector> GetKeeperRunPoints() const;
};

class PenaltyEvent : public MatchEvent {
public:
    bool wasGoal = false;
    std::int32_t keeperNumber = -1;
    std::uint32_t postPenaltyPosition = 0;

    explicit PenaltyEvent(ME::cState& state);
    static bool HasPenaltyData(const ME::cState& state);
    bool WasPenGoal() const { return wasGoal; }
    std::int32_t GetKeeperForPen() const { return keeperNumber; }
    StatsVector PostPenaltyPosition() const { return StatsPositionConverter::UnconvertPosition(postPenaltyPosition); }
};

class IncidentEvent : public MatchEvent {
public:
    std::int32_t playerInWrong = 0;
    IncidentType myIncidentType = IncidentType::None;
    bool wasPenaltyWon = false;

    explicit IncidentEvent(ME::cState& state);
    static bool WasPenaltyWon(const ME::cState& state);
    std::int32_t GetPlayerInWrong() const { return playerInWrong; }
    IncidentType MyIncidentType() const { return myIncidentType; }
    TeamID GetTeamOfCausingPlayer() const { return OtherSide(team); }
};

class InjuryEvent : public MatchEvent {
public:
    std::int32_t injuredBy = 0;

    explicit InjuryEvent(ME::cState& state);
    std::int32_t InjuredBy() const { return injuredBy; }
    TeamID GetTeamOfCausingPlayer() const { return OtherSide(team); }
};

class ArialChallengeEvent : public MatchEvent {
public:
    bool wonChallenge = false;

    ArialChallengeEvent(ME::cState& state, std::int32_t challenger, TeamID challengerTeam,
                        const StatsVector& position, bool successful);
};

}  // namespace stats
