#include "match/scene/ShownScore.h"

#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "me/team/cTeamState.h"

#include <algorithm>
#include <variant>

namespace ME {

namespace {
constexpr int OWN_GOAL = 4;
TeamID Other(TeamID side) { return side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }
}  // namespace

TeamID ShownScore::CreditedSide(const cState& goal, float ballX) {
    const cStateInfo* info = goal.engineStateInfo.get();
    if (goal.liveUpdated && info) {
        // The live update wrote the scorer first and the goal's type.
        const InfoValue* v = info->find("players");
        const auto* players = v ? std::get_if<std::vector<cPlayerID>>(v) : nullptr;
        if (players && !players->empty()) {
            const TeamID scorer = players->front().team;
            return info->tryInt("goalType").value_or(0) == OWN_GOAL ? Other(scorer) : scorer;
        }
    }
    // The goal counts for the side whose attacking end the ball is at, as
    // the engine's live update credits it.
    int homeDirection = 1;
    const auto home = goal.teams.find(TeamID::HOME);
    if (home != goal.teams.end() && home->second) homeDirection = home->second->goalDirection;
    return ballX * static_cast<float>(homeDirection) < 0.0f ? TeamID::AWAY : TeamID::HOME;
}

void ShownScore::Note(const cMatch& match) {
    const auto& history = match.stateHistory;
    // The first entry is the match's first state, kept for good; the kept
    // stretch of play starts with the second. A goal waiting from before
    // it (freed before the display got there, as in fast mode) stays.
    if (history.size() < 2) return;
    const float kept = history[1]->time;
    std::erase_if(waiting_, [kept](const Goal& g) { return g.time >= kept; });
    for (std::size_t i = 1; i < history.size(); ++i) {
        const cState& state = *history[i];
        if (state.engineState != engineStates::GOAL || state.time <= reached_) continue;
        const auto key = std::make_pair(state.timelineID, state.stateCount);
        auto found = credited_.find(key);
        if (found == credited_.end()) {
            const Ref<v3d> ball = match.ball ? match.ball->getPositionAbs(state.time) : Ref<v3d>();
            found = credited_.emplace(key, CreditedSide(state, ball ? ball->vx : 0.0f)).first;
        }
        waiting_.push_back({state.time, found->second});
    }
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const Goal& a, const Goal& b) { return a.time < b.time; });
}

void ShownScore::Reach(float time) {
    if (time <= reached_) return;
    reached_ = time;
    auto it = waiting_.begin();
    for (; it != waiting_.end() && it->time <= time; ++it) ++goals_[it->side == TeamID::HOME ? 0 : 1];
    waiting_.erase(waiting_.begin(), it);
}

void ShownScore::Reset() {
    goals_ = {};
    waiting_.clear();
    reached_ = -1.0f;
    credited_.clear();
}

}  // namespace ME
