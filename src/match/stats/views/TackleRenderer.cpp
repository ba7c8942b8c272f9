/*
 * Walks the recorded events and marks the ball position of each matching one with a cross,
 * coloured by kind from StatsColourStore. The full view selects by the static flag of each kind
 * and by Shown for the player concerned. The mini view uses neither: it selects by the team and
 * player in view and stops at the view's end time.
 */
#include "match/stats/views/TackleRenderer.h"

#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/EventWalk.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsColourStore.h"

namespace stats {

bool TackleRenderer::drawNormal = true;
bool TackleRenderer::drawFailed = true;
bool TackleRenderer::drawIntercepts = true;
bool TackleRenderer::drawArialChallenges = false;

void TackleRenderer::DrawTackles() {
    const StatsColourStore& c = StatsColourStore::Instance();
    WalkFullView([&](const MatchEvent& e) {
        switch (e.eventType) {
            case MatchEventType::Tackle:
                if (drawNormal && Shown(e.team, e.playerOnBall)) FullCross(e.BallPosition(), c.normalTackle);
                break;
            case MatchEventType::FailedTackle: {
                // A failed tackle is filtered by the player who missed it, held in fields of its
                // own, not by playerOnBall as the other kinds are. The cast relies on eventType
                // matching the concrete event class.
                const auto& f = static_cast<const FailedTackle&>(e);
                if (drawFailed && Shown(f.failedTeam, f.playerWhoFailed)) FullCross(f.BallPosition(), c.failedTackle);
                break;
            }
            case MatchEventType::Intercept:
                if (drawIntercepts && Shown(e.team, e.playerOnBall)) FullCross(e.BallPosition(), c.intercept);
                break;
            case MatchEventType::AerialChallenge:
                if (drawArialChallenges && Shown(e.team, e.playerOnBall)) FullCross(e.BallPosition(), c.aerialChallenge);
                break;
            default:
                break;
        }
    });
}

void TackleRenderer::DrawTacklesForMiniViews(MiniStatsView&) {}

void TackleRenderer::DrawOppositionTacklesForMiniViews(MiniStatsView& view) {
    const StatsColourStore& c = StatsColourStore::Instance();
    WalkUntil(view.EndTime(), [&](const MatchEvent& e) {
        if (e.eventType == MatchEventType::Tackle) {
            const auto& t = static_cast<const TackleEvent&>(e);
            // The number alone does not tell the side, so both tests are needed: with home player
            // 7 in view, an away tackle on number 7 is marked and a home one is not.
            if (t.team != view.TeamToRender() && t.playerTackled == view.PlayerToRender())
                MiniCross(view, t.BallPosition(), c.normalTackle);
        } else if (e.eventType == MatchEventType::Intercept) {
            const auto& i = static_cast<const InterceptedPassEvent&>(e);
            // Here the viewed player is the passer, so the side is compared with teamLostBall, not
            // with the event's own team.
            if (i.teamLostBall == view.TeamToRender() && i.playerPassing == view.PlayerToRender())
                MiniCross(view, i.BallPosition(), c.intercept);
        }
    });
}

void TackleRenderer::Cleanup() {
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
    if (CrossRenderer* x = CrossRenderer::Instance()) x->CleanupCrosses();
}

}  // namespace stats
