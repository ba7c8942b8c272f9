/*
 * Turns recorded shot and goal events into coloured arrows, for the full view and for a mini view.
 * Both paths walk the events and share shotKind for a shot's colour, but they filter differently:
 * the full view obeys the static switches and the shared Shown filter, the mini view its own team,
 * player and end time.
 */
#include "match/stats/views/ShotRenderer.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/EventWalk.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsColourStore.h"

#include <climits>

namespace stats {

// These switches are shared by the whole program and affect DrawShots; the mini view ignores them.
bool ShotRenderer::drawGoals = true;
bool ShotRenderer::drawOnTarget = true;
bool ShotRenderer::drawOffTarget = true;
bool ShotRenderer::drawBlocked = true;

namespace {
// A shot's switch and colour: on target first, then blocked, else off target.
std::pair<bool, Color> shotKind(const ShotEvent& s) {
    const StatsColourStore& c = StatsColourStore::Instance();
    // The order decides when both flags are set: a shot marked on target and blocked gets the
    // on-target switch and colour.
    if (s.onTarget) return {ShotRenderer::drawOnTarget, c.onTargetShot};
    if (s.shotBlocked) return {ShotRenderer::drawBlocked, c.blocked};
    return {ShotRenderer::drawOffTarget, c.offTargetShot};
}
}  // namespace

void ShotRenderer::DrawShots() {
    WalkFullView([](const MatchEvent& e) {
        if (e.eventType == MatchEventType::Shot) {
            // The event type is what justifies the unchecked cast, so a Shot event has to be a
            // ShotEvent object, and a Goal a ScoreEvent.
            const auto& s = static_cast<const ShotEvent&>(e);
            const auto kind = shotKind(s);
            if (kind.first && Shown(s.team, s.playerOnBall)) FullArrow(s.ShooterPosition(), s.BallPosition(), kind.second);
        } else if (e.eventType == MatchEventType::Goal && drawGoals) {
            const auto& g = static_cast<const ScoreEvent&>(e);
            if (Shown(g.team, g.playerOnBall))
                FullArrow(g.GetShotPosition(), g.GetBallNextState(), StatsColourStore::Instance().goal);
        }
    });
}

void ShotRenderer::RenderShotsForMiniView(MiniStatsView& view) {
    WalkUntil(view.EndTime(), [&](const MatchEvent& e) {
        // An event has to match both the team and the player of the mini view.
        if (e.team != view.TeamToRender() || e.playerOnBall != view.PlayerToRender()) return;
        if (e.eventType == MatchEventType::Shot) {
            const auto& s = static_cast<const ShotEvent&>(e);
            // Takes the colour and drops the switch, so a shot kind turned off in the full view is
            // still drawn here.
            MiniArrow(view, s.ShooterPosition(), s.BallPosition(), shotKind(s).second);
        } else if (e.eventType == MatchEventType::Goal) {
            const auto& g = static_cast<const ScoreEvent&>(e);
            MiniArrow(view, g.GetShotPosition(), g.GetBallNextState(), StatsColourStore::Instance().goal);
        }
    });
}

void ShotRenderer::Cleanup() {
    // Either renderer may be absent, and the other is still cleaned up.
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
    if (CrossRenderer* x = CrossRenderer::Instance()) x->CleanupCrosses();
}

bool ShotRenderer::GetClosestGoal(int startingIndex) {
    // Looks at this one index and does not search around it. Negative values, INT_MAX and
    // positions past the end all answer false: with five events, 4 is examined and 5 is not.
    if (startingIndex == INT_MAX || startingIndex < 0) return false;
    const auto& events = MatchEventManager::Instance().AllEvents();
    if (static_cast<std::size_t>(startingIndex) >= events.size()) return false;
    return events[static_cast<std::size_t>(startingIndex)]->eventType == MatchEventType::Goal;
}

}  // namespace stats
