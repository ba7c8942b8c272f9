/*
 * Ends the tactics pause after a countdown in one-second steps. StartTimerCountdown creates the
 * object and starts the named routine, which starts itself again for each further second or, at
 * zero, calls endPause. ExitedEarly destroys the object instead, so none of endPause's steps run.
 */
#include "match/overlay/OfflineMatchTacticsTimer.h"

#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/TacticsPauseView.h"
#include "match/scene/MatchSceneController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cmath>

namespace overlay {

namespace {
Handle<OfflineMatchTacticsTimer> running;
}

OfflineMatchTacticsTimer* OfflineMatchTacticsTimer::instance() {
    OfflineMatchTacticsTimer* t = running.get();
    // A timer being destroyed counts as none, so a new countdown can start before the old object
    // is gone.
    return t && !t->IsDestroying() ? t : nullptr;
}

void OfflineMatchTacticsTimer::Awake() {
    // The name must match the one used by StartTimerCountdown and by Countdown itself.
    RegisterRoutine("Countdown", [this] { return Countdown(); });
}

void OfflineMatchTacticsTimer::OnDestroy() {
    // The handle may already hold a newer timer, which must not be cleared by the old one's end.
    if (running.get() == this) running = nullptr;
}

void OfflineMatchTacticsTimer::StartTimerCountdown() {
    if (instance()) return;
    auto* timer = GameObject::Create("OfflineMatchTacticsTimer")->AddComponent<OfflineMatchTacticsTimer>();
    running = timer;
    timer->StartCoroutine(std::string_view("Countdown"));
}

void OfflineMatchTacticsTimer::ExitedEarly() {
    if (OfflineMatchTacticsTimer* t = instance()) Object::Destroy(t->gameObject());
}

Routine OfflineMatchTacticsTimer::Countdown() {
    // Real seconds: the user's time to decide, whatever the match's speed.
    co_await WaitForSecondsRealtime{1.0f};
    timer -= 1.0f;
    // From 30 the first step shows 29 and the twenty-ninth shows 1; the thirtieth reaches 0 and
    // ends the pause.
    if (timer > 0.0f) {
        TacticsPauseView::Current().ShowPauseTimer(static_cast<int>(std::lround(timer)));
        StartCoroutine(std::string_view("Countdown"));
        co_return;
    }
    endPause();
}

void OfflineMatchTacticsTimer::endPause() {
    EventBus().Emit(ME::MatchdayEvent::OnServerPauseDone());
    TacticsPauseView& view = TacticsPauseView::Current();
    view.ShowMinimapMarkers();
    view.OpenOverviewTab();
    // As if the user had confirmed: the changes made go to the engine and the match runs on.
    if (ME::MatchSceneController* scene = SceneController()) scene->ConfirmTacticChanges();
    view.HidePauseTimer();
    Object::Destroy(gameObject());
}

}  // namespace overlay
