/*
 * Binds a loader to the shared match-day context and its two event buses. Nothing is heard until
 * RegisterMatchdayEvents runs; after that a reported controller is kept by StoreController and
 * started by OnControllerInitialised. The stored pointer is not owned, so it is used only after a
 * liveness check. Destroy takes the listeners off and allows a later registration.
 */
#include "match/loaders/MatchDayLoaderBase.h"

#include "match/day/MatchdayConstants.h"
#include "match/loaders/MatchSceneHost.h"
#include "platform/Debug.h"

namespace ME {

namespace E = MatchdayEvent;

// Both buses are read from the context, and members initialise in declaration order, so
// matchdayData has to stay declared ahead of them.
MatchDayLoaderBase::MatchDayLoaderBase()
    : matchdayData(MatchdayContext::instance()), events(matchdayData.events), uiEvents(matchdayData.uiEvents) {}

MatchDayLoaderBase::~MatchDayLoaderBase() { subscribe(false); }

MatchController* MatchDayLoaderBase::seController() const { return HasSeController() ? controller_ : nullptr; }

// The weak token tells a destroyed controller from a live one, which the raw pointer alone cannot
// do. A stored null also answers false.
bool MatchDayLoaderBase::HasSeController() const { return controller_ && !controllerLife_.expired(); }

bool MatchDayLoaderBase::HasSoccerEngine() const { return HasSeController() && controller_->SoccerEngine(); }

void MatchDayLoaderBase::StoreController(const E::ControllerInitialised& e) {
    controller_ = e.controller();
    controllerLife_ = controller_ ? controller_->LifeToken() : std::weak_ptr<const void>();
}

void MatchDayLoaderBase::RegisterMatchdayEvents() {
    // The flag keeps a second call from subscribing again; Destroy clears it, so the same loader
    // can register for another match.
    if (eventsRegistered_) return;
    subscribe(true);
    eventsRegistered_ = true;
}

void MatchDayLoaderBase::Destroy() {
    subscribe(false);
    eventsRegistered_ = false;
}

// One list serves both adding and removing, so a listener entered here is also taken off again.
// Where a method pointer names a virtual function, the event lands in the derived loader's
// override.
void MatchDayLoaderBase::subscribe(bool add) {
    using L = MatchDayLoaderBase;
    auto on = [this, add](MatchdayEventManager& bus, auto method) {
        if (add) bus.AddListener(this, method);
        else bus.RemoveListener(this, method);
    };
    on(events, &L::OnMatchdayDataInvalid);
    // Stands ahead of OnControllerInitialised so that, with dispatch in subscription order,
    // seController() already answers while the controller is being started.
    on(events, &L::StoreController);
    on(events, &L::OnControllerInitialised);
    on(uiEvents, &L::OnControllerReadyForUI);
    on(events, &L::OnMatchStarted);
    on(events, &L::OnMatchPrePause);
    on(events, &L::OnMatchPause);
    on(events, &L::OnMatchPostResume);
    on(events, &L::OnMatchResume);
    on(events, &L::OnMatchCompleted);
    on(events, &L::OnMatchFailed);
    on(events, &L::OnTutorialMatchCompleted);
    on(events, &L::OnLiveUpdateTime);
    on(events, &L::OnLiveUpdateShootout);
    on(events, &L::OnTacticsPending);
    on(events, &L::OnTacticsAllowed);
    on(events, &L::OnTacticsClose);
    on(events, &L::OnTacticsOpen);
    on(events, &L::OnTacticsButtonClick);
    on(events, &L::OnTacticsChangeCount);
    on(events, &L::OnTacticsResult);
    // Tactics results are heard on both buses by the same handler; a result emitted on both would
    // run it twice.
    on(uiEvents, &L::OnTacticsResult);
    on(events, &L::TacticsInitialise);
    on(events, &L::OnPlayerYellowCard);
    on(events, &L::OnPlayerSentOff);
    on(events, &L::OnPlayerInjured);
    on(events, &L::OnTacticsCancel);
    on(events, &L::OnTacticsReset);
    on(events, &L::OnShowCommentaryBar);
    on(events, &L::OnChangeView);
    on(events, &L::OnSkipUIToggle);
    on(events, &L::OnOverviewReenableCheck);
    on(events, &L::OnMatchEditorOpened);
    on(events, &L::OnMatchEditorClosed);
    on(events, &L::OnReplayRequested);
    on(events, &L::OnReplayStart);
    on(events, &L::OnReplayEnd);
    on(events, &L::OnToggleSound);
    on(events, &L::OnMatchControlsVisible);
    on(events, &L::OnSpeedChange);
}

bool MatchDayLoaderBase::IsMatchScene(const std::optional<std::string>& sceneName) {
    // A given name is compared as it is, even an empty one; only an absent name asks the host.
    const std::string name = sceneName ? *sceneName : MatchSceneHost::Current().ActiveSceneName();
    return name == MatchdayConstants::MATCH_SCENE || name == MatchdayConstants::MATCH_NIGHT_SCENE;
}

// Only MatchdayNotValidException is turned into an event; other exceptions from Validator pass on
// to the caller.
void MatchDayLoaderBase::Validate() {
    try {
        Validator();
    } catch (const MatchdayNotValidException& e) {
        events.Emit(E::MatchdayDataInvalid(e.what()));
        Debug::LogError(e.what());
    }
}

void MatchDayLoaderBase::LoadMatchScene() {
    // Keeps a call made while a match scene is active from replacing that scene.
    if (IsMatchScene()) return;
    Validate();
    MatchSceneHost::Current().LoadScene(MatchdayConstants::MATCH_SCENE);
}

void MatchDayLoaderBase::OnControllerInitialised(const E::ControllerInitialised& e) {
    if (e.controller()) e.controller()->StartSeController();
}

void MatchDayLoaderBase::OnPlayerYellowCard(const E::OnPlayerYellowCard& e) {
    // Without user tactics the card goes unrecorded; sendings-off and injuries below follow the
    // same rule.
    if (MatchdayTactics* t = matchdayData.GetUserTactics()) t->RecordYellowCard(e.playerID());
}

void MatchDayLoaderBase::OnPlayerSentOff(const E::OnPlayerSentOff& e) {
    if (MatchdayTactics* t = matchdayData.GetUserTactics()) t->RecordSendingOff(e.playerID());
}

void MatchDayLoaderBase::OnPlayerInjured(const E::OnPlayerInjured& e) {
    if (MatchdayTactics* t = matchdayData.GetUserTactics()) t->RecordInjury(e.playerID());
}

void MatchDayLoaderBase::OnTacticsResult(const E::TacticsResult& e) {
    if (e.isValid() && HasSeController()) controller_->UpdatePlayerVisuals();
}

void MatchDayLoaderBase::OnMatchdayDataInvalid(const E::MatchdayDataInvalid& e) {
    Debug::LogError("MatchDayLoaderBase - OnMatchdayDataInvalid - " + e.errorMessage());
}

}  // namespace ME
