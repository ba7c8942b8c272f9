#pragma once
// What the statistics read of an engine state and of the running match: a
// player's saved state and run, run section positions, the ball at a time,
// the previous saved state and typed information entries. Every position is
// handed out as a plain value; a missing player, run or entry is none.
#include "match/stats/StatsPositionConverter.h"
#include "me/geometry/meConst.h"

#include <optional>
#include <string>

namespace ME {
class cState;
class cStateInfo;
class cPlayerState;
class cRun;
struct v3d;
}  // namespace ME

namespace stats::reading {

StatsVector FromV3d(const ME::v3d& v);

ME::cPlayerState* Player(const ME::cState& state, ME::TeamID side, int number);
ME::cRun* RunOf(const ME::cPlayerState* player);
// The start position of section k of the run (its list entry k).
std::optional<StatsVector> RunSection(const ME::cRun* run, int k);
// The last entry of the run's section list.
std::optional<StatsVector> LastRunSection(const ME::cRun* run);
// The entry at the run's section count - 1.
std::optional<StatsVector> LastUsedRunSection(const ME::cRun* run);
// The position on the run at a relative time.
std::optional<StatsVector> RunPosition(ME::cRun* run, float relativeTime);

// The running match's ball at an absolute simulation time; the centre spot
// with no running match.
StatsVector BallAt(float time);
// The second-last entry of the running match's state history; none with
// fewer than two states.
const ME::cState* PreviousSavedState();
// The goal direction of a side of the running match; none without one.
std::optional<int> GoalDirection(ME::TeamID side);

std::optional<StatsVector> InfoPosition(const ME::cStateInfo* info, const std::string& key);
std::optional<int> InfoInt(const ME::cStateInfo* info, const std::string& key);
std::optional<ME::TeamID> InfoTeam(const ME::cStateInfo* info, const std::string& key);
std::optional<bool> InfoBool(const ME::cStateInfo* info, const std::string& key);
std::optional<std::string> InfoString(const ME::cStateInfo* info, const std::string& key);

}  // namespace stats::reading
