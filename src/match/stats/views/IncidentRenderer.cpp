/*
 * Walks the events up to the viewer's time and puts a cross where each shown player's foul or card
 * happened, in a colour chosen by its severity. The marks live in the shared cross renderer, not
 * here.
 */
#include "match/stats/views/IncidentRenderer.h"

#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/EventWalk.h"
#include "match/stats/views/StatsColourStore.h"

namespace stats {

bool IncidentRenderer::drawIncidents = true;
bool IncidentRenderer::drawPenalties = true;

void IncidentRenderer::DrawIncidents() {
    const StatsColourStore& c = StatsColourStore::Instance();
    WalkFullView([&](const MatchEvent& e) {
        // The type test must come before the cast below, which is unchecked.
        if (e.eventType != MatchEventType::Incident || !drawIncidents) return;
        const auto& i = static_cast<const IncidentEvent&>(e);
        // The offender plays for the side opposite the event's team, hence OtherSide.
        if (!Shown(OtherSide(i.team), i.playerInWrong)) return;
        switch (i.myIncidentType) {
            case IncidentType::Warning: FullCross(i.BallPosition(), c.foul); break;
            case IncidentType::YellowCard:
            case IncidentType::SecondYellowCard: FullCross(i.BallPosition(), c.yellowCard); break;
            case IncidentType::RedCard: FullCross(i.BallPosition(), c.redCard); break;
            default: break;
        }
    });
}

// Empties the shared renderers, so marks drawn there by others go too.
void IncidentRenderer::Cleanup() {
    if (CrossRenderer* x = CrossRenderer::Instance()) x->CleanupCrosses();
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
}

}  // namespace stats
