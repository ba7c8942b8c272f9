#pragma once
// One player's sampled positions in the order added, each packed into 32
// bits (no height, to the centimetre), with the distance covered between
// samples and the time credited to him on the ball.
#include "match/stats/StatsPositionConverter.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace stats {

class RecordedPlayerPosition {
public:
    RecordedPlayerPosition(float time, std::uint32_t position) : time_(time), position_(position) {}
    float Time() const { return time_; }
    std::uint32_t Packed() const { return position_; }
    // A new vector read back from the packed form (z is 0).
    StatsVector Position() const;

private:
    float time_;
    std::uint32_t position_;
};

class PlayerPositionStore {
public:
    std::size_t Count() const { return playerPositions_ ? playerPositions_->size() : 0; }
    float DistanceMoved() const { return totalDistanceMoved_; }
    void AddTimeWithPosession(float time) { timeOnBall_ += time; }
    float GetTimeOnBall() const { return timeOnBall_; }
    // The last sample read back; (0, 0, 0) when there is none.
    StatsVector GetLastRecordedPosition() const;
    // The sample nearest in time to `time`, the first and last included;
    // of two equally near, the earlier. None for an empty store.
    std::optional<RecordedPlayerPosition> GetClosestPositionToTime(float time) const;
    // A distance of -1 is measured from the last sample as read back (0 for the first).
    void AddPlayerPosition(const ME::v3d& position, float time, float distance);
    const std::vector<RecordedPlayerPosition>& Samples() const;
    // Empties the list; the totals stay.
    void ClearData();
    // Empties and drops the list.
    void Cleanup();

private:
    float totalDistanceMoved_ = 0.0f;
    float timeOnBall_ = 0.0f;
    std::optional<std::vector<RecordedPlayerPosition>> playerPositions_{std::in_place};
};

}  // namespace stats
