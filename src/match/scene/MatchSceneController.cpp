#include "match/scene/MatchSceneController.h"

#include "me/interaction/InteractionOverlay.h"

#include "match/MatchDayEngineHooks.h"
#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/commentary/CommenteryUI.h"
#include "me/setup/MatchdayData.h"
#include "match/day/MatchdayFeatures.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cMatch.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "match/day/MatchdayConstants.h"
#include "match/scene/MenuSceneCamera.h"
#include "match/scene/PlayerAnimationDelays.h"
#include "me/flow/SeController.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/RandomGenerator.h"
#include "match/day/MatchdayColours.h"
#include "match/scene/OnlineHighlightStates.h"
#include "match/scene/PostMatchCutScene.h"
#include "me/flow/MatchEvent.h"
#include "platform/Time.h"

#include <algorithm>
#include <variant>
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

void MatchSceneController::PauseGame() {
    if (!MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::PausingMatch)) return;
    if (!started_ || !engine_ || matchPausing_ || matchPaused_ || matchFinished_ || matchOutroStarted_ ||
        currentReplayPhase_ != 0 || (cutScenes && cutScenes->IsPlaying()) ||
        (cameraDirector_ && cameraDirector_->IsCameraTransitionVisible()))
        return;
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : 0;
    if (state == engineStates::GOAL_CELEBRATION || state == engineStates::END_GOAL_CELEBRATION ||
        state == engineStates::MATCH_END_DEPART || state == engineStates::MATCH_FIRST_STATE)
        return;
    StartCoroutine(PauseRoutine());
}

Routine MatchSceneController::PauseRoutine() {
    MatchdayContext& context = MatchdayContext::instance();
    matchPausing_ = true;
    if (inFastForwardEvent()) {
        // The fast-forward presentation pauses at the frame's end, unannounced.
        co_await WaitForEndOfFrame{};
    } else {
        context.events.Emit(E::MatchPause(true, matchPaused_));
        if (!inEditMode_ && !InFastMode()) co_await WaitForSeconds{0.3f};
    }
    matchPausing_ = false;
    matchPaused_ = true;
    if (sound) sound->SoundPause();
    if (!context.isMultiplayerMatch() && overlayPanels) overlayPanels->SetAssistantGamePaused(true);
    if (highlightMode_ != HIGHLIGHT_NONE && !inEditMode_ && !inFastForwardEvent() &&
        context.currentView != MatchView::Tactics)
        ShowStatsOverlay();
    context.events.Emit(E::MatchPause(false, true));
}

bool MatchSceneController::inFastForwardEvent() const {
    return currentEvent_ == MatchEvent::FAST_FORWARD || currentEvent_ == MatchEvent::FAST_FORWARD_2D;
}

// The live camera of each of the viewer's camera modes (TV, panoramic,
// overview, stand).
static int CameraOfMode(int mode) {
    switch (mode) {
        case 1: return MatchCameraRig::PANORAMIC_CAM;
        case 2: return MatchCameraRig::OVERVIEW;
        case 3: return MatchCameraRig::STAND_CAM;
        default: return MatchCameraRig::TV_CAM;
    }
}

void MatchSceneController::OpenMatchEditor() {
    if (overlayPanels) overlayPanels->SetMatchEditScreenShown(true);
    if (cameraRig) {
        cameraRig->SwitchToCamera(MatchCameraRig::MATCH_EDITOR);
        cameraRig->SetEditorMode(true);
    }
    inEditMode_ = true;
    PauseGame();
    speedLevel_ = 0;
    HideStatsOverlay();
    MatchdayContext::instance().events.Emit(E::MatchEditorOpened());
}

void MatchSceneController::CloseMatchEditor() {
    if (!inEditMode_) return;
    if (overlayPanels) overlayPanels->SetMatchEditScreenShown(false);
    if (cameraRig) {
        cameraRig->SetEditorMode(false);
        cameraRig->SwitchToCamera(CameraOfMode(cameraMode));
    }
    inEditMode_ = false;
    UnPauseGame();
    speedLevel_ = ClampSpeedLevel(Preferences::GetInt(MatchdayConstants::PREFS_MATCH_SPEED, 0));
    MatchdayContext::instance().events.Emit(E::MatchEditorClosed());
}

void MatchSceneController::ChangeCameraMode(int mode) {
    cameraMode = mode;
    Preferences::SetInt(MatchdayConstants::PREFS_MATCH_CAMERA_MODE, mode);
}

void MatchSceneController::ShowStatsOverlay() {
    if (statsActive_) return;
    if (overlayPanels) overlayPanels->ShowOverview();
    statsActive_ = true;
}

void MatchSceneController::HideStatsOverlay() {
    if (!statsActive_) return;
    if (overlayPanels) overlayPanels->HideOverview();
    statsActive_ = false;
}

void MatchSceneController::UnPauseGame() {
    if (matchPausing_) return;
    MatchdayContext& context = MatchdayContext::instance();
    matchPaused_ = false;
    if (sound) sound->SoundUnPause();
    // The assistant panel's click area goes with the pause.
    if (!context.isMultiplayerMatch() && overlayPanels) overlayPanels->SetAssistantGamePaused(false);
    const bool fastForward = inFastForwardEvent();
    if (highlightMode_ != HIGHLIGHT_NONE && !inEditMode_ && !fastForward) {
        if (overlayPanels) overlayPanels->HideOverview();
        statsActive_ = false;
    }
    context.events.Emit(E::MatchResume());
    if (fastForward) return;
    matchRunning_ = true;
    context.events.Emit(E::MatchPostResume(highlightMode_ == HIGHLIGHT_NONE));
}

void MatchSceneController::BackButton() {
    if (tacticsOpen_) CancelTacticsChanges();
    else if (matchPaused_) UnPauseGame();
    else PauseGame();
}

void MatchSceneController::RecordSwappedPlayerIDs(const std::vector<int>& ids) {
    for (int id : ids)
        if (std::find(swappedPlayerIDs_.begin(), swappedPlayerIDs_.end(), id) == swappedPlayerIDs_.end())
            swappedPlayerIDs_.push_back(id);
}

void MatchSceneController::resetMatchState() {
    commentaryBarShown_ = false;
    matchRunning_ = true;
    currentReplayPhase_ = 0;
    started_ = false;
    hasKickedOff_ = false;
    matchStarted_ = false;
    matchFinished_ = false;
    matchIntroStarted_ = matchOutroStarted_ = fullTimeOutroStarted_ = shootoutEndOutroStarted_ = false;
    matchFinishTime_ = 0.0f;
    matchPaused_ = false;
    matchPausing_ = false;
    quickMatchShowingHighlight_ = false;
    currentSkip_ = SkipReason::NONE;
    skipButtonShown_ = skipButtonPressed_ = skipActionPerformed_ = false;
    highlightState_ = 0;
    highlightType_ = HighlightType::MinorityReport;
    lastReportStart_ = -1.0f;
    replayRequested_ = prevInReplay_ = replayGoalLocation_ = false;
    replayBeginTime_ = replayEndTime_ = replayResetTime_ = 0.0f;
    lastReplayTime_ = -1.0f;
    tacticsOpen_ = tacticsConfirmed_ = false;
    tacticsAllowed_ = false;
    halfTimeTacticsShown_ = extraTimeTacticsShown_ = extraHalfTimeTacticsShown_ = false;
    breaksStopped_ = 0;
    lastNotedTime_ = -1.0f;
    liveNotes_.clear();
    shownScore_.Reset();
    madeSub_ = false;
    completedFirstUpdate_ = false;
    time_ = 0.0f;
    timeScale_ = 1.0f;
    timeSinceLastStatsUpdate_ = 0.6f;
    swappedPlayerIDs_.clear();
    skipVoteRequested_ = false;
    lastSkippedSkip_.reset();
    forcedRequest_ = meConst::Tactics::eRequestType::None;
    injuredPlayer_ = playerSentOff_ = false;
    statsActive_ = hasSentOffPlayer_ = stadiumFound_ = inEditMode_ = false;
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
    readViewPreferences();
    fixture_ = context.Fixture()->SeFixture;
    setUpWeatherAndTimeOfDay();
    const bool tutorial = launchingTutorial && launchingTutorial();
    if (tutorial && context.isMultiplayerMatch() && tutorialSetup) tutorialSetup();

    EngineHooks hooks;
    InstallMatchDayEngineHooks(hooks, [this] { return IsInReplay(); });
    if (launchingTutorial) hooks.launchingTutorial = launchingTutorial;
    // The engine's line-up state asks for the game intro. The engine reads
    // the presentation's modes from the defaults it holds, so the scene's
    // own fast and online modes are asked here; a line-up played again
    // after a rollback does not start it over.
    gameIntroAsked_ = false;
    hooks.startGameIntro = [this](std::function<void()> onDone) {
        if (gameIntroAsked_ || InFastMode() || highlightMode_ == SeController::HIGHLIGHT_GVX || !cutScenes) return;
        gameIntroAsked_ = true;
        cutScenes->StartGameIntro(std::move(onDone));
    };
    hooks.dataFolder = dataFolder;
    if (analytics) hooks.analyticsEvent = analytics;
    if (text) hooks.text = text;
    // The engine's skip periods go to the match day's registry (only that:
    // which periods were skipped is the display's business, never the engine's).
    if (skipPeriods) {
        skipPeriods->OnNewMatch();
        if (!hooks.addSkip)
            hooks.addSkip = [periods = std::weak_ptr<MatchSkipPeriods>(skipPeriods)](float start, float end) {
                if (auto p = periods.lock()) p->AddSkip(start, end);
            };
    }
    // The engine of an earlier match goes before the driver whose clock it
    // keeps; its players' timelines with it.
    if (timeline_ && engine_) timeline_->Uninstall(*engine_->match);
    timeline_.reset();
    engine_.reset();
    driver_ = std::make_unique<MatchFrameDriver>(pauseAnswers, userSide);
    driver_->SetUserInputs(givenUserInputs);
    heldPause_ = nullptr;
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
    startPresentation();
    if (sceneQuality) sceneQuality(InFastMode());
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    context.events.Emit(E::TacticsInitialise(nullptr, {}));
    if (assistantMatchStart && MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::AssistantManager))
        assistantMatchStart();
    context.events.Emit(E::MatchStarted());
    if (!InFastMode() && cutScenes) cutScenes->StartTZLIntro({});
    started_ = true;
}

void SceneEngineHold::operator()(cSoccerEngine* engine) const {
    if (owned) delete engine;
}

void MatchSceneController::StartOnlineClient(cSoccerEngine& engine, std::shared_ptr<SeFixtureInfo> fixture) {
    MatchdayContext& context = MatchdayContext::instance();
    resetMatchState();
    readViewPreferences();
    fixture_ = std::move(fixture);
    setUpWeatherAndTimeOfDay();
    LeaveOnlineClient();
    if (timeline_ && engine_) timeline_->Uninstall(*engine_->match);
    timeline_.reset();
    engine_.reset();
    driver_.reset();
    heldPause_ = nullptr;
    engine_ = std::unique_ptr<cSoccerEngine, SceneEngineHold>(&engine, SceneEngineHold(false));
    onlineClient_ = true;
    startPresentation();
    if (sceneQuality) sceneQuality(InFastMode());
    context.uiEvents.Emit(E::ControllerReadyForUI(nullptr));
    context.events.Emit(E::TacticsInitialise(nullptr, {}));
    // The network client announces the match's start itself, once the
    // server lets it start.
    if (!InFastMode() && cutScenes) cutScenes->StartTZLIntro({});
    started_ = true;
}

void MatchSceneController::LeaveOnlineClient() {
    if (!onlineClient_) return;
    if (timeline_ && engine_) timeline_->Uninstall(*engine_->match);
    timeline_.reset();
    visuals_.reset();
    cameraDirector_.reset();
    engine_.reset();
    onlineClient_ = false;
    heldPause_ = nullptr;
    started_ = false;
}

void MatchSceneController::startPresentation() {
    // The commentary bar's colours, from each side's first kit colour.
    const FixtureKitColours kits = FixtureKitColours::FromMatchday();
    engine_->match->commentary->SetupHomeAwayColours(kits.homeColour1, kits.awayColour1);
    // The presentation's scene objects and its own generators (purely visual).
    const std::uint32_t seed =
        presentationSeed ? *presentationSeed : static_cast<std::uint32_t>(Random::Range(0, 0x7FFFFFFF));
    visuals_ = std::make_unique<MatchSceneVisuals>(animationCalls, seed);
    visuals_->onScorerShown = [this](TeamID side, int number) {
        if (playerScored) playerScored(playerIdOf(side, number), side, number);
    };
    if (modelBuilder) {
        visuals_->CreateModels(*fixture_, *modelBuilder);
        // Once the models stand: the clips' contact delays, from the animator
        // of the home side's number 1.
        CalculatePlayerAnimationDelays(*animationCalls, "PlayerModelHome0", SeController::animationDelays);
    }
    setUpStadium();
    timeline_ = std::make_unique<MatchAnimationTimeline>(*visuals_, animationCalls);
    timeline_->Install(*engine_->match);
    cameraDirector_ = std::make_unique<MatchCameraDirector>(cameraRig, seed ^ 0x9E3779B9u);
    if (cameraRig) cameraRig->AwakenCameras(cameraMode);
    restartWipe_.Reset();
    currentEvent_ = lastEvent_ = MatchEvent::NONE;
    if (sound) sound->RegisterSeController(*this, *engine_, soundOn);
    // The menus stay loaded behind the match: their camera and listener
    // rest until the way back switches them on.
    MenuSceneCamera::SetEnabled(false);
}

void MatchSceneController::readViewPreferences() {
    using C = MatchdayConstants;
    MatchdayContext& context = MatchdayContext::instance();
    // An integer preference, or the current value stored when it is missing.
    auto readOrStore = [](const char* key, int current) {
        if (Preferences::HasKey(key)) return Preferences::GetInt(key, current);
        Preferences::SetInt(key, current);
        return current;
    };
    if (context.isMultiplayerMatch()) {
        cameraMode = 1;
        Preferences::SetInt(C::PREFS_MATCH_CAMERA_MODE, cameraMode);
        speedLevel_ = 5;
        highlightMode_ = SeController::HIGHLIGHT_GVX;
        replaysEnabled = 1;
        matchViewType = highlightViewType = 1;
    } else {
        cameraMode = readOrStore(C::PREFS_MATCH_CAMERA_MODE, cameraMode);
        const int storedSpeed = readOrStore(C::PREFS_MATCH_SPEED, speedLevel_);
        highlightMode_ = readOrStore(C::PREFS_HIGHLIGHT_MODE, highlightMode_);
        // A stored level past the table is the old "no highlights" level.
        if (storedSpeed == static_cast<int>(MATCH_SPEEDS.size())) {
            highlightMode_ = HIGHLIGHT_NONE;
            context.events.Emit(E::ChangeView(MatchView::Pitch, false));
        }
        speedLevel_ = ClampSpeedLevel(storedSpeed);
        replaysEnabled = readOrStore(C::PREFS_REPLAYS_ENABLED, replaysEnabled);
        matchViewType = readOrStore(C::PREFS_MATCH_VIEW, matchViewType);
        if (highlightMode_ == HIGHLIGHT_NONE) matchViewType = 1;
        highlightViewType = readOrStore(C::PREFS_HIGHLIGHT_VIEW, highlightViewType);
    }
    quickMatchHighlightsEnabled = readOrStore(C::PREFS_MATCH_QUICK_GOALS, quickMatchHighlightsEnabled ? 1 : 0) == 1;
    quickMatchReplaysEnabled = readOrStore(C::PREFS_MATCH_QUICK_REPLAYS, quickMatchReplaysEnabled ? 1 : 0) == 1;
    showPlayerFitness = Preferences::GetInt(C::PREFS_SHOW_FITNESS, 1);
    soundOn = Preferences::GetInt("SFX", 0) == 0;
}

// The sun and the weather: the time-of-day component on the sun and the 3D
// overlay first; a single-player match has the weather only outside fast
// mode and a time of day picked for the home club. The sun's own draws come
// from a generator seeded with the fixture's seed, never the engine's, so
// that every device of an online match shows the same sun and the engine
// stays the server's.
void MatchSceneController::setUpWeatherAndTimeOfDay() {
    const MatchdayContext& context = MatchdayContext::instance();
    RandomGenerator sun(static_cast<std::uint32_t>(fixture_->fixtureInfo->seed));
    const float r1 = static_cast<float>(sun.NextDouble());
    const float r2 = static_cast<float>(sun.NextDouble());
    const float r3 = static_cast<float>(sun.NextDouble());
    sunAngles_ = {30.0f + 60.0f * r1, 360.0f * r2};
    sunIntensity_ = 2.5f + 0.5f * r3;
    if (!stadium) return;
    stadium->AddTimeOfDay("PitchExtras/SunRotationCorrector/Sun");
    stadium->FindMatch3DUI("Match3DUI");
    if (!context.isMultiplayerMatch()) {
        // Set either way: the scene may be the one of an earlier match.
        stadium->SetWeatherEnabled(!InFastMode());
        const auto& home = fixture_->fixtureInfo->home;
        stadium->RandomiseTimeOfDay(home ? home->clubDataID : 0);
    }
}

// The stadium of the home side: its crowd, then its stands in the colours
// of both sides' home kits (a colour that is no hexadecimal text takes the
// default colour); in a multiplayer match the sun of the fixture.
void MatchSceneController::setUpStadium() {
    if (!stadium) return;
    MatchdayFixtureRecord* fixture = MatchdayContext::instance().Fixture();
    stadiumFound_ = stadium->FindStadiumController("PitchExtras");
    stadium->LoadCrowdMaterials();
    const MatchdayTeam* home = fixture ? fixture->homeTeam.get() : nullptr;
    const MatchdayTeam* away = fixture ? fixture->awayTeam.get() : nullptr;
    if (home) stadium->SetCrowdCapacity(home->stadium.capacity, home->stadium.attendance);
    if (home && away && !home->stadium.pieces.empty()) {
        std::vector<MatchStadiumScene::Piece> pieces;
        pieces.reserve(home->stadium.pieces.size());
        for (const MatchdayStadiumPiece& p : home->stadium.pieces)
            pieces.push_back({p.position, p.level, p.leftCap, p.rightCap, p.isCorner, p.underConstruction, p.roofType});
        const std::array<Color, 4> colours{
            MatchdayColours::HexToColour(home->kit.HomeColour1), MatchdayColours::HexToColour(home->kit.HomeColour2),
            MatchdayColours::HexToColour(away->kit.HomeColour1), MatchdayColours::HexToColour(away->kit.HomeColour2)};
        stadium->GenerateStadium(pieces, home->stadium.pitchType, colours, true, true);
    }
    if (MatchdayContext::instance().isMultiplayerMatch()) stadium->SetSun(sunAngles_[0], sunAngles_[1], sunIntensity_);
}

// The crowd moves at the match's speed and stands still in fast mode; so
// does the weather of a single-player match.
void MatchSceneController::setSceneSpeeds() {
    if (!stadium) return;
    const bool singlePlayer = !MatchdayContext::instance().isMultiplayerMatch();
    const float speed = InFastMode() ? 0.0f : timeScale_;
    stadium->SetCrowdSpeed(speed);
    if (singlePlayer) stadium->SetWeatherEffectSpeed(speed);
}

void MatchSceneController::speedButton() {
    speedLevel_ = speedLevel_ + 1 >= static_cast<int>(MatchSpeeds().size()) ? 0 : speedLevel_ + 1;
    MatchdayContext::instance().events.Emit(E::SpeedChange(speedLevel_, MatchSpeeds()[static_cast<std::size_t>(speedLevel_)]));
    Preferences::SetInt(MatchdayConstants::PREFS_MATCH_SPEED, speedLevel_);
}

void MatchSceneController::highlightButton(int mode) {
    highlightMode_ = mode;
    if (matchPaused_) Unpause();
    MatchdayContext::instance().events.Emit(E::HighlightChange(mode));
    Preferences::SetInt(MatchdayConstants::PREFS_HIGHLIGHT_MODE, mode);
}

void MatchSceneController::chooseTimeScale() {
    cMatch& m = *engine_->match;
    deltaTime_ = Time::deltaTime();
    timeScale_ = MatchdayContext::instance().debugFast2DPitchEngine ? 250.0f : 1.0f;
    const bool fastMode = InFastMode();
    (void)m;
    const bool inHighlight =
        (currentReplayPhase_ != 0 || highlightState_ != 0) && (!fastMode || quickMatchHighlightsEnabled);
    if (inHighlight) {
        // Highlight windows are shown at real speed; in fast mode, too, while
        // quick-match highlights are on (fast mode is suspended meanwhile).
        if (highlightMode_ == HIGHLIGHT_NONE) quickMatchShowingHighlight_ = true;
        timeScale_ = 1.0f;
        if (currentReplayPhase_ == 1) timeScale_ = REPLAY_PART_1_TIMESCALE;
        if (currentReplayPhase_ == 2) timeScale_ = REPLAY_PART_2_TIMESCALE;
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
float MatchSceneController::stepEngine() {
    if (onlineClient_) return stepOnlineClient();
    time_ += deltaTime_;
    float requested = time_;
    runUserPauses();
    // A replay that has run past its end: the display goes on from where
    // the match does.
    if (currentReplayPhase_ != 0 && time_ > replayEndTime_) time_ = EndReplay();
    // A frame that reaches a highlight report not yet shown stops at its
    // start, where the window opens.
    if (highlightMode_ != HIGHLIGHT_NONE) {
        const Ref<cMinorityReport::Report> report = engine_->match->minorityReport->GetLiveReport(time_);
        if (report && report->startTime > lastReportStart_ && time_ > report->startTime) {
            lastReportStart_ = report->startTime;
            // The display's own stop, not the engine's: the frame asks for
            // no more than the window's start.
            const float before = time_;
            time_ = std::min(time_, report->startTime + 0.01f);
            requested -= before - time_;
        }
    }
    while (matchRunning_ && !driver_->reachedEnd() && driver_->nextStepTime() <= time_) {
        // A pause of the user's the steps have made and the next step would
        // pass: the display stops at it and holds there from the next frame,
        // however far this frame reached.
        if (const InteractionPause* open = userPauseBefore(driver_->nextStepTime())) {
            time_ = std::max(open->pauseTime, time_ - deltaTime_);
            break;
        }
        driver_->Step(onMessage, {}, false);
        noteGeneratedStates();
        checkHalfTimeStop();
    }
    return requested;
}

// The client's display follows the engine's prediction of the server's
// time, at the host's pace and the frame's time scale; the engine (which
// only applies the server's states) stops it at a pause until the server
// has it answered, and keeps it short of the newest state received.
// Between highlight windows the display goes no further than the start of
// the next state shown in one, where the window opens. During a replay the
// prediction stands at the replay's resume time, and a replay that has run
// past its end resumes there.
float MatchSceneController::stepOnlineClient() {
    cMatch& m = *engine_->match;
    float dt = matchPaused_ ? 0.0f : Time::unscaledDeltaTime() * (onlineClientPace ? onlineClientPace() : 1.0f);
    if (IsInReplay()) m.serverTimePrediction = replayResetTime_;
    else if (matchRunning_) dt = m.SyncDeltaTimeWithServer(time_, dt);
    float target = time_ + std::max(0.0f, dt) * timeScale_;
    if (highlightState_ == 0 && !IsInReplay())
        if (const std::optional<float> next = nextWindowStateStart()) target = std::min(target, *next);
    deltaTime_ = std::max(0.0f, target - time_);
    time_ += deltaTime_;
    const float requested = time_;
    if (IsInReplay() && time_ > replayEndTime_) time_ = EndReplay();
    runUserPauses();
    time_ = m.update(time_, deltaTime_);
    noteGeneratedStates();
    return requested;
}

// Where the engine stopped the display short of the time the frame asked
// for (an open pause, a replay's end), the rest of the frame runs at the
// part of the step it did not make, at most 100 times it.
void MatchSceneController::takeEngineShortfall(float requested) {
    const float shortfall = requested - time_;
    if (shortfall > 0.0f && deltaTime_ > 0.0f) timeScale_ = std::clamp(shortfall / deltaTime_, 0.0f, 100.0f);
}

bool MatchSceneController::IsTZLGamePlayState(int engineState) {
    return OnlineHighlightStates::IsTZLGamePlayState(engineState);
}

bool MatchSceneController::IsRealtimeEngineState(int engineState) {
    return OnlineHighlightStates::IsRealtimeEngineState(engineState);
}

std::optional<float> MatchSceneController::nextWindowStateStart() const {
    for (const auto& state : engine_->match->stateHistory)
        if (state->time > time_ && OnlineHighlightStates::OpensAWindow(state->engineState)) return state->time;
    return std::nullopt;
}

const InteractionPause* MatchSceneController::userPauseBefore(float stepTime) const {
    if (userSide == TeamID::UNDEFINED || !holdAtUserPauses || InFastMode() || IsInReplay() || matchPaused_) return nullptr;
    const InteractionPause* pause = engine_->match->interactions->GetNextUnresolvedPause();
    if (!pause || pause->interacted || pause->input || !driver_->answers().IsUsersPause(*pause) ||
        !(pause->pauseTime < stepTime))
        return nullptr;
    return pause;
}

// The user's side at its pauses: the engine's client pause logic holds the
// display at each (the swipe input and the countdown shown through the
// pause overlay) until the engine has the user's input; the countdown's end
// times the pause out. The countdown runs on real seconds, not on the
// display's (which stands still at the pause). In fast mode, in a replay
// and once the match has stopped nothing is shown: the steps answer such a
// pause as it passes.
void MatchSceneController::runUserPauses() {
    // The countdown of the pause the display held last frame goes once the
    // display moves on (answered, timed out or rolled back past).
    struct HideLeftCountdown {
        MatchSceneController& c;
        std::int32_t before;
        ~HideLeftCountdown() {
            c.heldPauseID_ = c.heldPause_ ? c.heldPause_->pauseID : -1;
            if (before >= 0 && c.heldPauseID_ != before && InteractionOverlay::HideTimer)
                InteractionOverlay::HideTimer(before);
        }
    } hideLeft{*this, heldPauseID_};
    heldPause_ = nullptr;
    if (userSide == TeamID::UNDEFINED || !holdAtUserPauses || InFastMode() || IsInReplay() || matchPaused_) return;
    cMatch& m = *engine_->match;
    // The pause the display has reached (its clock past the point where it stops).
    InteractionPause* pause = m.interactions->GetNextPause(time_);
    // The countdown's clock (the runtime's unscaled time, as the countdown reads it).
    const float now = Time::unscaledTime();
    const float held = m.interactions->UpdateClient(time_, deltaTime_, now);
    if (onlineClient_) {
        // Online every pause is the server's to resolve: the display holds
        // at each until the server says it was answered or timed out.
        time_ = held;
        if (pause && !pause->interacted && !pause->input && pause->chain && pause->chain->team == userSide &&
            m.interactions->liveData.pause)
            heldPause_ = pause;
        return;
    }
    // The other side's pauses are the driver's: the display never waits for them.
    if (!pause || pause->interacted || pause->input || !driver_->answers().IsUsersPause(*pause)) return;
    const MatchInteractions::LiveData& live = m.interactions->liveData;
    if (live.pause && pause->unpauseEpoch <= now) {
        // Nobody answered in time: the display goes on past it.
        ComputerManagedAnswers::TimeOut(m, *pause);
        m.interactions->UpdateClient(held, 0.0f, now);
        return;
    }
    time_ = held;
    if (live.pause) heldPause_ = pause;
}

// The half-time break holds generation until the scene releases it. Once
// generation is held there, the engine's request for the break (half time,
// before extra time, in extra time: it chose by the match clock as it made
// the break) is taken from it and becomes a tactics stop at once, released
// when the stop closes; never part-way between frames.
void MatchSceneController::checkHalfTimeStop() {
    using R = meConst::Tactics::eRequestType;
    if (!driver_ || !driver_->HeldAtBreak()) return;
    if (halfTimeTacticsShown_ || extraTimeTacticsShown_ || extraHalfTimeTacticsShown_) return;
    cMatch& m = *engine_->match;
    R request = m.tacticsChangeSuggested;
    if (request != R::HalfTime && request != R::ExtraTime && request != R::ExtraHalfTime)
        // No request of the engine's (a break it did not ask for): the
        // first break is half time, the second the one before extra time,
        // the third the break in extra time.
        request = breaksStopped_ >= 2 ? R::ExtraHalfTime : breaksStopped_ == 1 ? R::ExtraTime : R::HalfTime;
    else
        m.clearSuggestedTacticsChange();
    ++breaksStopped_;
    forcedRequest_ = request;
    CheckForcedTactics();
}

void MatchSceneController::OpenTacticsScreen() {
    MatchdayContext& context = MatchdayContext::instance();
    matchRunning_ = false;
    tacticsOpen_ = true;
    tacticsConfirmed_ = false;
    ++tacticsStop_;
    // A stop opened while the last one closes goes back to the view before both.
    if (context.currentView != MatchView::Tactics) context.lastView = context.currentView;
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
        if (engine_ && driver_) driver_->ReleaseBreak();
    }
}

void MatchSceneController::resume() {
    MatchdayContext& context = MatchdayContext::instance();
    matchRunning_ = true;
    matchPaused_ = false;
    tacticsOpen_ = tacticsConfirmed_ = false;
    context.currentView = context.lastView;
}

Routine MatchSceneController::AutoCloseTactics() {
    co_await WaitForSeconds{0.5f};
    ConfirmTacticChanges();
}

void MatchSceneController::TacticsOpened(int) {
    if (engine_) engine_->match->tacticsChangeSuggested = meConst::Tactics::eRequestType::Server;
}

Routine MatchSceneController::ResumeAfterTactics(int stop) {
    co_await WaitForSeconds{0.5f};
    if (stop == tacticsStop_) resume();
}

void MatchSceneController::ConfirmTacticChanges() {
    // Confirmed already: the match runs again when the first confirmation says.
    if (!tacticsOpen_ || tacticsConfirmed_) return;
    tacticsConfirmed_ = true;
    if (beforeTacticsConfirmed) beforeTacticsConfirmed();
    // The change the tactics screen made goes to the engine for the user's
    // side; unchanged tactics leave the engine as it was.
    if (MatchdayTactics* tactics = MatchdayContext::instance().GetUserTactics();
        tactics && tactics->ModifiedMatchTactics && engine_) {
        const Ref<cTactics> modified = std::move(tactics->ModifiedMatchTactics);
        tactics->ModifiedMatchTactics = {};
        if (!madeSub_ && modified->lineUp) {
            const auto& lineUp = *modified->lineUp;
            for (std::size_t i = 0; i < lineUp.size() && i < static_cast<std::size_t>(cTactics::LINEUP_SIZE); ++i)
                if (lineUp[i] > 10) {
                    madeSub_ = true;
                    engine_->hooks.LogEvent("matchSubMade", {}, false);
                    break;
                }
        }
        const cSquad::cChanges result =
            engine_->match->setTeamTactics(modified.get(), MatchdayContext::instance().GetUserTeamID());
        if (result.success && result.hasChanges) {
            tactics->TacticsPending = true;
        } else if (!result.success) {
            // The engine keeps the tactics in force; the screen hears why.
            const std::string reason = !result.swapResult.success ? result.swapResult.reason : result.instResult.reason;
            Debug::LogError("MatchSceneController - the tactics change was refused: " + reason);
            MatchdayContext::instance().events.Emit(E::TacticsResult(false, reason));
        }
    }
    injuredPlayer_ = playerSentOff_ = false;
    closeShownStops();
    StartCoroutine(ResumeAfterTactics(tacticsStop_));
}

void MatchSceneController::CancelTacticsChanges() {
    if (!tacticsOpen_) return;
    MatchdayContext& context = MatchdayContext::instance();
    context.events.Emit(E::OnTacticsCancel(false));
    context.events.Emit(E::ChangeView(context.lastView, true));
    resume();
    context.events.Emit(E::TacticsClose(false, false, false));
    context.uiEvents.Emit(E::TacticsClose(false, false, false));
    // The break the stop held ends as after a confirmation: the half-time
    // display hears it closed and the break goes on.
    closeShownStops();
}

// The intro's hand-over, and the end: once the players walking off after the
// final whistle are on display, the match-over screen is asked for and the
// match runs out for OUTRO_SECONDS of display time; then it is finished.
void MatchSceneController::endChecks() {
    MatchdayContext& context = MatchdayContext::instance();
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : 0;
    if (!matchIntroStarted_ && (InFastMode() || state == engineStates::MATCH_FIRST_STATE)) {
        matchIntroStarted_ = true;
        if (!InFastMode()) context.uiEvents.Emit(E::MatchStartOutro());
    }
    if (state != engineStates::MATCH_END_DEPART) return;
    if (!matchOutroStarted_) {
        matchOutroStarted_ = true;
        if (!context.isMultiplayerMatch())
            context.uiEvents.Emit(E::SetAndShowMatchOver(0.0f, false, engine_->matchStats.get(), context.Fixture(), 0));
        context.events.Emit(E::ChangeView(MatchView::Pitch, false));
        matchFinishTime_ = time_ + OUTRO_SECONDS;
    } else if (time_ > matchFinishTime_ && !matchFinished_) {
        finish();
    }
}

void MatchSceneController::announceTacticsAllowed() {
    const cState* shown = shownState();
    const bool allowed = matchStarted_ && shown && !cMatch::isSubState(shown->engineState) &&
                         !cMatch::isTacticsAllowed(shown->engineState) &&
                         !cMatch::isTacticsAllowed(shown->nextEngineState);
    if (allowed == tacticsAllowed_) return;
    tacticsAllowed_ = allowed;
    MatchdayContext::instance().events.Emit(E::TacticsAllowed(allowed));
}

// What the viewer reaches is announced once a state: the user's bookings,
// injuries and sendings-off, the substitution icons, and the tactics in
// force when a substitution is prepared. Reading only, so the match is the
// same whoever listens.
void MatchSceneController::noteGeneratedStates() {
    const cMatch& m = *engine_->match;
    const auto& history = m.stateHistory;
    auto first = history.end();
    while (first != history.begin() && (*(first - 1))->time > lastNotedTime_) --first;
    for (auto it = first; it != history.end(); ++it) {
        const cState& state = **it;
        LiveNote note;
        note.time = state.time;
        note.engineState = state.engineState;
        if (const cStateInfo* info = state.engineStateInfo.get()) {
            note.side = info->tryTeam("team");
            if (!note.side)
                if (std::optional<std::int32_t> n = info->tryInt("team")) note.side = static_cast<TeamID>(*n);
            note.playerNum = info->tryInt("playerNum").value_or(-1);
        }
        note.afterBreak = m.halfTimeRun;
        note.previous = state.prevEngineState;
        if (note.engineState == engineStates::SECOND_HALF_END || note.engineState == engineStates::MATCH_END_DEPART) {
            note.homeGoals = engine_->matchStats->team(TeamID::HOME).score;
            note.awayGoals = engine_->matchStats->team(TeamID::AWAY).score;
        }
        if (note.engineState == engineStates::SHOOTOUT_CELEBRATE)
            if (const cStateInfo* info = state.engineStateInfo.get()) {
                note.winners = info->tryTeam("winners");
                note.celebrator = info->tryInt("celebrator").value_or(0);
            }
        liveNotes_.push_back(note);
        lastNotedTime_ = state.time;
    }
    shownScore_.Note(m);
    // The engine asks for an injury's stop as it makes the injury: the stop
    // belongs to the newest state noted, and waits for the display to reach
    // it. Nothing else reads the request, so it is taken from the engine.
    if (engine_->match->tacticsChangeSuggested == meConst::Tactics::eRequestType::Injury) {
        if (!liveNotes_.empty()) liveNotes_.back().forcedStop = true;
        engine_->match->clearSuggestedTacticsChange();
    }
}

void MatchSceneController::announceLiveStates() {
    const cState* shown = shownState();
    if (!shown) return;
    shownScore_.Reach(shown->time);
    while (!liveNotes_.empty() && liveNotes_.front().time <= shown->time) {
        const LiveNote note = liveNotes_.front();
        liveNotes_.pop_front();
        liveUpdate(note);
    }
}

int MatchSceneController::playerIdOf(TeamID side, int number) const {
    if (!fixture_ || !fixture_->fixtureInfo) return 0;
    const auto& team = side == TeamID::HOME ? fixture_->fixtureInfo->home : fixture_->fixtureInfo->away;
    if (!team || number < 0 || static_cast<std::size_t>(number) >= team->players.size()) return 0;
    const auto& player = team->players[static_cast<std::size_t>(number)];
    return player ? player->id : 0;
}

void MatchSceneController::liveUpdate(const LiveNote& note) {
    MatchdayContext& context = MatchdayContext::instance();
    cMatch& m = *engine_->match;
    const int code = note.engineState;
    const TeamID user = context.GetUserTeamID();
    if (note.side && *note.side == user && note.playerNum >= 0) {
        const int id = playerIdOf(user, note.playerNum);
        // A red card is reported with the same event as a booking.
        if (code == engineStates::YELLOW_CARD || code == engineStates::SECOND_YELLOW_CARD ||
            code == engineStates::RED_CARD)
            context.events.Emit(E::OnPlayerYellowCard(id));
        if (code == engineStates::SENDING_OFF) {
            context.events.Emit(E::OnPlayerSentOff(id));
            // The user's own side, unless the computer plays it, has to change.
            if (pauseAnswers != PauseAnswers::ComputerManaged)
                forcedRequest_ = meConst::Tactics::eRequestType::SendingOff;
        }
        if (cInjuries::isInjuryRecordState(code)) context.events.Emit(E::OnPlayerInjured(id));
    }
    if (note.forcedStop) forcedRequest_ = meConst::Tactics::eRequestType::Injury;
    // The cut-scenes of full time and of a shoot-out's end, from the states
    // themselves: the full-time state is shorter than a frame at the higher
    // speeds and is often never the one on display.
    // The full-time state may be saved folded into the final departure (the
    // departure with full time as its previous state): full time all the same.
    const bool fullTime = code == engineStates::SECOND_HALF_END ||
                          (code == engineStates::MATCH_END_DEPART && note.previous == engineStates::SECOND_HALF_END);
    if (fullTime && !fullTimeOutroStarted_ && !InFastMode() && !m.shootoutComing) {
        fullTimeOutroStarted_ = true;
        // The display is at the whistle, so the score it shows holds every
        // goal; the statistics the note read as the whistle was made may
        // not have taken the last minute's goals in yet. An online client's
        // statistics follow the display.
        if (onlineClient_) startFullTimeCutScene(note.homeGoals, note.awayGoals);
        else startFullTimeCutScene(shownScore_.home(), shownScore_.away());
    }
    if (code == engineStates::SHOOTOUT_CELEBRATE && !shootoutEndOutroStarted_ && !InFastMode()) {
        shootoutEndOutroStarted_ = true;
        if (cutScenes) cutScenes->StartPenaltyShootout(note.winners == TeamID::HOME, 1.0f, note.celebrator, {});
    }
    const bool subPrepared =
        code == engineStates::TACTICS_PREPARE || (code == engineStates::HALF_END_DEPART_END && note.afterBreak);
    if (subPrepared) {
        const Ref<cTactics> current = m.getTeamTactics(user, false);
        context.events.Emit(E::OnConfirmTactics(current.get()));
    }
    context.events.Emit(E::ShowSubIcon(subPrepared && note.side == TeamID::HOME, subPrepared && note.side == TeamID::AWAY));
}

// Full time: whose winners' scene plays (or the neutral one) follows from
// the user's season standing with this result's points; then the client's
// end of the match is logged.
void MatchSceneController::startFullTimeCutScene(int homeGoals, int awayGoals) {
    MatchdayContext& context = MatchdayContext::instance();
    const MatchdayFixtureRecord* fixture = context.Fixture();
    const MatchdaySeasonStanding* standing =
        fixture && fixture->seasonStanding ? &*fixture->seasonStanding : nullptr;
    const PostMatchCutScene choice = PostMatchCutScene::Choose(standing, context.GetUserTeamID(), homeGoals, awayGoals);
    if (choice.divisionMissing)
        Debug::LogWarning("MatchSceneController - the account's division " + std::to_string(standing->divisionID) +
                          " is not among the server's divisions: the neutral full-time scene plays");
    if (cutScenes) {
        if (choice.kind == PostMatchCutScene::Kind::Winners) cutScenes->StartPostMatchWin(choice.homeWin, 1.5f, {});
        else cutScenes->StartPostMatchDraw(1.5f, {});
    }
    engine_->hooks.LogEvent("clientEnded", {}, true);
}

void MatchSceneController::finish() {
    matchFinished_ = true;
    // An online match ends through the network client, at the server's end.
    if (onlineClient_) return;
    // After a match in fast mode the viewer's highlight mode before it comes back.
    if (highlightMode_ == HIGHLIGHT_NONE)
        Preferences::SetInt(MatchdayConstants::PREFS_HIGHLIGHT_MODE,
                            Preferences::GetInt(MatchdayConstants::PREFS_LAST_HIGHLIGHT_MODE, 0));
    // Headless, the overlay's outro ends at once and the match is completed.
    MatchdayContext& context = MatchdayContext::instance();
    context.events.Emit(E::MatchCompleted(context.Fixture(), engine_->matchStats.get(), engine_->matchSetup.get()));
}

void MatchSceneController::Update() {
    steps_.clear();
    if (!started_ || !engine_) return;
    MatchdayContext& context = MatchdayContext::instance();
    cMatch& m = *engine_->match;
    steps_.push_back("kick-off");
    // The engine generates ahead of the display: what the viewer is shown is
    // the state at the display time.
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : m.engineState;
    const int previous = shown ? shown->prevEngineState : m.prevEngineState;
    if (previous == engineStates::KICK_OFF) hasKickedOff_ = true;
    if (state == engineStates::KICK_OFF || state == 1 || previous == engineStates::KICK_OFF) matchStarted_ = true;
    if (state != engineStates::MATCH_END_DEPART && state != engineStates::HALF_END_DEPART) {
        steps_.push_back("live-time");
        const E::LiveUpdateTime t(PlayTime(), matchStarted_, matchFinished_);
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
    // The overlay's wipe when a restart is coming.
    if (visuals_ && cameraRig && restartWipe_.ShouldIStartSwipe(Frame(), speedLevel_) &&
        !cameraRig->WipeWaitingOrShowing())
        cameraRig->StartWipeAfterDelay(0.0f);
    if (matchPaused_) {
        steps_.push_back("paused");
        timeScale_ = 0.0f;
    }
    steps_.push_back("scene-speeds");
    setSceneSpeeds();
    deltaTime_ *= timeScale_;
    if (!matchFinished_ && !matchRunning_ && !onlineClient_) {
        // A tactics stop: the display time moves on, the engine is not asked for states.
        steps_.push_back("engine-held");
        time_ += deltaTime_;
        steps_.push_back("player-animations");
        updatePlayerAnimations();
        // The display still shows the moment it has reached.
        steps_.push_back("ball-players-officials");
        presentBallPlayersAndOfficials();
        steps_.push_back("match-events");
        steps_.push_back("camera");
        presentEventsAndCamera();
    } else if (!matchFinished_) {
        steps_.push_back("step-engine");
        try {
            const float requested = stepEngine();
            if (matchRunning_) takeEngineShortfall(requested);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("MatchSceneController - the match stopped: ") + e.what());
            matchFinished_ = true;
            context.events.Emit(E::MatchFailed(e.what()));
            return;
        }
        steps_.push_back("player-animations");
        updatePlayerAnimations();
        steps_.push_back("sound");
        if (sound) sound->UpdateSound();
        if (!tacticsOpen_) {
            steps_.push_back("skip-and-highlights");
            offerSkips();
            updateHighlightWindows(handleSkip());
        }
        steps_.push_back("commentary");
        commentaryStep();
        steps_.push_back("ball-players-officials");
        presentBallPlayersAndOfficials();
        steps_.push_back("match-end");
        endChecks();
        steps_.push_back("tactics-allowed");
        announceTacticsAllowed();
        steps_.push_back("live-states");
        announceLiveStates();
        // Online the tactics stops are the server's tactics pauses.
        if (forcedRequest_ != meConst::Tactics::eRequestType::None && !tacticsOpen_ && !IsInReplay() && !onlineClient_)
            CheckForcedTactics();
        steps_.push_back("replay");
        checkReplay();
        steps_.push_back("match-events");
        steps_.push_back("camera");
        presentEventsAndCamera();
        steps_.push_back("skip-periods");
        skipPeriodStep();
    }
    steps_.push_back("pitch-details");
    if (visuals_) visuals_->UpdatePitchDetails(Frame());
    steps_.push_back("first-update");
    completedFirstUpdate_ = true;
}

float MatchSceneController::PlayTime() const {
    const cMatch& m = *engine_->match;
    const cState* shown = shownState();
    if (!shown) return m.TimeOnClock();
    // The clock runs on from the state's own while the ball is in play, and
    // stands where the next state's starts.
    const cState* next = nullptr;
    for (const auto& state : m.stateHistory)
        if (state->time > shown->time) {
            next = state.get();
            break;
        }
    const float running = next ? std::max(0.0f, next->clockTime - shown->clockTime) : 0.0f;
    return shown->clockTime + std::clamp(time_ - shown->time, 0.0f, running);
}

// ---- presentation ----

PresentationFrame MatchSceneController::Frame() const {
    PresentationFrame f;
    if (!engine_) return f;
    f.match = engine_->match.get();
    f.shown = shownState();
    for (const auto& state : f.match->stateHistory)
        if (f.shown && state->time > f.shown->time) {
            f.next = state.get();
            break;
        }
    f.time = time_;
    f.deltaTime = deltaTime_;
    f.frameDeltaTime = std::max(Time::unscaledDeltaTime(), 0.0001f);
    f.timeScale = timeScale_;
    f.fastMode = InFastMode();
    f.highlightShown = highlightState_ != 0;
    f.playersShown = !cutScenes || cutScenes->PlayersVisible();
    f.view2D = (highlightState_ != 0 ? highlightViewType : matchViewType) == 2;
    f.replayPhase = currentReplayPhase_;
    f.replayGoalLocation = replayGoalLocation_;
    f.userPause = heldPause_ != nullptr;
    return f;
}

// ---- lookups ----

MatchSceneController::MatchResult MatchSceneController::GetMatchResult() const {
    if (!engine_ || !engine_->matchStats) return MatchResult::DRAW;
    const int home = engine_->matchStats->team(TeamID::HOME).score;
    const int away = engine_->matchStats->team(TeamID::AWAY).score;
    if (home == away) return MatchResult::DRAW;
    return (home > away) == MatchdayData::isHomeTeam ? MatchResult::WON : MatchResult::LOST;
}

int MatchSceneController::GetPlayerIndexFromID(TeamID team, int playerID) const {
    if (!fixture_ || !fixture_->fixtureInfo || (team != TeamID::HOME && team != TeamID::AWAY)) return -1;
    const auto& side = team == TeamID::HOME ? fixture_->fixtureInfo->home : fixture_->fixtureInfo->away;
    if (!side) return -1;
    for (std::size_t i = 0; i < side->players.size(); ++i)
        if (side->players[i] && side->players[i]->id == playerID) return static_cast<int>(i);
    return -1;
}

MatchModelBuilder::PitchPlayerType MatchSceneController::GetPlayerType(TeamID team, int playerIndex) {
    using T = MatchModelBuilder::PitchPlayerType;
    if (team == TeamID::AWAY) return playerIndex == 0 ? T::AWAY_GOALKEEPER : T::AWAY_PLAYER;
    if (team == TeamID::HOME) return playerIndex == 0 ? T::HOME_GOALKEEPER : T::HOME_PLAYER;
    return T::REFEREE;
}

bool MatchSceneController::YourTeamInPossession() const {
    if (!engine_ || !engine_->match) return false;
    return engine_->match->teamInPlay == (MatchdayData::isHomeTeam ? TeamID::HOME : TeamID::AWAY);
}

bool MatchSceneController::IsFreeBall() const {
    if (!engine_ || !engine_->match) return false;
    const cMatch& m = *engine_->match;
    return m.teamInPlay != m.nextTeamInPlay || m.engineState == engineStates::OUT_OF_PLAY ||
           m.nextEngineState == engineStates::OUT_OF_PLAY || m.nextPlayerOnBall != m.playerOnBall;
}

void MatchSceneController::commentaryStep() {
    cMatch& m = *engine_->match;
    // Without the feature (or in the tutorial) the bar is never looked up: it gets no line and stays hidden.
    const bool on = !(launchingTutorial && launchingTutorial()) &&
                    MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Commentery);
    CommenteryUI* bar = on ? CommenteryUI::Instance() : nullptr;
    if (bar) bar->PerformCommenteryUpdate(m, time_);
    // The bar shows once it has a line, outside the match's end, in the
    // overview (or the pitch view of a narrow screen), at a time scale of at
    // most 2, with the tactics closed, in a highlight mode, and not behind
    // the statistics overlay of a pause.
    const MatchdayContext& context = MatchdayContext::instance();
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : m.engineState;
    const bool view = context.currentView == MatchView::Overview ||
                      (context.currentView == MatchView::Pitch && narrowScreen);
    const bool visible = bar && bar->firstCommentaryShown && state != engineStates::MATCH_END &&
                         state != engineStates::MATCH_END_DEPART && view && timeScale_ <= 2.0f && !tacticsOpen_ &&
                         highlightMode_ != HIGHLIGHT_NONE && !(matchPaused_ && statsActive_);
    if (visible != commentaryBarShown_) {
        commentaryBarShown_ = visible;
        MatchdayContext::instance().events.Emit(E::ShowCommentaryBar(visible));
    }
}

void MatchSceneController::UpdatePlayerVisuals() {
    if (visuals_ && modelBuilder && engine_) visuals_->UpdatePlayerVisuals(*engine_->match, *fixture_, *modelBuilder);
}

void MatchSceneController::updatePlayerAnimations() {
    if (!timeline_) return;
    timeline_->SetFastMode(InFastMode());
    timeline_->UpdateAllPlayerAnimations(*engine_->match, time_);
}

void MatchSceneController::resetPlayerAnimations(float time) {
    if (timeline_) timeline_->ResetPlayerAnimations(*engine_->match, time);
}

void MatchSceneController::presentBallPlayersAndOfficials() {
    if (!visuals_) return;
    visuals_->UpdateBallPlayersAndOfficials(Frame());
    if (stadium)
        stadium->SetCrowdActions(visuals_->crowd().action(MatchCrowd::Half::HOME),
                                 visuals_->crowd().action(MatchCrowd::Half::AWAY));
    // The physio's treatment and a substitution walk may be skipped.
    if (visuals_->physioSkipOffered()) ShouldShowSkipButton(SkipReason::PHYSIO);
    else ShouldHideSkipButton(SkipReason::PHYSIO);
    if (visuals_->subSkipOffered()) ShouldShowSkipButton(SkipReason::SUB);
    else ShouldHideSkipButton(SkipReason::SUB);
}

void MatchSceneController::presentEventsAndCamera() {
    if (!visuals_ || !cameraDirector_) return;
    const PresentationFrame frame = Frame();
    currentEvent_ = cameraDirector_->EventOf(frame, static_cast<MatchCameraDirector::CameraMode>(cameraMode), tacticsOpen_);
    // A new event changes the cameras, unless the engine's debug board
    // replays a recorded match (its cameras are the recording's); the loaders
    // check whether the overview panel may come back first.
    if (currentEvent_ != lastEvent_ && !MatchDebugSettings::Instance().debugReplayMatch) {
        MatchdayContext::instance().events.Emit(E::OverviewReenableCheck());
        const bool quickResult = highlightMode_ == HIGHLIGHT_NONE;
        cameraDirector_->UpdateEvents(currentEvent_, lastEvent_, frame, quickResult, cutScenes.get(),
                                      [this](TeamID side, int number) { return playerIdOf(side, number); });
    }
    cameraDirector_->UpdateCamera(frame, *visuals_);
    lastEvent_ = currentEvent_;
}

void MatchSceneController::CheckForcedTactics() {
    using R = meConst::Tactics::eRequestType;
    const R request = forcedRequest_;
    if (request == R::None) return;
    // Batch runs play through their stops unattended.
    const MatchDebugSettings& debug = MatchDebugSettings::Instance();
    if (debug.debugSpeedThrough || debug.debugMulti) StartCoroutine(AutoCloseTactics());
    forcedRequest_ = R::None;
    const bool singlePlayer = !MatchdayContext::instance().isMultiplayerMatch();
    // The engine's forced-substitution flag is left alone: it would change
    // when substitutions may start, and the match would no longer be the
    // one the match server plays.
    switch (request) {
        case R::Injury:
        case R::SendingOff:
            if (request == R::Injury) injuredPlayer_ = true;
            else playerSentOff_ = hasSentOffPlayer_ = true;
            // The user's own side has to change: the overview panel with the
            // tactics, and the skip overlay goes.
            if ((singlePlayer || request == R::SendingOff) && overlayPanels) overlayPanels->ShowOverview();
            if (overlayPanels) {
                if (request == R::Injury) overlayPanels->ActivateTacticsScreen();
                else overlayPanels->ForceTacticsTabOpen();
            }
            if (skipButtonShown_) OnHideSkipButton();
            break;
        case R::HalfTime: halfTimeTacticsShown_ = true; break;
        case R::ExtraTime: extraTimeTacticsShown_ = true; break;
        case R::ExtraHalfTime: extraHalfTimeTacticsShown_ = true; break;
        default: break;
    }
    if ((request == R::HalfTime || request == R::ExtraTime || request == R::ExtraHalfTime) && overlayPanels)
        overlayPanels->StartHalfTime();
    // The view opens as it does for any stop (announced as a change to it).
    OpenTacticsScreen();
}

void MatchSceneController::SetSendOffTacticsDone() {
    if (!hasSentOffPlayer_) return;
    if (overlayPanels) overlayPanels->HideOverview();
    hasSentOffPlayer_ = false;
}

void MatchSceneController::skipPeriodStep() {
    const bool vote = skipVoteRequested_;
    skipVoteRequested_ = false;
    if (!skipPeriods) return;
    const std::optional<MatchSkipPeriods::Period> period = skipPeriods->GetCurrentSkip(time_ - 0.1f, IsInReplay());
    if (!period) return;
    const bool open = period->startTime <= time_ && time_ <= period->endTime;
    if ((open || IsInReplay()) && !period->skipped) skipPeriods->EnableSkipUI(period->id);
    const MatchdayContext& context = MatchdayContext::instance();
    if (vote) skipPeriods->OnSkipInput(period->id, context.GetUserTeamID() != TeamID::AWAY);
    const std::optional<MatchSkipPeriods::Period> now = skipPeriods->GetCurrentSkip(time_ - 0.1f, IsInReplay());
    if (now && now->skipped && time_ < now->endTime) {
        lastSkippedSkip_ = now->id;
        // Only the display jumps: the driver's steps catch up with it.
        if (IsInReplay()) time_ = EndReplay();
        else time_ = now->endTime;
    }
}

// ---- goal replays ----

void MatchSceneController::RequestReplay() {
    MatchdayContext& context = MatchdayContext::instance();
    // Headless, the wipe is over at once.
    if (cameraDirector_) cameraDirector_->PlayReplayCameraTransition();
    context.events.Emit(E::ReplayRequested());
    const cMatch& m = *engine_->match;
    // The newest goal on display; none: the wipe alone.
    const GoalScoredData* goal = nullptr;
    for (const auto& g : m.goalsScored)
        if (g && g->time <= time_) goal = g.get();
    if (!goal) return;
    replayBeginTime_ = time_ + 1.0f;
    replayGoalLocation_ = goal->position && goal->position->vx > 0.0f;
    replayRequested_ = true;
}

void MatchSceneController::StartReplay() {
    const cMatch& m = *engine_->match;
    const GoalScoredData* goal = nullptr;
    for (const auto& g : m.goalsScored)
        if (g && g->time <= time_) goal = g.get();
    replayRequested_ = false;
    if (!goal) return;
    replayResetTime_ = time_ + 8.0f;
    const float a = goal->time + REPLAY_START_DELAY;
    replayEndTime_ = lastReplayTime_ = a;
    time_ = a - REPLAY_PART_1_DURATION;
    // The scene's clock went back: the players' animations start again from it.
    resetPlayerAnimations(time_);
    currentReplayPhase_ = 1;
    if (cameraDirector_) cameraDirector_->ChooeseReplayCameraAngles(Frame(), replayEndTime_);
}

float MatchSceneController::ConcludeReplay() {
    currentReplayPhase_ = 0;
    resetPlayerAnimations(replayResetTime_);
    return replayResetTime_;
}

void MatchSceneController::SkipReplay() {
    if (currentReplayPhase_ != 0) time_ = EndReplay();
}

float MatchSceneController::EndReplay() { return currentReplayPhase_ != 0 ? ConcludeReplay() : time_; }

void MatchSceneController::checkReplay() {
    const cState* shown = shownState();
    const bool replaysOn = highlightMode_ == HIGHLIGHT_NONE ? quickMatchReplaysEnabled : replaysEnabled == 1;
    if (shown && shown->engineState == engineStates::GOAL && !replayRequested_ && currentReplayPhase_ == 0 &&
        replaysOn && lastReplayTime_ != shown->time + REPLAY_START_DELAY) {
        // A celebrated goal is replayed in the celebration's last second,
        // one that is not 1.5 s into the goal.
        const InfoValue* celebrate = shown->engineStateInfo ? shown->engineStateInfo->find("celebrate") : nullptr;
        const bool celebrated = shown->nextEngineStateInfo && shown->nextEngineStateInfo->has("celebPoint") &&
                                !shown->nextEngineStateInfo->has("owngoal");
        const bool noCelebration = celebrate && std::holds_alternative<bool>(*celebrate) && !std::get<bool>(*celebrate);
        const bool due = celebrated ? time_ > shown->time + 4.0f && shown->nextStateTime - time_ <= 1.0f
                                    : noCelebration && time_ > shown->time + 1.5f;
        if (due) {
            // Once per goal, also when the goal has no record.
            lastReplayTime_ = shown->time + REPLAY_START_DELAY;
            RequestReplay();
        }
    }
    if (replayRequested_ && time_ > replayBeginTime_) StartReplay();
    MatchdayContext& context = MatchdayContext::instance();
    const bool inReplay = IsInReplay();
    if (inReplay && !prevInReplay_) context.events.Emit(E::ReplayStart());
    if (!inReplay) {
        ShouldHideSkipButton(SkipReason::REPLAY_2);
        if (prevInReplay_) context.events.Emit(E::ReplayEnd());
    }
    prevInReplay_ = inReplay;
}

// ---- skipping and highlight windows ----

int MatchSceneController::ShownPeriod() const {
    const cState* shown = shownState();
    return shown ? shown->currentPeriod : 0;
}

int MatchSceneController::ShownEngineState() const {
    const cState* shown = shownState();
    return shown ? shown->engineState : 0;
}

const cState* MatchSceneController::shownState() const {
    if (!engine_) return nullptr;
    const cMatch& m = *engine_->match;
    const cState* shown = nullptr;
    for (const auto& state : m.stateHistory) {
        if (state->time > time_) break;
        shown = state.get();
    }
    if (!shown && !m.stateHistory.empty()) shown = m.stateHistory.front().get();
    return shown;
}

void MatchSceneController::ShouldShowSkipButton(SkipReason reason) {
    if (reason == currentSkip_) return;
    switch (reason) {
        case SkipReason::GOAL_CELEBRATION:
        case SkipReason::REPLAY_1:
        case SkipReason::REPLAY_2:
        case SkipReason::PREMATCH_LINEUP:
        case SkipReason::HALFTIME:
        case SkipReason::NONE: return;
        default: break;
    }
    if (highlightState_ != 1 || speedLevel_ == 0) return;
    currentSkip_ = reason;
    // Headless, the skip overlay shows at once.
    OnShowSkipButton();
}

void MatchSceneController::ShouldHideSkipButton(SkipReason reason) {
    if (reason != currentSkip_) return;
    currentSkip_ = SkipReason::NONE;
    skipButtonPressed_ = false;
    OnHideSkipButton();
}

void MatchSceneController::OnShowSkipButton() {
    skipButtonPressed_ = skipActionPerformed_ = false;
    skipButtonShown_ = true;
    MatchdayContext::instance().events.Emit(E::SkipUIToggle(true));
}

void MatchSceneController::OnHideSkipButton() {
    skipButtonShown_ = false;
    MatchdayContext::instance().events.Emit(E::SkipUIToggle(false));
}

void MatchSceneController::OnSkipButtonPressed() {
    if (skipButtonPressed_) return;
    skipButtonPressed_ = true;
    skipActionPerformed_ = false;
}

namespace {
bool isRefereeCardState(int s) { return s >= 301 && s <= 307 && s != engineStates::CARD_DECISION; }
}  // namespace

void MatchSceneController::SkipRestOfSendOff() {
    if (currentSkip_ != SkipReason::REFEREE || !engine_) return;
    const cState* shown = shownState();
    if (!shown) return;
    if (isRefereeCardState(shown->engineState)) {
        time_ = shown->nextStateTime - 1.0f;
        skipActionPerformed_ = true;
    } else {
        time_ = shown->nextStateTime;
    }
}

// The referee's decisions and cards are offered for skipping while shown.
void MatchSceneController::offerSkips() {
    const cState* shown = shownState();
    if (shown && shown->engineState >= 301 && shown->engineState <= 307) ShouldShowSkipButton(SkipReason::REFEREE);
    else ShouldHideSkipButton(SkipReason::REFEREE);
}

// A pressed skip jumps the display to one second before the end of a card
// state, once; in other states to the start of the next one, frame by frame,
// until the reason is withdrawn. The match itself is not changed: the
// driver's steps catch up with the display.
bool MatchSceneController::handleSkip() {
    if (!skipButtonPressed_ || skipActionPerformed_) return false;
    if (currentSkip_ != SkipReason::REFEREE && currentSkip_ != SkipReason::PHYSIO && currentSkip_ != SkipReason::SUB)
        return false;
    const cState* shown = shownState();
    if (!shown) return false;
    if (isRefereeCardState(shown->engineState)) {
        time_ = std::max(time_, shown->nextStateTime - 1.0f);
        skipActionPerformed_ = true;
    } else {
        time_ = std::max(time_, shown->nextStateTime);
    }
    return true;
}

// Highlight windows of a match played on one device: the engine's highlight
// reports (the kick-off and the line-up before it) are shown at real speed;
// closing one puts the display at its end.
void MatchSceneController::updateHighlightWindows(bool skipApplied) {
    if (currentSkip_ == SkipReason::REFEREE || currentSkip_ == SkipReason::REPLAY_1 ||
        currentSkip_ == SkipReason::REPLAY_2)
        return;
    if (onlineClient_) {
        updateOnlineHighlightWindows(skipApplied);
        return;
    }
    cMatch& m = *engine_->match;
    const Ref<cMinorityReport::Report> live = m.minorityReport->GetLiveReport(time_);
    // Fast mode has no highlight reports of its own.
    const bool inside = highlightMode_ != HIGHLIGHT_NONE && live && live->startTime < time_ &&
                        time_ <= live->endTime && !skipApplied;
    const bool replay = currentReplayPhase_ != 0;
    updateHighlightWindow(inside || replay, replay ? HighlightType::Replay : HighlightType::MinorityReport,
                          highlightType_ == HighlightType::MinorityReport && live ? std::optional<float>(live->endTime)
                                                                                   : std::nullopt);
}

// The window itself, for both roles: opened while `open` holds (never at a
// half's departures) with the players' animations reset to the display
// time and the pitch view announced, the view on record kept; closed
// otherwise, unless the tactics view is open. Closing an interaction's or
// a report's window puts the display at `end` when it is not past it, a
// replay's at its resume time.
void MatchSceneController::updateHighlightWindow(bool open, HighlightType type, std::optional<float> end) {
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : 0;
    if (open) {
        if (highlightState_ == 0 && state != engineStates::HALF_END_DEPART && state != engineStates::HALF_END_DEPART_END) {
            highlightState_ = 1;
            highlightType_ = type;
            resetPlayerAnimations(time_);
            MatchdayContext& context = MatchdayContext::instance();
            const MatchView before = context.currentView;
            context.events.Emit(E::ChangeView(MatchView::Pitch, false));
            context.currentView = before;
        }
    } else if (highlightState_ == 1 && !tacticsOpen_) {
        if (end) time_ = std::max(time_, *end);
        if (highlightType_ == HighlightType::Replay) time_ = replayResetTime_;
        highlightState_ = 0;
    }
}

// Highlight windows of an online match: the play states, the interactions
// (inside a live phase, or a pause coming or held, but not the rest of a
// goal's celebration a replay resumed in), the walk-out and departures, and
// the replays. Closing an interaction's window puts the display at the
// phase's end when it is not past it already, a replay's at its resume time.
void MatchSceneController::updateOnlineHighlightWindows(bool skipApplied) {
    cMatch& m = *engine_->match;
    const cState* shown = shownState();
    const int state = shown ? shown->engineState : 0;
    const InteractionPhase* phase = m.interactions->GetLivePhase(time_);
    const bool inPhase = phase && phase->startTime < time_ && time_ <= phase->endTime;
    const MatchInteractions::LiveData& live = m.interactions->liveData;
    const bool resumedCelebration = phase && phase->type == InteractionPhase::ePhaseType::Celebration &&
                                    phase->startTime <= replayResetTime_ && replayResetTime_ <= phase->endTime;
    const bool interactive = ((live.prePause || live.pause || inPhase) && !resumedCelebration) || IsTZLGamePlayState(state);
    const bool realtime = IsRealtimeEngineState(state) && !skipApplied;
    const bool replay = currentReplayPhase_ != 0;
    const HighlightType type = replay ? HighlightType::Replay : interactive ? HighlightType::Interactive : HighlightType::Realtime;
    updateHighlightWindow(realtime || replay || interactive, type,
                          highlightType_ == HighlightType::Interactive && phase ? std::optional<float>(phase->endTime)
                                                                                : std::nullopt);
}

void MatchSceneController::OnDestroy() {
    if (cameraRig && started_) cameraRig->SignalMatchQuitting();
    if (timeline_ && engine_) timeline_->Uninstall(*engine_->match);
    timeline_.reset();
    visuals_.reset();
    cameraDirector_.reset();
    engine_.reset();
    driver_.reset();
    started_ = false;
}

}  // namespace ME
