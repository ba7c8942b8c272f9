/*
 * Runs a callback over the recorded events up to a time limit, and turns pitch positions into
 * arrows and crosses. A caller walks the list, filters by event type and by Shown in its callback,
 * then draws with the full-view or mini-view helpers. Both pairs mirror the position first and
 * differ in how they scale it.
 */
#include "match/stats/views/EventWalk.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsOverviewController.h"

namespace stats {

// Without a controller there is no time limit and the whole list is walked. The break relies on
// the list being in time order: with events at 10, 20 and 30 and a viewer time of 20, the first
// two are passed on.
void WalkFullView(const std::function<void(const MatchEvent&)>& each) {
    const bool limited = StatsMatch::HasController();
    const float viewerTime = limited ? StatsMatch::DisplayedTime() : 0.0f;
    for (const MatchEventPtr& e : MatchEventManager::Instance().AllEvents()) {
        if (!e) continue;
        if (limited && e->eventTime > viewerTime) break;
        each(*e);
    }
}

void WalkUntil(float endTime, const std::function<void(const MatchEvent&)>& each) {
    for (const MatchEventPtr& e : MatchEventManager::Instance().AllEvents()) {
        if (!e) continue;
        if (e->eventTime > endTime) break;
        each(*e);
    }
}

// False when no overview exists, so callers then draw nothing.
bool Shown(TeamID team, int player) {
    const StatsOverviewController* o = StatsOverviewController::Instance();
    return o && team == o->selectedTeam && o->ShouldPlayerBeRendererd(player, team);
}

void FullArrow(const StatsVector& from, const StatsVector& to, Color c) {
    if (ArrowRenderer* a = ArrowRenderer::Instance())
        a->RenderArrow(MatchEventRenderer::ConvertV3DToUIPosition(MatchEvent::GetCorrectPosition(from)),
                       MatchEventRenderer::ConvertV3DToUIPosition(MatchEvent::GetCorrectPosition(to)), c);
}

void FullCross(const StatsVector& at, Color c) {
    if (CrossRenderer* x = CrossRenderer::Instance())
        x->RenderCross(MatchEventRenderer::ConvertV3DToUIPosition(MatchEvent::GetCorrectPosition(at)), c);
}

// Uses the fixed-scale conversion, which ignores the size of the full view's pitch area.
void MiniArrow(MiniStatsView& view, const StatsVector& from, const StatsVector& to, Color c) {
    view.TryToRenderArrow(MatchEventRenderer::ConvertV3DToUIPosition2(MatchEvent::GetCorrectPosition(from)),
                          MatchEventRenderer::ConvertV3DToUIPosition2(MatchEvent::GetCorrectPosition(to)), c);
}

void MiniCross(MiniStatsView& view, const StatsVector& at, Color c) {
    view.TryToRenderCross(MatchEventRenderer::ConvertV3DToUIPosition2(MatchEvent::GetCorrectPosition(at)), c);
}

}  // namespace stats
