/*
 * Fills the event manager's hooks with calls into the recorders, heatmaps and views, and the
 * sampling switches with a sprint report. Nothing is recorded or drawn by Install itself; the work
 * happens when a hook is called. The views are looked up at that moment, so they may come and go
 * after Install.
 */
#include "match/stats/views/StatsComponents.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/TeamPlayerChangeMoniter.h"
#include "match/stats/positions/BallPositionRecorder.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "match/stats/positions/TouchesMoniter.h"
#include "match/stats/views/HeatmapRenderer.h"
#include "match/stats/views/StatsOverviewController.h"
#include "platform/scene/GameObject.h"

namespace stats {

namespace {
// The key the recorder's team-change listener is kept under.
const int recorderKey = 0;
}  // namespace

void StatsComponents::Install() {
    // The hooks are assigned, not appended, so a repeated Install puts the same functions in place
    // again.
    StatsManagerHooks& hooks = MatchEventManager::Hooks();
    hooks.onMatchStart = [] {
        PlayerPositionRecorder::Instance()->OnMatchStart();
        HeatmapController::Instance().OnMatchStart();
        TouchesMoniter::CanRecordTouches = true;
        // The listener is identified by the address of recorderKey, not by its value, and each
        // match start registers under that same key.
        TeamPlayerChangeMoniter::Instance().AddTeamChangeListener(&recorderKey, [](TeamID team, int player) {
            PlayerPositionRecorder::OnTeamMakeupChange(team, player);
        });
    };
    // Covers the three recorders and leaves the heatmaps and views alone, unlike the forced
    // clean-up below.
    hooks.onCleanupAfterManyMatches = [] {
        PlayerPositionRecorder::ManyMatchesCleanup();
        BallPositionRecorder::ManyMatchesCleanup();
        TouchesMoniter::ManyMatchesCleanup();
    };
    hooks.onForceCleanup = [] {
        PlayerPositionRecorder::Cleanup();
        BallPositionRecorder::Cleanup();
        TouchesMoniter::Cleanup();
        HeatmapController::Cleanup();
        if (HeatmapRenderer* h = HeatmapRenderer::Instance()) h->Cleanup();
        // Destroys the whole object that carries the overview, not just the component.
        if (StatsOverviewController* v = StatsOverviewController::Instance()) Object::Destroy(v->gameObject());
    };
    hooks.refreshPlayerFilterButtons = [] {
        if (StatsOverviewController* v = StatsOverviewController::Instance()) v->RefreshPlayerFilterButtons();
    };
    hooks.shouldPlayerBeRendered = [](std::int32_t player, TeamID team) {
        const StatsOverviewController* v = StatsOverviewController::Instance();
        // With no overview there is no filter to ask, so every player counts as rendered.
        return !v || v->ShouldPlayerBeRendererd(player, team);
    };
    // Set on the switches that are current when Install runs.
    SamplingSwitches::Current().onSprint = [](TeamID team, int player) {
        MatchEventManager::Instance().SetSprintOccured(team, player);
    };
}

}  // namespace stats
