#include "ControlledMatch.h"

#include "BuiltInFixtureModels.h"

#include "match/assistant/AssistantManager.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/OverviewTabSelection.h"
#include "platform/Time.h"
#include "platform/TranslationTable.h"

#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayConstants.h"
#include "match/touch/InputTimerUI.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchCutScenes.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchScene3D.h"
#include "match/scene3d/MatchTouchScene.h"
#include "me/setup/MatchdayData.h"
#include "match/stats/views/StatsMatchDay.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/cMatchStats.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace matchview {

namespace E = ME::MatchdayEvent;

ControlledMatch::ControlledMatch(const ControlledMatchOptions& options) : loader_(std::make_unique<ME::StandaloneMatchLoader>()) {
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    auto record = std::make_shared<ME::SeFixtureInfo>();
    record->fixtureInfo->seed = options.seed;
    if (!loader_->LoadMatchdayData(record, DateTime(), 0, record->fixtureInfo->home, record->fixtureInfo->away))
        throw std::runtime_error("the loader refused the match's record");
    MatchdayFeatures::Instance().AddFeatures(options.features);
    // Nobody plays it from a device.
    context.SetIsMultiplayerMatch(false);
    // The viewer's side is the match day's user side (home when nobody plays).
    ME::MatchdayData::isHomeTeam = options.user != ME::TeamID::AWAY;
    // The statistics join the match through the match-day buses, as in every
    // host of a match scene: they attach to the controller's match with the
    // clock it shows once it has made it.
    stats::StatsMatchDay::Listen();
    context.uiEvents.AddListener(this, &ControlledMatch::OnTime);
    context.events.AddListener(this, &ControlledMatch::OnStats);
    context.events.AddListener(this, &ControlledMatch::OnFailed);
    // The viewer's choices for this match, as the controller reads them.
    Preferences::SetInt(ME::MatchdayConstants::PREFS_MATCH_SPEED, options.speedLevel);
    Preferences::SetInt(ME::MatchdayConstants::PREFS_HIGHLIGHT_MODE, options.highlightMode);
    // The match audio's object, found by the 3D scene's audio as the match starts.
    sound_ = MatchSoundDevice::Create(options.dataFolder, options.sound, options.soundLoops);
    controller_ = GameObject::Create("MatchController")->AddComponent<ME::MatchSceneController>();
    controller_->pauseAnswers = options.answers;
    controller_->userSide = options.user;
    controller_->holdAtUserPauses = options.holdAtUserPauses;
    controller_->givenUserInputs = options.userInputs;
    controller_->dataFolder = options.dataFolder;
    // The views' texts in English, from the data folder, as the runner reads them.
    texts_ = TranslationTable::Load(options.dataFolder.empty() ? std::string("data") : options.dataFolder, "en_EN");
    if (texts_) controller_->text = [this](std::string_view key) { return texts_->Text(key); };
    // The assistant manager hears the match start (with its feature on).
    controller_->assistantMatchStart = [] { AssistantManager::Instance().OnMatchStart(); };
    scene3d_ = MatchScene3D::Install(*controller_);
    // The persons' models of the built-in fixture, in its kits.
    DressBuiltInFixture(*scene3d_->models(), *record);
    touch_ = MatchTouchScene::Create(options.screenWidth, options.screenHeight);
    // The controller reports itself to the loader on its first frame.
    FrameLoop::Instance().RunFrame();
    if (!loader_->HasSeController()) throw std::runtime_error("the scene controller did not report itself");
    loader_->seController()->StartSeController();
    if (!controller_->started()) throw std::runtime_error("the scene controller did not start the match");
    // The countdown in the kicking side's first kit colour.
    const ME::FixtureKitColours kits = ME::FixtureKitColours::FromMatchday();
    ME::InputTimerUI::SetColors(kits.homeColour1, kits.awayColour1);
}

ControlledMatch::~ControlledMatch() {
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    context.uiEvents.RemoveListener(this, &ControlledMatch::OnTime);
    context.events.RemoveListener(this, &ControlledMatch::OnStats);
    context.events.RemoveListener(this, &ControlledMatch::OnFailed);
    touch_.reset();
    scene3d_.reset();
    sound_.reset();
    loader_.reset();
}

const ME::cMatch& ControlledMatch::match() const { return *controller_->SoccerEngine()->match; }

bool ControlledMatch::finished() const {
    // The end of the match's presentation: the post-match cut-scene, which
    // starts a moment after the final whistle, plays out.
    if (!controller_->matchFinished()) return false;
    if (finishedAt_ < 0.0f) finishedAt_ = Time::time();
    if (controller_->cutScenes && controller_->cutScenes->IsPlaying()) return false;
    return Time::time() - finishedAt_ >= POST_MATCH_WAIT;
}

std::string ControlledMatch::HandleKeys(std::string_view typed) {
    std::string said;
    for (char c : typed) {
        if (c >= '1' && c <= '6') {
            controller_->SetSpeedLevel(c - '1');
            said = "speed " + std::to_string(controller_->speedLevel());
        } else if (c == 'f' || c == 'F') {
            const bool fast = controller_->highlightMode() != ME::MatchSceneController::HIGHLIGHT_NONE;
            controller_->SetHighlightMode(fast ? ME::MatchSceneController::HIGHLIGHT_NONE
                                               : ME::MatchSceneController::HIGHLIGHT_KEY);
            said = fast ? "fast mode on" : "fast mode off";
        } else if (c == 's' || c == 'S') {
            // A replay is skipped whole; otherwise the skip button is pressed.
            if (controller_->IsInReplay()) controller_->SkipReplay();
            else controller_->OnSkipButtonPressed();
            said = "skip";
        } else if (c == 'p' || c == 'P') {
            // The overview panel's play button: pauses the match (with the
            // overview up) or plays it on.
            if (overlay::OverviewTabSelection* tabs = overlay::OverviewTabSelection::Instance()) {
                const bool wasPaused = controller_->matchPaused();
                tabs->PlayPauseClick();
                said = wasPaused ? "play" : "pause";
            }
        }
    }
    return said;
}

void ControlledMatch::OnTime(const E::LiveUpdateTime& e) {
    clock_ = e.playTime();
    if (e.matchFinished()) clockHidden_ = true;
}

void ControlledMatch::UpdateClock() {
    // The live clock, as the overlay's clock widget shows it: it keeps its
    // last time while play is stopped, blanks at a goal, around kick-offs
    // and at half and full time, and hides after the final whistle.
    if (overlay::MatchScoreTimeUI::ShouldPauseOnCurrentTime()) return;
    clockBlank_ = !overlay::MatchScoreTimeUI::ShouldDisplayTime();
    if (!clockBlank_) shownClock_ = clock_;
}

void ControlledMatch::OnStats(const E::LiveUpdateStats& e) {
    if (e.homeStats()) score_[0] = e.homeStats()->score;
    if (e.awayStats()) score_[1] = e.awayStats()->score;
}

void ControlledMatch::OnFailed(const E::MatchFailed& e) { failure_ = e.reason(); }

}  // namespace matchview
