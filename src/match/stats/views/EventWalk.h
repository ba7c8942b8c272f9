#pragma once
// How the per-type renderers walk the match's recorded events (in time
// order): the full view stops at the first event later than the viewer's
// time while a match is presented (every event after the match) and keeps
// only the overview's selected side and shown players; a mini view stops at
// its own end time and keeps its own side and player.
#include "match/stats/MatchEvent.h"
#include "platform/Color.h"
#include "platform/ui/Vec2.h"

#include <functional>

namespace stats {

class MiniStatsView;

// Each event up to the viewer's time, in order.
void WalkFullView(const std::function<void(const MatchEvent&)>& each);
// Each event up to `endTime`, in order.
void WalkUntil(float endTime, const std::function<void(const MatchEvent&)>& each);
// The overview shows this side's player (its selected side, his toggle on).
bool Shown(TeamID team, int player);

// Drawing in the full view: positions mirrored as the views draw them, then
// onto the pitch area.
void FullArrow(const StatsVector& from, const StatsVector& to, Color c);
void FullCross(const StatsVector& at, Color c);
// Drawing in a mini view.
void MiniArrow(MiniStatsView& view, const StatsVector& from, const StatsVector& to, Color c);
void MiniCross(MiniStatsView& view, const StatsVector& at, Color c);

}  // namespace stats
