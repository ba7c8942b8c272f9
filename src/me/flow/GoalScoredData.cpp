/*
 * Builds a goal record, refusing a null position before it clones the caller's vector.
 */
#include "me/flow/GoalScoredData.h"

#include <stdexcept>

namespace ME {

GoalScoredData::GoalScoredData(float time_, v3d* position_) : time(time_) {
    if (!position_) throw std::invalid_argument("GoalScoredData: no goal position");
    position = v3d::clone(position_);
}

}  // namespace ME
