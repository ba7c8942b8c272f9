/*
 * Walks the recorded events and turns each dribble that passes the filters into an arrow, either
 * on the full view or on one player's mini view, with both taking their colour from
 * StatsColourStore.
 */
#include "match/stats/views/DribbleRenderer.h"

#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/EventWalk.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsColourStore.h"

namespace stats {

bool DribbleRenderer::shouldDrawDribbles = true;

void DribbleRenderer::DrawDribbles() {
    WalkFullView([](const MatchEvent& e) {
        // The type is tested before the static_cast below, which checks nothing itself.
        if (e.eventType != MatchEventType::Dribble || !shouldDrawDribbles || !Shown(e.team, e.playerOnBall)) return;
        const auto& d = static_cast<const DribbleEvent&>(e);
        FullArrow(d.DribbleStartPosition(), d.DribbleEndPosition(), StatsColourStore::Instance().dribble);
    });
}

void DribbleRenderer::RenderDribblesForMiniViews(MiniStatsView& view) {
    WalkUntil(view.EndTime(), [&](const MatchEvent& e) {
        // shouldDrawDribbles is not consulted here; the view's own team and player decide.
        if (e.eventType != MatchEventType::Dribble || e.team != view.TeamToRender() ||
            e.playerOnBall != view.PlayerToRender())
            return;
        const auto& d = static_cast<const DribbleEvent&>(e);
        MiniArrow(view, d.DribbleStartPosition(), d.DribbleEndPosition(), StatsColourStore::Instance().dribble);
    });
}

void DribbleRenderer::Cleanup() {
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
}

}  // namespace stats
