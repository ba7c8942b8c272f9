#include "match/scene/ShownScore.h"

#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "platform/Debug.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace ME {

void ShownScore::Note(const cMatch& match) {
    const auto& history = match.stateHistory;
    // The first entry is the match's first state, kept for good; the kept
    // stretch of play starts with the second. A goal waiting from before
    // it (freed before the display got there, as in fast mode) stays.
    if (history.size() < 2) return;
    const float kept = history[1]->time;
    std::erase_if(waiting_, [kept](const ShownGoal& g) { return g.time >= kept; });
    for (std::size_t i = 1; i < history.size(); ++i) {
        const cState& state = *history[i];
        if (state.engineState != engineStates::GOAL || state.time <= reachedTime_) continue;
        const auto key = std::make_pair(state.timelineID, state.stateCount);
        auto found = attributed_.find(key);
        if (found == attributed_.end()) {
            std::optional<GoalAttribution> goal;
            try {
                goal = match.goalAttribution(state);
            } catch (const std::exception& e) {
                // The engine's live update refuses such a state too; it counts for nobody.
                Debug::LogError(std::string("ShownScore: a goal state that cannot be attributed: ") + e.what());
            }
            found = attributed_.emplace(key, goal).first;
        }
        if (!found->second) continue;
        waiting_.push_back({state.time, state.clockTime, *found->second});
    }
    std::stable_sort(waiting_.begin(), waiting_.end(),
                     [](const ShownGoal& a, const ShownGoal& b) { return a.time < b.time; });
}

void ShownScore::Reach(float time) {
    if (time <= reachedTime_) return;
    reachedTime_ = time;
    auto it = waiting_.begin();
    for (; it != waiting_.end() && it->time <= time; ++it) {
        ++goals_[it->goal.credited == TeamID::HOME ? 0 : 1];
        reached_.push_back(*it);
    }
    waiting_.erase(waiting_.begin(), it);
}

void ShownScore::Reset() {
    goals_ = {};
    waiting_.clear();
    reached_.clear();
    reachedTime_ = -1.0f;
    attributed_.clear();
}

}  // namespace ME
