#include "match/scene/MatchSceneController.h"

#include "match/MatchDayEngineHooks.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <algorithm>
#include <exception>

namespace ME {

namespace E = MatchdayEvent;

MatchSceneController::MatchSceneController() = default;
// The engine goes first: it holds the real-time clock and the record.
MatchSceneController::~MatchSceneController() {
    engine_.reset();
    driver_.reset();
}

int MatchSceneController::ClampSpeedLevel(int level) {
    return std::clamp(level, 0, static_cast<int>(MATCH_SPEEDS.size()) - 1);
}

void MatchSceneController::SetSpeedLevel(int level) { speedLevel_ = ClampSpeedLevel(level); }

void MatchSceneController::Pause() { matchPaused_ = true; }
void MatchSceneController::Unpause() { matchPaused_ = false; }

void MatchSceneController::RecordSwappedPlayerIDs(const std::vector<int>& ids) {
    for (int id : ids)
        if (std::find(swappedPlayerIDs_.begin(), swappedPlayerIDs_.end(), id) == swappedPlayerIDs_.end())
            swappedPlayerIDs_.push_back(id);
}

void MatchSceneController::resetMatchState() {
    matchRunning_ = true;
    currentReplayPhase_ = 0;
    started_ = false;
    hasKickedOff_ = false;
    matchStarted_ = false;
    matchFinished_ = false;
    matchPaused_ = false;
    quickMatchShowingHighlight_ = false;
    tacticsOpen_ = false;
    halfTimeTacticsShown_ = extraTimeTacticsShown_ = extraHalfTimeTacticsShown_ = false;
    breaksStopped_ = 0;
    completedFirstUpdate_ = false;
    time_ = 0.0f;
    timeScale_ = 1.0f;
    timeSinceLastStatsUpdate_ = 0.6f;
    swappedPlayerIDs_.clear();
}

// The pre-match step: once the scene has had its first frame, the loaders hear
// that the controller is there.
void MatchSceneController::Start() {
    if (initialisedSent_) return;
    initialisedSent_ = true;
    MatchdayContext::instance().events.Emit(E::ControllerInitialised(this));
}

void MatchSceneController::StartSeController() {
    MatchdayContext& context = MatchdayContext::instance();
    resetMatchState();
    try {
        context.Validate();
    } catch (const MatchdayNotValidException& e) {
        context.events.Emit(E::MatchdayDataInvalid(e.what()));
        Debug::LogError(e.what());
        return;
    }
    fixture_ = context.Fixture()->SeFixture;
    // Purely visual: the runtime's general generator, never the engine's.
    sunAngles_ = {30.0f + 60.0f * Random::value(), 360.0f * Random::value()};

    EngineHooks hooks;
    InstallMatchDayEngineHooks(hooks);
    // The engine of an earlier match goes before the driver whose clock it keeps.
    engine_.reset();
    driver_ = std::make_unique<MatchFrameDriver>(pauseAnswers);
    driver_->InstallHooks(hooks);
    try {
        engine_ = std::make_unique<cSoccerEngine>(fixture_->fixtureInfo->seed, *fixture_, nullptr, std::move(hooks));
    } catch (const std::exception& e) {
        engine_.reset();
        context.events.Emit(E::MatchdayDataInvalid(e.what()));
        Debug::LogError(std::string("MatchSceneController - the engine could not be made: ") + e.what());
        return;
    }
    driver_->Attach(*engine_->match);
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    context.events.Emit(E::TacticsInitialise(nullptr, {}));
    started_ = true;
    context.events.Emit(E::MatchStarted());
}

void MatchSceneController::chooseTimeScale() {
    cMatch& m = *engine_->match;
    deltaTime_ = Time::deltaTime();
    timeScale_ = MatchdayContext::instance().debugFast2DPitchEngine ? 250.0f : 1.0f;
    const bool fastMode = InFastMode();
    const bool inHighlight =
        (currentReplayPhase_ != 0 || m.highlightState != 0) && (!fastMode || quickMatchHighlightsEnabled);
    if (inHighlight) {
        // Highlight windows are shown at real speed; in fast mode, too, while
        // quick-match highlights are on (fast mode is suspended meanwhile).
        if (highlightMode_ == HIGHLIGHT_NONE) quickMatchShowingHighlight_ = true;
        timeScale_ = 1.0f;
    } else if (fastMode) {
        // One frame advances QUICK_MATCH_TIMESTEPS simulation seconds, whatever its length.
        deltaTime_ = Time::timeScale() > 0.0f ? 1.0f / 30.0f : 0.0f;
        timeScale_ = QUICK_MATCH_TIMESTEPS * 30.0f;
    } else {
        quickMatchShowingHighlight_ = false;
        timeScale_ = MatchSpeeds()[static_cast<std::size_t>(speedLevel_)];
    }
}

// The match moves in the driver's fixed steps up to the display time, so
// that neither the frames nor the time scale change what it generates. A
// break that holds generation becomes a tactics stop; the steps wait until
// it closes.
void MatchSceneController::stepEngine() {
    time_ += deltaTime_;
    while (matchRunning_ && !driver_->reachedEnd() && driver_->nextStepTime() <= time_) {
        driver_->Step({}, {}, false);
        checkHalfTimeStop();
    }
}

// The half-time break holds generation until the scene releases it. Once
// generation is held there, the break becomes a tactics stop, released when
// the stop closes; never part-way between frames.
void MatchSceneController::checkHalfTimeStop() {
    if (!driver_->HeldAtBreak()) return;
    if (halfTimeTacticsShown_ || extraTimeTacticsShown_ || extraHalfTimeTacticsShown_) return;
    // The first break is half time, the second the one before extra time,
    // the third the break in extra time.
    bool& shown = breaksStopped_ >= 2 ? extraHalfTimeTacticsShown_
                  : breaksStopped_ == 1 ? extraTimeTacticsShown_
                                        : halfTimeTacticsShown_;
    ++breaksStopped_;
    shown = true;
    OpenTacticsScreen();
}

void MatchSceneController::OpenTacticsScreen() {
    MatchdayContext& context = MatchdayContext::instance();
    matchRunning_ = false;
    tacticsOpen_ = true;
    context.lastView = context.currentView;
    context.currentView = MatchView::Tactics;
    context.events.Emit(E::ChangeView(MatchView::Tactics, false));
}

void MatchSceneController::closeShownStops() {
    MatchdayContext& context = MatchdayContext::instance();
    for (bool* flag : {&halfTimeTacticsShown_, &extraTimeTacticsShown_, &extraHalfTimeTacticsShown_}) {
        if (!*flag) continue;
        context.events.Emit(E::TacticsClose(halfTimeTacticsShown_, extraTimeTacticsShown_, extraHalfTimeTacticsShown_));
        context.uiEvents.Emit(E::TacticsClose(halfTimeTacticsShown_, extraTimeTacticsShown_, extraHalfTimeTacticsShown_));
        *flag = false;
        // The break the stop held goes on.
        if (engine_) driver_->ReleaseBreak();
    }
}

void MatchSceneController::resume() {
    MatchdayContext& context = MatchdayContext::instance();
    matchRunning_ = true;
    matchPaused_ = false;
    tacticsOpen_ = false;
    context.currentView = context.lastView;
}

Routine MatchSceneController::ResumeAfterTactics() {
    co_await WaitForSeconds{0.5f};
    resume();
}

void MatchSceneController::ConfirmTacticChanges() {
    if (!tacticsOpen_) return;
    closeShownStops();
    StartCoroutine(ResumeAfterTactics());
}

void MatchSceneController::CancelTacticsChanges() {
    if (!tacticsOpen_) return;
    MatchdayContext& context = MatchdayContext::instance();
    context.events.Emit(E::OnTacticsCancel(false));
    context.events.Emit(E::ChangeView(context.lastView, true));
    const bool anyShown = halfTimeTacticsShown_ || extraTimeTacticsShown_ || extraHalfTimeTacticsShown_;
    halfTimeTacticsShown_ = extraTimeTacticsShown_ = extraHalfTimeTacticsShown_ = false;
    if (anyShown && engine_) driver_->ReleaseBreak();
    resume();
    context.events.Emit(E::TacticsClose(false, false, false));
    context.uiEvents.Emit(E::TacticsClose(false, false, false));
}

void MatchSceneController::finish() {
    matchFinished_ = true;
    MatchdayContext& context = MatchdayContext::instance();
    if (!context.isMultiplayerMatch())
        context.uiEvents.Emit(E::SetAndShowMatchOver(0.0f, false, engine_->matchStats.get(), context.Fixture(), 0));
    context.events.Emit(E::MatchCompleted(context.Fixture(), engine_->matchStats.get(), engine_->matchSetup.get()));
}

void MatchSceneController::Update() {
    steps_.clear();
    if (!started_ || !engine_) return;
    MatchdayContext& context = MatchdayContext::instance();
    cMatch& m = *engine_->match;
    steps_.push_back("kick-off");
    if (m.prevEngineState == engineStates::KICK_OFF) hasKickedOff_ = true;
    if (m.engineState == engineStates::KICK_OFF || m.engineState == 1 || m.prevEngineState == engineStates::KICK_OFF)
        matchStarted_ = true;
    if (m.engineState != engineStates::MATCH_END_DEPART && m.engineState != engineStates::HALF_END_DEPART) {
        steps_.push_back("live-time");
        const E::LiveUpdateTime t(m.TimeOnClock(), matchStarted_, matchFinished_);
        context.uiEvents.Emit(t);
        context.events.Emit(t);
    }
    timeSinceLastStatsUpdate_ += Time::unscaledDeltaTime();
    if (InFastMode() || timeSinceLastStatsUpdate_ > 0.5f) {
        steps_.push_back("live-stats");
        context.events.Emit(E::LiveUpdateStats(&engine_->matchStats->team(TeamID::HOME),
                                               &engine_->matchStats->team(TeamID::AWAY)));
        timeSinceLastStatsUpdate_ = 0.0f;
    }
    steps_.push_back("time-scale");
    chooseTimeScale();
    if (matchPaused_) {
        steps_.push_back("paused");
        timeScale_ = 0.0f;
    }
    deltaTime_ *= timeScale_;
    if (!matchFinished_ && !matchRunning_) {
        // A tactics stop: the display time moves on, the engine is not asked for states.
        steps_.push_back("engine-held");
        time_ += deltaTime_;
    } else if (!matchFinished_) {
        steps_.push_back("step-engine");
        try {
            stepEngine();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("MatchSceneController - the match stopped: ") + e.what());
            matchFinished_ = true;
            context.events.Emit(E::MatchFailed(e.what()));
            return;
        }
        if (driver_->reachedEnd()) {
            steps_.push_back("match-end");
            finish();
        }
    }
    steps_.push_back("first-update");
    completedFirstUpdate_ = true;
}

void MatchSceneController::OnDestroy() {
    engine_.reset();
    driver_.reset();
    started_ = false;
}

}  // namespace ME
