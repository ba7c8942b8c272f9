#pragma once
// The base of every match loader: the object between the app and one match
// scene. It subscribes its handlers to the match-day events the scene raises,
// stores and starts the match controller when the scene reports it ready,
// validates the match-day data and loads the match scene. The set and order
// of the handlers and the bus bookkeeping are fixed here; each handler has a
// default (mostly empty) body that a loader overrides.
//
// Every listener a loader adds is removed by Destroy, which the end of a
// match and the loader's destructor both run: the buses outlive every scene,
// and a loader left subscribed would hear the events of later matches.
#include "match/day/MatchController.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"

#include <memory>
#include <optional>
#include <string>

namespace ME {

class MatchDayLoaderBase {
public:
    MatchDayLoaderBase();
    virtual ~MatchDayLoaderBase();
    MatchDayLoaderBase(const MatchDayLoaderBase&) = delete;
    MatchDayLoaderBase& operator=(const MatchDayLoaderBase&) = delete;

    MatchdayContext& matchdayData;
    MatchdayEventManager& events;
    MatchdayEventManager& uiEvents;
    void* matchCanvas = nullptr;

    // The stored controller, while it still exists; none before it reported
    // itself and after it is gone.
    MatchController* seController() const;
    bool eventsRegistered() const { return eventsRegistered_; }

    // ---- control ----
    virtual bool HasSeController() const;
    virtual bool HasSoccerEngine() const;
    // Rejects the match-day data by throwing MatchdayNotValidException; the base accepts everything.
    virtual void Validator() {}
    // Removes the loader's listeners; safe to repeat.
    virtual void Destroy();

    void RegisterMatchdayEvents();
    // Unless a match scene is active: validates, then loads "Match".
    void LoadMatchScene();
    // "Match" or "MatchNight"; none asks about the active scene.
    static bool IsMatchScene(const std::optional<std::string>& sceneName = std::nullopt);
    // Runs Validator; a rejection becomes MatchdayDataInvalid and an error log line.
    void Validate();
    void EnableFeature(MatchdayFeature feature) { MatchdayFeatures::Instance().AddFeature(feature); }
    bool IsFeatureEnabled(MatchdayFeature feature) const { return MatchdayFeatures::Instance().ShouldUseFeature(feature); }
    void StoreController(const MatchdayEvent::ControllerInitialised& e);

    // ---- handlers ----
    virtual void OnControllerInitialised(const MatchdayEvent::ControllerInitialised& e);
    virtual void OnControllerReadyForUI(const MatchdayEvent::ControllerReadyForUI& e) { matchCanvas = e.matchCanvas(); }
    virtual void OnChangeView(const MatchdayEvent::ChangeView&) {}
    virtual void OnMatchStarted(const MatchdayEvent::MatchStarted&) {}
    virtual void OnOverviewReenableCheck(const MatchdayEvent::OverviewReenableCheck&) {}
    virtual void OnLiveUpdateShootout(const MatchdayEvent::LiveUpdateShootout&) {}
    virtual void OnLiveUpdateTime(const MatchdayEvent::LiveUpdateTime&) {}
    virtual void OnLiveUpdateStats(const MatchdayEvent::LiveUpdateStats&) {}
    virtual void OnSkipUIToggle(const MatchdayEvent::SkipUIToggle&) {}
    virtual void TacticsInitialise(const MatchdayEvent::TacticsInitialise&) {}
    virtual void OnPlayerYellowCard(const MatchdayEvent::OnPlayerYellowCard& e);
    virtual void OnPlayerSentOff(const MatchdayEvent::OnPlayerSentOff& e);
    virtual void OnPlayerInjured(const MatchdayEvent::OnPlayerInjured& e);
    virtual void OnTacticsCancel(const MatchdayEvent::OnTacticsCancel&) {}
    virtual void OnTacticsReset(const MatchdayEvent::OnTacticsReset&) {}
    virtual void OnTacticsButtonClick(const MatchdayEvent::TacticsButtonClick&) {}
    virtual void OnTacticsPending(const MatchdayEvent::TacticsPending&) {}
    virtual void OnTacticsAllowed(const MatchdayEvent::TacticsAllowed&) {}
    virtual void OnTacticsChangeCount(const MatchdayEvent::TacticsChangeCount&) {}
    virtual void OnShowCommentaryBar(const MatchdayEvent::ShowCommentaryBar&) {}
    virtual void OnShowSubIcon(const MatchdayEvent::ShowSubIcon&) {}
    virtual void OnMatchPrePause(const MatchdayEvent::MatchPrePause&) {}
    virtual void OnMatchPostResume(const MatchdayEvent::MatchPostResume&) {}
    virtual void OnToggleSound(const MatchdayEvent::ToggleSound&) {}
    virtual void OnMatchControlsVisible(const MatchdayEvent::MatchControlsVisible&) {}
    virtual void OnSpeedChange(const MatchdayEvent::SpeedChange&) {}
    virtual void OnHighlightModeChange(const MatchdayEvent::HighlightChange&) {}
    virtual void OnMatchEditorOpened(const MatchdayEvent::MatchEditorOpened&) {}
    virtual void OnMatchEditorClosed(const MatchdayEvent::MatchEditorClosed&) {}
    virtual void OnReplayRequested(const MatchdayEvent::ReplayRequested&) {}
    virtual void OnReplayStart(const MatchdayEvent::ReplayStart&) {}
    virtual void OnReplayEnd(const MatchdayEvent::ReplayEnd&) {}
    virtual void OnMatchPause(const MatchdayEvent::MatchPause&) {}
    virtual void OnMatchResume(const MatchdayEvent::MatchResume&) {}
    virtual void OnMatchPostResumed(const MatchdayEvent::MatchPostResume&) {}
    virtual void OnTacticsOpen(const MatchdayEvent::TacticsOpen&) {}
    virtual void OnTacticsClose(const MatchdayEvent::TacticsClose&) {}
    virtual void OnTacticsResult(const MatchdayEvent::TacticsResult& e);
    virtual void OnMatchdayDataInvalid(const MatchdayEvent::MatchdayDataInvalid& e);
    virtual void OnMatchCompleted(const MatchdayEvent::MatchCompleted&) { Destroy(); }
    virtual void OnMatchFailed(const MatchdayEvent::MatchFailed&) { Destroy(); }
    virtual void OnTutorialMatchCompleted(const MatchdayEvent::TutorialMatchCompleted&) { Destroy(); }

protected:
    // The base's 40 listeners, added (true) or removed (false) in their fixed order.
    void subscribe(bool add);

private:
    MatchController* controller_ = nullptr;
    std::weak_ptr<const void> controllerLife_;
    bool eventsRegistered_ = false;
};

}  // namespace ME
