/*
 * Listens on the match-day buses and attaches the statistics to the engine's match. The first
 * event stores the controller with a token for its lifetime; the second uses them to install the
 * hooks, attach the match and start the record, and does nothing if the controller has gone or has
 * no match.
 */
#include "match/stats/views/StatsMatchDay.h"

#include "match/day/MatchController.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsKitColours.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/StatsComponents.h"
#include "me/flow/cSoccerEngine.h"

#include <functional>

namespace stats {

namespace {
// Each thread has its own listener, so StopListening has to run on the thread that called Listen.
thread_local std::unique_ptr<StatsMatchDay> listener;
}  // namespace

void StatsMatchDay::Listen() {
    if (listener) return;
    listener = std::make_unique<StatsMatchDay>();
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    context.events.AddListener(listener.get(), &StatsMatchDay::OnControllerInitialised);
    context.uiEvents.AddListener(listener.get(), &StatsMatchDay::OnControllerReadyForUI);
}

void StatsMatchDay::StopListening() {
    if (!listener) return;
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    // Both registrations are removed before the object is freed, because they were made with its
    // raw pointer.
    context.events.RemoveListener(listener.get(), &StatsMatchDay::OnControllerInitialised);
    context.uiEvents.RemoveListener(listener.get(), &StatsMatchDay::OnControllerReadyForUI);
    listener.reset();
}

bool StatsMatchDay::Listening() { return listener != nullptr; }

void StatsMatchDay::OnControllerInitialised(const ME::MatchdayEvent::ControllerInitialised& e) {
    // The same controller announcing itself again keeps its match attached. The old pointer is
    // compared here, not dereferenced.
    if (controller_ && controller_ != e.controller()) StatsMatch::Detach();
    controller_ = e.controller();
    // The weak token tells whether the raw pointer is still usable without keeping the controller
    // alive.
    life_ = controller_ ? controller_->LifeToken() : std::weak_ptr<const void>{};
}

void StatsMatchDay::OnControllerReadyForUI(const ME::MatchdayEvent::ControllerReadyForUI&) {
    if (!controller_ || life_.expired()) return;
    ME::cSoccerEngine* engine = controller_->SoccerEngine();
    if (!engine || !engine->match) return;
    // The hooks have to be in place before OnMatchStart at the end.
    StatsComponents::Install();
    std::function<float()> shown;
    // For any other kind of controller the clock function stays empty.
    if (auto* scene = dynamic_cast<ME::MatchSceneController*>(controller_)) {
        std::weak_ptr<const void> life = life_;
        // Nothing is shown once the scene is gone.
        shown = [scene, life] { return life.expired() ? 0.0f : scene->PlayTime(); };
    }
    StatsMatch::Attach(engine->match.get(), std::move(shown));
    StatsKitColours::Current() = StatsKitColours::FromMatchday();
    MatchEventManager::OnMatchStart();
}

}  // namespace stats
