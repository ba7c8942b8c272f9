#pragma once
// The ball's sampled positions in time order, each fed into the ball
// heatmap, and the match-clock time the ball spent in and out of play. The
// developer events display draws the ball's trail from the samples; the
// statistics overview shows the two times.
#include "match/stats/StatsPositionConverter.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace ME {
class cState;
}  // namespace ME

namespace stats {

using ME::TeamID;


class BallPosition {
public:
    BallPosition(std::uint32_t packed, float time, TeamID team, int player)
        : ballPosition_(packed), time_(time), teamOnBall_(team), playerOnBall_(player) {}
    float Time() const { return time_; }
    TeamID Team() const { return teamOnBall_; }
    int PlayerOnBall() const { return playerOnBall_; }
    // Read back from the packed form: no height, to the centimetre.
    StatsVector Position() const;
    Vector3 posAsVector() const;

private:
    std::uint32_t ballPosition_;
    float time_;
    TeamID teamOnBall_;
    int playerOnBall_;
};

class BallPositionRecorder : public Component {
public:
    // The recorder of the current scene, made (and started) on a new scene
    // object "Ball Position Recorder" when there is none.
    static BallPositionRecorder* Instance();

    void OnMatchStart();
    // The live match's ball at the state's time, for a state the filter keeps.
    void AddBallPosition(const ME::cState& curState);
    void AddBallPosition(float time, const ME::v3d& ballPosition, TeamID onBall, int playerOnBall);
    static bool ShouldPositionBeRecorded(const ME::cState& state);
    bool ShouldAddPosition() const;
    // Credits the previously timed state's length to in play or out of play.
    static void RecordBallTimes(const ME::cState& state, bool isInPlay);
    // Whether the ball is in play in the given state.
    static bool IsBallInPlay(const ME::cState& state);
    static float GetBallsTimeInPlay() { return timeBallInPlay; }
    static float GetBallsTimeOutOfPlay() { return timeBallOutOfPlay; }
    static float GetLastTimeBallChecked() { return lastStateTime; }
    // Samples from startTime to endTime, both included, walking from the first.
    std::vector<BallPosition> GetPositionsInTimeRange(float startTime, float endTime) const;
    const std::vector<BallPosition>& Positions() const { return ballPositions; }

    static void ManyMatchesCleanup();
    static void Cleanup();

    static float timeBallInPlay, timeBallOutOfPlay;
    static bool lastStateOutOFPlay;
    static float lastStateTimeTaken, lastStateTime;
    int totalPositions = 0;
    StatsVector lastPositionOfBall;

protected:
    void OnDestroy() override;

private:
    std::vector<BallPosition> ballPositions;
};

}  // namespace stats
