/*
 * Keeps one player's samples in the order they were added, together with the distance he has
 * covered. Positions are converted on the way in and converted back when read, so callers deal in
 * pitch coordinates throughout. The sample list is made by the first sample.
 */
#include "match/stats/positions/PlayerPositionStore.h"

#include "match/stats/StatsPositionConverter.h"

#include <cmath>

namespace stats {

using namespace ME;

StatsVector RecordedPlayerPosition::Position() const { return StatsPositionConverter::UnconvertPosition(position_); }

StatsVector PlayerPositionStore::GetLastRecordedPosition() const {
    if (!playerPositions_ || playerPositions_->empty()) return {};
    return playerPositions_->back().Position();
}

std::optional<RecordedPlayerPosition> PlayerPositionStore::GetClosestPositionToTime(float time) const {
    if (!playerPositions_ || playerPositions_->empty()) return std::nullopt;
    const std::vector<RecordedPlayerPosition>& s = *playerPositions_;
    std::size_t best = 0;
    // The whole list is searched, so samples need not be in time order; on a tie the earlier entry
    // stays.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (std::fabs(s[i].Time() - time) < std::fabs(s[best].Time() - time)) best = i;
    return s[best];
}

void PlayerPositionStore::AddPlayerPosition(const v3d& position, float time, float distance) {
    if (!playerPositions_) playerPositions_.emplace();
    // Exactly -1 means the distance is unknown: the first sample then counts 0, and a step from
    // (0, 0, 0) to (3, 4, 0) adds 5.
    if (distance == -1.0f) {
        if (playerPositions_->empty()) {
            distance = 0.0f;
        } else {
            // Must run before the new sample is appended, or it would be measured against itself.
            distance = Distance(GetLastRecordedPosition(), {position.vx, position.vy, position.vz});
        }
    }
    totalDistanceMoved_ += distance;
    playerPositions_->emplace_back(time, StatsPositionConverter::ConvertPosition(position));
}

const std::vector<RecordedPlayerPosition>& PlayerPositionStore::Samples() const {
    static const std::vector<RecordedPlayerPosition> none;
    return playerPositions_ ? *playerPositions_ : none;
}

void PlayerPositionStore::ClearData() {
    if (!playerPositions_) return;
    playerPositions_->clear();
    // Clearing alone would keep the memory; the distance total is left as it is.
    playerPositions_->shrink_to_fit();
}

void PlayerPositionStore::Cleanup() {
    ClearData();
    playerPositions_.reset();
}

}  // namespace stats
