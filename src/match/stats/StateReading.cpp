/*
 * Turns engine objects into plain values for the statistics. Each reader tests for null before it
 * goes a step deeper, and a failed lookup ends as a null pointer, an empty optional or, for the
 * ball, the zero vector. The player, run and information readers work on what the caller passes
 * in, while the ball, history and goal direction readers go through StatsMatch::Match() and so
 * depend on what is attached to the calling thread. Pointers handed out are raw and keep nothing
 * alive.
 */
#include "match/stats/StateReading.h"

#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"

#include <variant>

namespace stats::reading {

StatsVector FromV3d(const ME::v3d& v) { return {v.vx, v.vy, v.vz}; }

// Compares player numbers instead of indexing, so the list may be in any order and may hold null
// entries. The first match wins.
ME::cPlayerState* Player(const ME::cState& state, ME::TeamID side, int number) {
    auto it = state.teams.find(side);
    if (it == state.teams.end() || !it->second) return nullptr;
    for (const ME::Ref<ME::cPlayerState>& p : it->second->players)
        if (p && p->playerNum == number) return p.get();
    return nullptr;
}

ME::cRun* RunOf(const ME::cPlayerState* player) {
    if (!player) return nullptr;
    return player->personState.run.get();
}

namespace {
// Shared bounds check of the section readers. An index of -1, which an empty list yields in
// LastRunSection(), gives none, as does an entry without a position.
std::optional<StatsVector> SectionAt(const ME::cRun* run, int k) {
    if (!run || k < 0 || k >= static_cast<int>(run->sections.size())) return std::nullopt;
    const ME::Ref<ME::cRunSection>& section = run->sections[static_cast<std::size_t>(k)];
    if (!section || !section->pos) return std::nullopt;
    return FromV3d(*section->pos);
}
}  // namespace

std::optional<StatsVector> RunSection(const ME::cRun* run, int k) { return SectionAt(run, k); }

std::optional<StatsVector> LastRunSection(const ME::cRun* run) {
    if (!run) return std::nullopt;
    return SectionAt(run, static_cast<int>(run->sections.size()) - 1);
}

// The run's own count may differ from the length of its list. With numSections 3 and five entries
// this reads entry 2, where LastRunSection() reads entry 4. A count of 0 gives index -1 and so
// none.
std::optional<StatsVector> LastUsedRunSection(const ME::cRun* run) {
    if (!run) return std::nullopt;
    return SectionAt(run, run->numSections - 1);
}

std::optional<StatsVector> RunPosition(ME::cRun* run, float relativeTime) {
    if (!run || run->numSections <= 0) return std::nullopt;
    ME::Ref<ME::v3d> p = ME::cRun::position(run, relativeTime);
    if (!p) return std::nullopt;
    return FromV3d(*p);
}

// The zero vector also stands in when the ball supplies no position, so a caller cannot tell that
// case from a ball on the centre spot.
StatsVector BallAt(float time) {
    ME::cMatch* match = StatsMatch::Match();
    if (!match || !match->ball) return {};
    ME::Ref<ME::v3d> p = match->ball->getPositionAbs(time);
    return p ? FromV3d(*p) : StatsVector{};
}

const ME::cState* PreviousSavedState() {
    ME::cMatch* match = StatsMatch::Match();
    // The size is tested first because size() - 2 is unsigned and would wrap around with fewer
    // than two entries. With five states, entry 3 is returned.
    if (!match || match->stateHistory.size() < 2) return nullptr;
    return match->stateHistory[match->stateHistory.size() - 2].get();
}

std::optional<int> GoalDirection(ME::TeamID side) {
    ME::cMatch* match = StatsMatch::Match();
    if (!match || (side != ME::TeamID::HOME && side != ME::TeamID::AWAY)) return std::nullopt;
    ME::cTeam* team = match->team(side);
    if (!team) return std::nullopt;
    return team->goalDirection;
}

std::optional<StatsVector> InfoPosition(const ME::cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    ME::Ref<ME::v3d> v = info->tryV3d(key);
    if (!v) return std::nullopt;
    return FromV3d(*v);
}

std::optional<int> InfoInt(const ME::cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    return info->tryInt(key);
}

std::optional<ME::TeamID> InfoTeam(const ME::cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    if (auto t = info->tryTeam(key)) return t;
    // A side written as a plain number.
    if (auto n = info->tryInt(key)) return static_cast<ME::TeamID>(*n);
    return std::nullopt;
}

// The held type is tested before std::get, which throws on a mismatch. An entry holding the
// integer 1 therefore gives none, not true.
std::optional<bool> InfoBool(const ME::cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    const ME::InfoValue* v = info->find(key);
    if (!v || !std::holds_alternative<bool>(*v)) return std::nullopt;
    return std::get<bool>(*v);
}

std::optional<std::string> InfoString(const ME::cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    const ME::InfoValue* v = info->find(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

}  // namespace stats::reading
