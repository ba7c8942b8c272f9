/*
 * Walks the recorded events and draws an arrow for each pass or cross that gets through the
 * filters. The full view obeys the static switches and the Shown test, while a mini view filters
 * by its own team, player and end time. Both take pass colours from passKind, so a pass looks the
 * same in either; crosses are a separate event type with their own switch and colour.
 */
#include "match/stats/views/PassRenderer.h"

#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/EventWalk.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsColourStore.h"

#include <optional>

namespace stats {

// Static, so one setting applies to every full view drawing; a change shows only at the next
// DrawPasses.
bool PassRenderer::shouldDrawNormal = true;
bool PassRenderer::shouldDrawHeaders = true;
bool PassRenderer::shouldDrawLobbed = true;
bool PassRenderer::shouldDrawLong = true;
bool PassRenderer::shouldDrawShort = true;
bool PassRenderer::shouldDrawThrough = true;
bool PassRenderer::shouldDrawCrosses = true;

namespace {
// The switch and colour of a pass type; none for a type that is not drawn.
std::optional<std::pair<bool, Color>> passKind(PassType t) {
    const StatsColourStore& c = StatsColourStore::Instance();
    // The switch is returned beside the colour rather than applied here, because mini views need
    // the colour even when the kind is switched off.
    switch (t) {
        case PassType::Normal: return std::pair{PassRenderer::shouldDrawNormal, c.normalPass};
        case PassType::Headed: return std::pair{PassRenderer::shouldDrawHeaders, Color{0, 1, 1, 1}};
        case PassType::Lobbed: return std::pair{PassRenderer::shouldDrawLobbed, Color{1, 0, 1, 1}};
        case PassType::Long: return std::pair{PassRenderer::shouldDrawLong, c.longPass};
        case PassType::Short: return std::pair{PassRenderer::shouldDrawShort, c.shortPass};
        case PassType::Through: return std::pair{PassRenderer::shouldDrawThrough, c.throughPass};
    }
    return std::nullopt;
}
}  // namespace

void PassRenderer::DrawPasses() {
    WalkFullView([](const MatchEvent& e) {
        if (e.eventType == MatchEventType::Pass) {
            // The cast relies on eventType having been tested just before.
            const auto& p = static_cast<const PassEvent&>(e);
            const auto kind = passKind(p.passType);
            if (kind && kind->first && Shown(p.team, p.playerPassing))
                FullArrow(p.PositionPassedFrom(), p.BallPosition(), kind->second);
        } else if (e.eventType == MatchEventType::Cross && shouldDrawCrosses) {
            const auto& c = static_cast<const CrossEvent&>(e);
            if (Shown(c.team, c.playerPassing))
                FullArrow(c.PasserPosition(), c.BallPosition(), StatsColourStore::Instance().cross);
        }
    });
}

void PassRenderer::DrawPassesForMiniViews(MiniStatsView& view) {
    WalkUntil(view.EndTime(), [&](const MatchEvent& e) {
        // Drops the other side's events first, as shirt numbers alone do not tell the teams apart.
        if (e.team != view.TeamToRender()) return;
        if (e.eventType == MatchEventType::Pass) {
            const auto& p = static_cast<const PassEvent&>(e);
            const auto kind = passKind(p.passType);
            // Only the presence of a kind is tested, not its switch.
            if (kind && p.playerPassing == view.PlayerToRender())
                MiniArrow(view, p.PositionPassedFrom(), p.BallPosition(), kind->second);
        } else if (e.eventType == MatchEventType::Cross && e.playerOnBall == view.PlayerToRender()) {
            // The player is matched through the base event's playerOnBall, before the cast to the
            // cross.
            const auto& c = static_cast<const CrossEvent&>(e);
            MiniArrow(view, c.PasserPosition(), c.BallPosition(), StatsColourStore::Instance().cross);
        }
    });
}

// Concerns the full view's arrows only and does nothing without an ArrowRenderer; a mini view
// clears its own through MiniStatsView::Cleanup.
void PassRenderer::Cleanup() {
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
}

}  // namespace stats
