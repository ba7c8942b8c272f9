/*
 * Turns the engine states passed to `KickBall` into a list of touches, and groups that list by
 * side and player when asked. One scene component, found through a handle, holds the list, the
 * last toucher and the grouped copy. The recording switches are static, so they keep their setting
 * when the component is replaced.
 */
#include "match/stats/positions/TouchesMoniter.h"

#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <sstream>
#include <type_traits>

namespace stats {

using namespace ME;

bool TouchesMoniter::CanRecordTouches = false;
bool TouchesMoniter::RecordDetailedTouches = false;

namespace {
Handle<TouchesMoniter> instance;

// A null vector reference counts as unset. `textForm` reads through that reference, so `collect`
// has to ask here first.
bool isSet(const InfoValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return false;
    if (const auto* r = std::get_if<Ref<v3d>>(&v)) return static_cast<bool>(*r);
    return true;
}

std::string textForm(const InfoValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            std::ostringstream out;
            if constexpr (std::is_same_v<T, bool>)
                out << (v ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                               std::is_same_v<T, std::string>)
                out << v;
            else if constexpr (std::is_same_v<T, Ref<v3d>>)
                out << "(" << v->vx << ", " << v->vy << ", " << v->vz << ")";
            else if constexpr (std::is_same_v<T, InfoEnum>)
                out << v.value;
            else
                out << "[value]";
            return out.str();
        },
        value);
}

// Appends lines such as "key | True" and does not empty the list, which is left to the caller.
void collect(const cStateInfo* info, std::vector<std::string>& into) {
    if (!info) return;
    for (const auto& [key, value] : info->entries)
        if (isSet(value)) into.push_back(key + " | " + textForm(value));
}
}  // namespace

const std::vector<BallTouch>* MatchTouches::GetPlayersTouches(int player) const {
    auto it = allPlayerTouches.find(player);
    return it == allPlayerTouches.end() ? nullptr : &it->second;
}

TouchesMoniter* TouchesMoniter::Instance() {
    if (TouchesMoniter* m = instance.get(); m && !m->IsDestroying()) return m;
    GameObject* go = GameObject::Create("Touch Moniter");
    instance = go->AddComponent<TouchesMoniter>();
    return instance.get();
}

// Side and number are compared together: player 7 of HOME followed by player 7 of AWAY is a new
// touch. A repeat by the same player counts just in detailed mode.
bool TouchesMoniter::IsNewTouch(const cState& newTouch) const {
    if (hasLastTouch_ && lastTeam_ == newTouch.teamInPlay && lastPlayer_ == newTouch.playerOnBall)
        return RecordDetailedTouches;
    return true;
}

void TouchesMoniter::KickBall(const cState& s) {
    if (!CanRecordTouches || !s.playerWithBall) return;
    // Runs before the new-touch test, so the texts also follow states that add no touch. A state
    // without action information leaves both lists as they were.
    if (s.actionInfo) {
        actionInfo.clear();
        stateInfo.clear();
        collect(s.actionInfo.get(), actionInfo);
        collect(s.engineStateInfo.get(), stateInfo);
    }
    if (!IsNewTouch(s)) return;
    // The working lists are refilled by the next state and the engine reuses
    // the state's position vector: the touch keeps copies of both.
    Ref<v3d> position = s.prevBallPos ? makeRef<v3d>(s.prevBallPos->vx, s.prevBallPos->vy, s.prevBallPos->vz) : nullptr;
    ballTouches.push_back({std::move(position), s.teamInPlay, s.playerOnBall, s.time, actionInfo, stateInfo});
    hasLastTouch_ = true;
    lastTeam_ = s.teamInPlay;
    lastPlayer_ = s.playerOnBall;
}

// Only HOME and AWAY get an entry, so a touch by another side is found in neither and is left out.
const std::map<TeamID, MatchTouches>& TouchesMoniter::GetAllMatchTouchesSorted() {
    if (!sortedTouchesCache) {
        sortedTouchesCache.emplace();
        sortedTouchesCache->emplace(TeamID::HOME, MatchTouches(TeamID::HOME));
        sortedTouchesCache->emplace(TeamID::AWAY, MatchTouches(TeamID::AWAY));
        for (const BallTouch& t : ballTouches)
            if (auto it = sortedTouchesCache->find(t.teamTouch); it != sortedTouchesCache->end()) it->second.AddTouch(t);
    }
    return *sortedTouchesCache;
}

const std::vector<BallTouch>* TouchesMoniter::GetAllTouchesForPlayer(TeamID team, int player) {
    const auto& sorted = GetAllMatchTouchesSorted();
    auto it = sorted.find(team);
    return it == sorted.end() ? nullptr : it->second.GetPlayersTouches(player);
}

void TouchesMoniter::ManyMatchesCleanup() {
    TouchesMoniter* m = instance.get();
    if (!m) return;
    m->ballTouches.clear();
    if (m->sortedTouchesCache)
        for (auto& [side, touches] : *m->sortedTouchesCache) touches.ManyMatchesCleanup();
}

void TouchesMoniter::Cleanup() {
    if (TouchesMoniter* m = instance.get()) {
        m->ballTouches.clear();
        m->ballTouches.shrink_to_fit();
        m->sortedTouchesCache.reset();
        // A component already being destroyed must not have its object destroyed again.
        if (!m->IsDestroying()) Object::Destroy(m->gameObject());
    }
    instance = nullptr;
}

void TouchesMoniter::OnDestroy() {
    // `Instance` may have made a successor while this one was going away; the comparison keeps the
    // successor's handle.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
